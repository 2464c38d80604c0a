#include "monkey/Monkey.h"

#include <signal.h>
#include <sys/time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

#include "adventure/AdventureScreen.h"
#include "core/Map.h"
#include "core/ScreenId.h"
#include "core/World.h"
#include "platform/GameKey.h"
#include "platform/RandomGenerator.h"
#include "screens/GameScreens.h"
#include "screens/TitleScreen.h"
#include "support/FreshPaintScreens.h"

namespace {

// Every key the game takes, by the word a walk writes it as. The arrows
// and the action key come more often than the rest, so that menus and
// boxes are walked through and answered as well as left.
constexpr const char* kMonkeyKeys[] = {"up",     "up",       "up",        "up",    "up",   "up",   "left", "left",
                                       "left",   "right",    "right",     "right", "down", "down", "action",
                                       "action", "action",   "softleft",  "softright", "back", "pound", "star",
                                       "0",      "1",        "2",         "3",     "4",    "5",    "6",
                                       "7",      "8",        "9"};
constexpr int kMonkeyKeyCount = (int)(sizeof(kMonkeyKeys) / sizeof(kMonkeyKeys[0]));
// Ten seconds of 30 ms ticks.
constexpr int kBusyTickLimit = 10000 / 30;
constexpr int kMaxTicksBetweenKeys = 4;
// Out of ten keys on the open adventure screen, those that walk toward a
// cell not stood on.
constexpr unsigned kWalkKeysInTen = 7;
// A leg ends after this many keys, or after this many keys from which no
// cell not stood on could be reached.
constexpr long kLegKeys = 500;
constexpr int kKeysWithoutNewCellLimit = 40;
// A key that has not come back in this much real time hangs.
constexpr int kHangSeconds = 60;
// From a start, a leg is this many keys: enough for a duel or a fight to
// end, few enough that the place comes back often.
constexpr long kStartLegKeys = 300;
// Out of four keys, those drawn from the start's own keys.
constexpr unsigned kOwnKeysInFour = 3;
// A leg from a start also ends once random keys have kept the party away
// from the place's screen this long: the place comes back instead of the
// rest of the leg playing elsewhere.
constexpr long kKeysAwayFromStartLimit = 60;

// What the hang watch's signal handler reads and writes: words a handler
// may touch, and the first part of its line made before it runs.
volatile sig_atomic_t hangKeyIndex = -1;
volatile sig_atomic_t hangKeysDone = 0;
volatile sig_atomic_t hangKeysSeen = -1;
volatile sig_atomic_t hangStillSeconds = 0;
char hangLinePrefix[96];

// The decimal digits of value at out; how many were written.
size_t WriteDecimal(char* out, long value) {
  char digits[24];
  size_t count = 0;
  const int negative = value < 0;
  unsigned long rest = negative ? (unsigned long)-value : (unsigned long)value;
  do {
    digits[count++] = (char)('0' + rest % 10);
    rest /= 10;
  } while (rest);
  size_t at = 0;
  if (negative) out[at++] = '-';
  while (count) out[at++] = digits[--count];
  return at;
}

// Once a second: the program ends when no key came back for a minute.
// Only what a signal handler may call: write and _exit.
void OnHangWatchTick(int) {
  if (hangKeysDone != hangKeysSeen) {
    hangKeysSeen = hangKeysDone;
    hangStillSeconds = 0;
    return;
  }
  hangStillSeconds = hangStillSeconds + 1;
  if (hangStillSeconds < kHangSeconds) return;
  char line[200];
  size_t length = std::strlen(hangLinePrefix);
  std::memcpy(line, hangLinePrefix, length);
  length += WriteDecimal(line + length, hangKeyIndex);
  static constexpr char kRest[] = ": the key has not come back for 60 s\n";
  std::memcpy(line + length, kRest, sizeof kRest - 1);
  length += sizeof kRest - 1;
  const ssize_t ignored = write(STDERR_FILENO, line, length);
  (void)ignored;
  _exit(1);
}

}  // namespace

