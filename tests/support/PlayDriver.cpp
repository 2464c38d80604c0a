/*
 * Plays a game inside the test process from key words, single keys and tick counts, and compares
 * the frames it leaves with fresh paints. Init has to succeed before Start or any key; it borrows
 * the kit's folder, settings path and backend until the destructor lets go of them. Keys turns its
 * words into Press and Ticks, which both end in CheckFreshPaint while checksEveryAction is set.
 * The state readers look the adventure screen up on each call and give a fallback value when there
 * is none.
 */
#include "support/PlayDriver.h"
#include "screens/GameScreens.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "adventure/AdventureScreen.h"
#include "core/Map.h"
#include "core/Screen.h"
#include "kit/Host.h"
#include "platform/Canvas.h"
#include "platform/GameKey.h"
#include "platform/RecordIds.h"
#include "support/FreshPaintCheck.h"
#include "support/FreshPaintScreens.h"

namespace {

constexpr u32 kTickMs = 30;

struct KeyWord {
  const char* word;
  u32 key;
};

constexpr KeyWord kKeyWords[] = {
    {"up", kKeyUp},         {"down", kKeyDown},           {"left", kKeyLeft},
    {"right", kKeyRight},   {"action", kKeyAction},       {"pound", kKeyPound},
    {"star", kKeyStar},     {"softleft", kKeySoftLeft},   {"softright", kKeySoftRight},
    {"back", kKeyBack},
};

// "tick" is one tick, "tick12" twelve; -1 for a word that is no tick.
int TickCountOf(const std::string& word) {
  if (word.rfind("tick", 0) != 0) return -1;
  if (word.size() == 4) return 1;
  // "tick12" builds 0, 1, 12. The limit is tested before the multiplication, so the largest count
  // accepted is 1000009 and the int cannot overflow. "tick0" is valid and waits for nothing.
  int count = 0;
  for (size_t i = 4; i < word.size(); ++i) {
    if (word[i] < '0' || word[i] > '9' || count > 100000) return -1;
    count = count * 10 + (word[i] - '0');
  }
  return count;
}

}  // namespace

PlayDriver::~PlayDriver() {
  // Without Init nothing was saved, and putting back empty paths would overwrite the kit's real
  // ones.
  if (!initialised) return;
  // Shutdown comes first, while the backend, the folders and dir still exist, as the game may save
  // into dir when it ends.
  game.Shutdown();
  kit::SetCurrent(nullptr);
  kit::SetProgramFolder(savedFolder);
  kit::SetSettingsPath(savedSettings);
}

int PlayDriver::Init() { return Init(VARNOK_BIN_DIR); }

int PlayDriver::Init(const std::string& dataFolder) {
  if (initialised) return 1;
  savedFolder = kit::ProgramFolder();
  savedSettings = kit::SettingsPath();
  kit::SetProgramFolder(dataFolder);
  kit::SetSettingsPath(dir.File("settings.ini"));
  kit::SetCurrent(&backend);
  // Set before the game is built, so that the destructor undoes the changes above even when
  // game.Init fails.
  initialised = 1;
  if (!game.Init(7, GameScreens::Shared())) return 0;
  // The automatic save of the game's end goes to the driver's own folder.
  game.saveFolder.Assign(dir.path().c_str());
  return 1;
}

int PlayDriver::Start() {
  if (!initialised) return 0;
  return game.StartNewGame();
}

void PlayDriver::Press(u32 gameKey) {
  // A frame of its own, as a key between two ticks of the application.
  ++game.frameCounter;
  u32 scratch = 0;
  game.HandleKey(gameKey, &scratch);
  if (checksEveryAction) CheckFreshPaint();
}

void PlayDriver::Ticks(int count) {
  for (int i = 0; i < count; ++i) {
    backend.Sleep(kTickMs);
    game.Tick();
  }
  if (count > 0 && checksEveryAction) CheckFreshPaint();
}

void PlayDriver::CheckFreshPaint() {
  if (!initialised || !game.canvas || !fresh_paint::Applies(game)) return;
  ++freshPaintsChecked;
  ++freshPaintsByPlace[fresh_paint::CheckedPlace(game)];
  // The callback moves the game on by one tick. It goes around Ticks, which could call
  // CheckFreshPaint again from inside the check.
  const std::string difference = fresh_paint::Difference(game, [this] {
    backend.Sleep(kTickMs);
    game.Tick();
  });
  if (difference.empty()) return;
  // VARNOK_FRESH_PAINT_LOG names a file that gathers every difference of
  // a run with its test, to sort them by kind.
  if (const char* log = std::getenv("VARNOK_FRESH_PAINT_LOG"); log && *log) {
    if (FILE* file = std::fopen(log, "a")) {
      const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
      std::fprintf(file, "%s.%s\t%s\n", test ? test->test_suite_name() : "-", test ? test->name() : "-",
                   difference.c_str());
      std::fclose(file);
    }
  }
  if (onFreshPaintDifference) onFreshPaintDifference(difference);
  else ADD_FAILURE() << difference;
}

void PlayDriver::Repaint() {
  if (!game.current || !game.canvas) return;
  game.current->Draw();
  game.canvas->Present();
}

u32 PlayDriver::KeyForWord(const std::string& word) {
  // "7" becomes kKeyDigit0 + 7, which needs the ten digit keys to have consecutive codes.
  if (word.size() == 1 && word[0] >= '0' && word[0] <= '9') return kKeyDigit0 + (u32)(word[0] - '0');
  for (const KeyWord& entry : kKeyWords)
    if (word == entry.word) return entry.key;
  return 0;
}

int PlayDriver::TicksOfWord(const std::string& word) { return TickCountOf(word); }

int PlayDriver::Keys(const char* words) {
  std::istringstream in(words ? words : "");
  std::string word;
  while (in >> word) {
    int ticks = TickCountOf(word);
    if (ticks >= 0) {
      Ticks(ticks);
      continue;
    }
    u32 key = KeyForWord(word);
    if (!key) return 0;
    // The frame is checked as the key leaves it, shown until the next
    // tick, and once the key has played out.
    const int checks = checksEveryAction;
    Press(key);
    // Press has made its own check by now. The ticks that follow go unchecked, one check at the
    // end covers the settled frame, and restoring the saved value keeps a caller's 0.
    checksEveryAction = 0;
    Ticks(1);
    WaitForMonstersTurn();
    checksEveryAction = checks;
    if (checks) CheckFreshPaint();
  }
  return 1;
}

// The screen is looked up anew each round because a tick may replace it. After 100 ticks, 3
// seconds of the backend's clock, the wait ends without a report even if the turn is still
// pending.
void PlayDriver::WaitForMonstersTurn() {
  // A spell in flight lands first; the turn it ends comes after it.
  for (int i = 0; i < kMonstersTurnTickLimit; ++i) {
    AdventureScreen* adventure = Adventure();
    if (!adventure || (!adventure->flyingEffect && !adventure->IsMonstersTurnPending())) return;
    Ticks(1);
  }
}

AdventureScreen* PlayDriver::Adventure() const { return AdventureScreenOf(game); }

std::string PlayDriver::MapName() const {
  AdventureScreen* adventure = Adventure();
  return adventure && adventure->currentMap ? adventure->currentMap->name.CStr() : "";
}

i32 PlayDriver::PartyX() const {
  AdventureScreen* adventure = Adventure();
  return adventure && adventure->currentMap ? adventure->currentMap->partyX : -1;
}

i32 PlayDriver::PartyY() const {
  AdventureScreen* adventure = Adventure();
  return adventure && adventure->currentMap ? adventure->currentMap->partyY : -1;
}

i32 PlayDriver::Facing() const {
  AdventureScreen* adventure = Adventure();
  return adventure && adventure->currentMap ? adventure->currentMap->facing : -1;
}

u32 PlayDriver::GameTime() const { return Adventure() ? Adventure()->GetGameTime() : 0; }

std::string PlayDriver::MessageText() const {
  AdventureScreen* adventure = Adventure();
  std::string text = adventure && adventure->messageShown ? adventure->message.CStr() : "";
  for (char& c : text) {
    // The alternative digits lie at codes 14 to 23 and 160 to 169: 16 and 162 both become '2',
    // code 50. The cast matters where char is signed, since 162 would be negative there and miss
    // its range.
    const u8 code = (u8)c;
    if (code >= '0' - 34 && code <= '9' - 34) c = (char)(code + 34);
    else if (code >= '0' + 112 && code <= '9' + 112) c = (char)(code - 112);
  }
  return text;
}

int PlayDriver::QuestionUp() const { return Adventure() && Adventure()->questionUp ? 1 : 0; }
int PlayDriver::MessageBoxUp() const { return Adventure() && Adventure()->messageBoxUp ? 1 : 0; }
int PlayDriver::TravelListUp() const { return Adventure() && Adventure()->travelListUp ? 1 : 0; }

u32 PlayDriver::CurrentScreenId() const {
  if (!game.current) return kScreenNone;
  const fresh_paint::ScreenEntry* screen = fresh_paint::CurrentScreenEntry(game);
  return screen ? screen->id : kScreenNone;
}

void PlayDriver::MarkSounds() { soundMark = backend.played.size(); }

std::vector<std::string> PlayDriver::SoundsSinceMark() const {
  std::vector<std::string> labels;
  for (size_t i = soundMark; i < backend.played.size(); ++i) {
    // The numbered label stands unless a slot has this record id; if several do, the last one in
    // the table gives the name.
    std::string label = std::string("#").append(std::to_string(backend.played[i]));
    for (const SoundRecord& slot : kAdventureSounds)
      if (slot.recordId == backend.played[i]) label = slot.label;
    labels.push_back(label);
  }
  return labels;
}