Monkey::Monkey(const MonkeyOptions& options)
    : options_(options), random_((std::mt19937::result_type)options.seed) {
  if (!options.start) return;
  std::istringstream words(options.start->ownKeys);
  for (std::string word; words >> word;) ownKeys_.push_back(word);
}

Monkey::~Monkey() { StopWatching(); }

int Monkey::Run() {
  std::printf("varnok-monkey: seed %lu\n", options_.seed);
  std::fflush(stdout);
  WatchForHang();
  SeedRandom((u32)options_.seed);
  // With a log of the differences (PlayDriver writes it) the monkey plays
  // on, to gather every kind a run meets.
  const char* paintLog = std::getenv("VARNOK_FRESH_PAINT_LOG");
  const int playsOn = paintLog && *paintLog;
  driver_.onFreshPaintDifference = [this, playsOn](const std::string& difference) {
    if (!playsOn) paintDifference_ = difference;
    else std::fprintf(stderr, "varnok-monkey: seed %lu, key %ld: %s\n", options_.seed, (long)hangKeyIndex,
                      difference.c_str());
  };
  driver_.checksEveryAction = 0;
  if (!driver_.Init() || !driver_.Start()) return Fail(-1, "", "the new game does not start");
  if (options_.start && !EnterMonkeyStart(driver_, *options_.start)) return StartFails(-1, "");
  const auto start = std::chrono::steady_clock::now();
  long index = 0;
  for (; options_.keys == 0 || index < options_.keys; ++index) {
    if (options_.seconds > 0 && (index & 63) == 0) {
      std::chrono::duration<double> spent = std::chrono::steady_clock::now() - start;
      if (spent.count() >= options_.seconds) break;
    }
    if (!BeginLegWhenDue()) return StartFails(index, "");
    hangKeyIndex = (sig_atomic_t)index;
    const char* word = ChooseKey();
    if (!PlayWord(index, word)) return 1;
    const int ticks = 1 + (int)(random_() % kMaxTicksBetweenKeys);
    for (int t = 0; t < ticks; ++t) {
      driver_.Ticks(1);
      if (!Check(index, word, 1)) return 1;
    }
    if (options_.freshPaint) {
      driver_.CheckFreshPaint();
      if (!Check(index, word, 0)) return 1;
    }
    // A game that ended (the party died) or that the title's "Exit Game"
    // left (the program would end there; no loop runs here) starts again,
    // so the keys go on playing the game; not while the intro or the
    // game-over screen is current, whose own keys lead into a game or out
    // of one, and whose pages are what the keys should see.
    if (LeftByExit()) driver_.game.EndGame();
    if (!InAGame() && !LeadsIntoOrOutOfAGame()) {
      if (!driver_.Start()) return Fail(index, word, "a new game after the end does not start");
      if (options_.start) {
        if (!EnterMonkeyStart(driver_, *options_.start)) return StartFails(index, word);
        legKeys_ = 0;
        keysAwayFromStart_ = 0;
      }
    }
    NotePlace();
    ++legKeys_;
    keysAwayFromStart_ = AtStart() ? 0 : keysAwayFromStart_ + 1;
    hangKeysDone = hangKeysDone + 1;
  }
  Report(index);
  return 0;
}

int Monkey::PlayWord(long index, const char* word) {
  const int ticks = PlayDriver::TicksOfWord(word);
  if (ticks < 0) {
    // The key's own frame is shown until the next tick: it is one the
    // player meets.
    driver_.Press(PlayDriver::KeyForWord(word));
    if (options_.freshPaint) driver_.CheckFreshPaint();
    return Check(index, word, 0);
  }
  for (int t = 0; t < ticks; ++t) {
    driver_.Ticks(1);
    if (!Check(index, word, 1)) return 0;
  }
  return 1;
}

int Monkey::InAGame() const { return driver_.Adventure() && driver_.Adventure()->currentMap; }

int Monkey::LeadsIntoOrOutOfAGame() const {
  const u32 screen = driver_.CurrentScreenId();
  return screen == kScreenIntro || screen == kScreenGameOver;
}

int Monkey::AtStart() const { return options_.start && driver_.CurrentScreenId() == options_.start->screen; }

int Monkey::Check(long index, const char* word, int ticked) {
  screensOpened_.insert(driver_.CurrentScreenId());
  if (!paintDifference_.empty()) return !Fail(index, word, paintDifference_);
  AdventureScreen* adventure = driver_.Adventure();
  Map* map = adventure ? adventure->currentMap : nullptr;
  if (map && !map->GetCell(map->partyX, map->partyY)) {
    const std::string what = "the party stands off the map " + driver_.MapName() + " at (" +
                             std::to_string(map->partyX) + ", " + std::to_string(map->partyY) + ")";
    return !Fail(index, word, what);
  }
  // The view's animations run only while the adventure screen is the
  // current one: a flight waits under the title menu or the saves.
  if (!adventure || !adventure->busyCounter) busyTicks_ = 0;
  else if (driver_.CurrentScreenId() == kScreenAdventure) busyTicks_ += ticked;
  if (busyTicks_ > kBusyTickLimit) return !Fail(index, word, "the busy counter stays raised for over 10 s");
  return 1;
}

int Monkey::CanTravel() const {
  AdventureScreen* adventure = driver_.Adventure();
  return adventure && adventure->currentMap && driver_.CurrentScreenId() == kScreenAdventure &&
         !adventure->IsMoveRefused() && !adventure->flyingEffect && !adventure->messageBoxUp;
}

const char* Monkey::ChooseKey() {
  // From a start the party stays at its place: no walk keys, and most
  // keys the place's own.
  if (options_.start) {
    if (!ownKeys_.empty() && random_() % 4 < kOwnKeysInFour) return ownKeys_[random_() % ownKeys_.size()].c_str();
    return kMonkeyKeys[random_() % kMonkeyKeyCount];
  }
  if (CanTravel() && random_() % 10 < kWalkKeysInTen) {
    const char* walk = WalkKey();
    if (walk) return walk;
  }
  return kMonkeyKeys[random_() % kMonkeyKeyCount];
}

const char* Monkey::WalkKey() {
  Map& map = *driver_.Adventure()->currentMap;
  const i32 toward = places_.FacingTowardNewCell(driver_.game.currentWorld->id.CStr(), map);
  if (toward < 0) {
    ++keysWithoutNewCell_;
    return nullptr;
  }
  keysWithoutNewCell_ = 0;
  const i32 turn = (toward - map.facing) & 3;
  // A left turn adds one to the facing.
  static constexpr const char* kKeyForTurn[] = {"up", "left", "down", "right"};
  return kKeyForTurn[turn];
}

int Monkey::BeginLegWhenDue() {
  if (options_.start) {
    const int legDone = legKeys_ >= kStartLegKeys || keysAwayFromStart_ >= kKeysAwayFromStartLimit;
    if (!legDone || !CanTravel()) return 1;
    legKeys_ = 0;
    keysAwayFromStart_ = 0;
    return EnterStart();
  }
  if ((legKeys_ >= kLegKeys || keysWithoutNewCell_ >= kKeysWithoutNewCellLimit) && StartLeg()) {
    legKeys_ = 0;
    keysWithoutNewCell_ = 0;
  }
  return 1;
}

int Monkey::StartFails(long index, const char* word) {
  return Fail(index, word, std::string("the way to the start ") + options_.start->name + " fails");
}

int Monkey::EnterStart() {
  ++legs_;
  driver_.game.EndGame();
  return driver_.Start() && EnterMonkeyStart(driver_, *options_.start);
}

int Monkey::StartLeg() {
  if (!CanTravel()) return 0;
  GameCore& game = driver_.game;
  World* leastWorld = nullptr;
  Map* leastMap = nullptr;
  double leastShare = 2;
  for (i32 w = 0; w < game.worlds.Count(); ++w) {
    World* world = game.worlds.Get(w);
    for (i32 m = 0; m < world->maps.Count(); ++m) {
      Map* map = world->maps.Get(m);
      const double share = places_.Share(world->id.CStr(), map->name.CStr());
      if (share < leastShare) {
        leastShare = share;
        leastWorld = world;
        leastMap = map;
      }
    }
  }
  if (!leastMap) return 0;
  AdventureScreen* adventure = driver_.Adventure();
  const std::string worldId = leastWorld->id.CStr(), mapName = leastMap->name.CStr();
  // A map never current has no cells to choose from: the party arrives on
  // its first cell, and from there on one not stood on.
  if (places_.CellsNotStoodOn(worldId, mapName).empty() && leastShare == 0) {
    if (!adventure->TravelToMapPosition(worldId.c_str(), mapName.c_str(), 0, 0)) return 0;
    NotePlace();
  }
  const std::vector<MonkeyPlaces::Cell> cells = places_.CellsNotStoodOn(worldId, mapName);
  ++legs_;
  if (cells.empty()) return 1;
  const MonkeyPlaces::Cell cell = cells[random_() % cells.size()];
  adventure->TravelToMapPosition(worldId.c_str(), mapName.c_str(), cell.first, cell.second);
  NotePlace();
  return 1;
}

void Monkey::NotePlace() {
  AdventureScreen* adventure = driver_.Adventure();
  if (!adventure || !adventure->currentMap || !driver_.game.currentWorld) return;
  const std::string world = driver_.game.currentWorld->id.CStr();
  places_.See(world, *adventure->currentMap);
  places_.StandOn(world, *adventure->currentMap);
}

int Monkey::LeftByExit() {
  GameCore& game = driver_.game;
  return game.current && game.current == TitleScreenOf(game) && !TitleScreenOf(game)->menu;
}

int Monkey::Fail(long index, const char* word, const std::string& what) {
  std::fprintf(stderr, "varnok-monkey: seed %lu, key %ld (%s): %s\n", options_.seed, index, word, what.c_str());
  return 1;
}

void Monkey::Report(long keys) const {
  std::printf("varnok-monkey: seed %lu, %ld keys, %ld legs, %zu places stood on\n", options_.seed, keys, legs_ + 1,
              places_.PlacesStoodOn());
  places_.Report();
  std::printf("varnok-monkey: %ld settled frames held against a fresh paint\n", driver_.freshPaintsChecked);
  std::string screens;
  for (const fresh_paint::ScreenEntry& screen : fresh_paint::Screens())
    if (screensOpened_.count(screen.id)) screens += std::string(screens.empty() ? "" : ", ") + screen.name;
  std::printf("varnok-monkey: screens opened: %s\n", screens.c_str());
  // One line a place, so that a run shows it reached the place it started
  // from and what it met there.
  for (const auto& [place, count] : driver_.freshPaintsByPlace)
    std::printf("varnok-monkey: checked at %s: %ld\n", place.c_str(), count);
}

void Monkey::WatchForHang() {
  std::snprintf(hangLinePrefix, sizeof hangLinePrefix, "varnok-monkey: seed %lu, key ", options_.seed);
  struct sigaction action {};
  action.sa_handler = OnHangWatchTick;
  sigemptyset(&action.sa_mask);
  // The game's own calls go on where the tick broke in.
  action.sa_flags = SA_RESTART;
  sigaction(SIGALRM, &action, nullptr);
  // A copy made by fork has no timer of its own: the watch stays here.
  itimerval everySecond{{1, 0}, {1, 0}};
  setitimer(ITIMER_REAL, &everySecond, nullptr);
}

void Monkey::StopWatching() {
  itimerval off{};
  setitimer(ITIMER_REAL, &off, nullptr);
  signal(SIGALRM, SIG_DFL);
}
