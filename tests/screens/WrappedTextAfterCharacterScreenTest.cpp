// The character screen's pages draw with a line gap of their own, and the
// font keeps a gap for whoever draws next. So every screen that wraps text
// is drawn twice here, each time on a new game of its own: once in a game
// that never opened the character screen, once after the first member's
// screen was opened from the adventure screen, turned through its pages
// and closed, as a player does it. The two frames must be the same, pixel
// for pixel.
#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <ostream>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/ScreenId.h"
#include "platform/Canvas.h"
#include "platform/GameKey.h"
#include "platform/RandomGenerator.h"
#include "screens/EndingScreen.h"
#include "screens/GameScreens.h"
#include "screens/IntroScreen.h"
#include "screens/TypedText.h"
#include "support/GoldenFrame.h"
#include "support/PlayDriver.h"

namespace {

constexpr u32 kSeed = 0x6A9;

// The visit: the first member's screen on its items page, the right soft
// key through the status, spells and quests pages back to the items, then
// star. Each key has a frame of its own and no tick runs between them, so
// the adventure screen's clock, animations and random draws stand as in a
// game without the visit.
constexpr u32 kVisit[] = {'1', kKeySoftRight, kKeySoftRight, kKeySoftRight, kKeySoftRight, kKeyStar};

void VisitTheCharacterScreen(PlayDriver& driver) {
  for (u32 key : kVisit) {
    driver.Press(key);
    if (key == '1') {
      EXPECT_EQ(driver.CurrentScreenId(), (u32)kScreenCharacter) << "the visit opens the character screen";
    }
  }
  EXPECT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure) << "the visit ends back on the adventure screen";
}

// The frames the visit's keys took, without the visit.
void PassTheVisitsFrames(PlayDriver& driver) { driver.game.frameCounter += (u32)std::size(kVisit); }

AdventureScreen& Adventure(PlayDriver& driver) { return *AdventureScreenOf(driver.game); }

// Ticks until the typed page is complete, then a few more.
void TypeTheWholePage(PlayDriver& driver, const TypedText& text) {
  for (int i = 0; i < 2000 && !text.IsComplete(); ++i) driver.Ticks(1);
  driver.Ticks(3);
}

// The intro opened from the title menu over the running game (the new
// game's question answered yes), its pages turned with the action key.
void ShowIntroPage(PlayDriver& driver, int page) {
  ASSERT_EQ(driver.Keys("pound tick down action tick softleft tick"), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenIntro);
  for (int i = 0; i < page; ++i) driver.Keys("action");
  TypeTheWholePage(driver, IntroScreenOf(driver.game)->text);
}

// The ending switched to from the adventure screen, as the ending
// circle's step switches to it.
void ShowEndingPage(PlayDriver& driver, int page) {
  driver.game.SetScreen(kScreenEnding);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenEnding);
  for (int i = 0; i < page; ++i) driver.Keys("action");
  TypeTheWholePage(driver, EndingScreenOf(driver.game)->text);
}

// Through the town inn's door, as its own tests stand the party before it.
void EnterTownInn(PlayDriver& driver) {
  Map* town = Adventure(driver).currentMap;
  ASSERT_NE(town, nullptr);
  town->partyX = 13;
  town->partyY = 5;
  Adventure(driver).ComputeViewCells(0);
  ASSERT_EQ(driver.Keys("action tick"), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenInn);
}

// Draws the adventure screen whole, as a resume or a new paint does.
void DrawAdventure(PlayDriver& driver) { Adventure(driver).Draw(); }

// A screen showing wrapped text, reached from a new game on the town
// square.
struct Scene {
  const char* name;
  u32 screen;  // the screen that shows it
  void (*show)(PlayDriver&);
};

void PrintTo(const Scene& scene, std::ostream* out) { *out << scene.name; }

const Scene kScenes[] = {
    {"AdventureView", kScreenAdventure, [](PlayDriver& d) { d.Keys("tick"); }},
    {"MessageBar", kScreenAdventure,
     [](PlayDriver& d) {
       Adventure(d).ShowMessageDefault("Runes run round an empty socket: 'I, N'Gora, put this way into the Tower to "
                                       "sleep.'");
       DrawAdventure(d);
     }},
    {"MessageBox", kScreenAdventure,
     [](PlayDriver& d) {
       Adventure(d).ShowLevelUpMessage(1);
       DrawAdventure(d);
     }},
    {"QuestionBox", kScreenAdventure,
     [](PlayDriver& d) {
       Adventure(d).ShowQuestion("A dark hole opens in the floor. Do you want to climb down into it?", "", 0, 0, 0, 0);
       DrawAdventure(d);
     }},
    {"TravelList", kScreenAdventure,
     [](PlayDriver& d) {
       Adventure(d).OpenTravelList(nullptr);
       DrawAdventure(d);
     }},
    {"SpellBook", kScreenAdventure, [](PlayDriver& d) { d.Keys("softright tick"); }},
    {"ConversationPage", kScreenConversation, [](PlayDriver& d) { d.Keys("left up up up up up up right up up tick"); }},
    {"InnWelcome", kScreenInn, [](PlayDriver& d) { EnterTownInn(d); }},
    {"InnHirelings", kScreenInn,
     [](PlayDriver& d) {
       EnterTownInn(d);
       d.Keys("6 tick");
     }},
    {"InnSleepQuestion", kScreenInn,
     [](PlayDriver& d) {
       EnterTownInn(d);
       d.Keys("8 tick");
     }},
    {"InnWakeUp", kScreenInn,
     [](PlayDriver& d) {
       EnterTownInn(d);
       d.Keys("8 softleft tick200");
     }},
    {"InnBartender", kScreenConversation,
     [](PlayDriver& d) {
       EnterTownInn(d);
       d.Keys("5 tick");
     }},
    {"CardTable", kScreenCards,
     [](PlayDriver& d) {
       EnterTownInn(d);
       d.Keys("7 softleft tick40");
     }},
    {"CardGiveUpQuestion", kScreenCards,
     [](PlayDriver& d) {
       EnterTownInn(d);
       d.Keys("7 softleft tick40 softright tick");
     }},
    {"CardGameLost", kScreenCards,
     [](PlayDriver& d) {
       EnterTownInn(d);
       d.Keys("7 softleft tick40 softright tick softleft tick40");
     }},
    {"TitleQuestion", kScreenTitle, [](PlayDriver& d) { d.Keys("pound tick down action tick"); }},
    {"TitleGamma", kScreenTitle, [](PlayDriver& d) { d.Keys("pound tick softleft tick"); }},
    {"HelpSections", kScreenHelp, [](PlayDriver& d) { d.Keys("pound tick down down down down action tick"); }},
    {"HelpPage", kScreenHelp, [](PlayDriver& d) { d.Keys("pound tick down down down down action tick action tick"); }},
    {"SaveBox", kScreenSaveLoad, [](PlayDriver& d) { d.Keys("pound tick down down down action tick action tick"); }},
    {"IntroPage1", kScreenIntro, [](PlayDriver& d) { ShowIntroPage(d, 0); }},
    {"IntroPage2", kScreenIntro, [](PlayDriver& d) { ShowIntroPage(d, 1); }},
    {"IntroPage3", kScreenIntro, [](PlayDriver& d) { ShowIntroPage(d, 2); }},
    {"IntroPage4", kScreenIntro, [](PlayDriver& d) { ShowIntroPage(d, 3); }},
    {"IntroPage5", kScreenIntro, [](PlayDriver& d) { ShowIntroPage(d, 4); }},
    {"IntroPage6", kScreenIntro, [](PlayDriver& d) { ShowIntroPage(d, 5); }},
    {"IntroLastPage", kScreenIntro, [](PlayDriver& d) { ShowIntroPage(d, 6); }},
    {"EndingPage1", kScreenEnding, [](PlayDriver& d) { ShowEndingPage(d, 0); }},
    {"EndingPage2", kScreenEnding, [](PlayDriver& d) { ShowEndingPage(d, 1); }},
    {"EndingLastPage", kScreenEnding, [](PlayDriver& d) { ShowEndingPage(d, 2); }},
    {"EndingChoice", kScreenEnding,
     [](PlayDriver& d) {
       ShowEndingPage(d, 2);
       d.Keys("action tick 1 tick");
     }},
    {"GameOver", kScreenGameOver,
     [](PlayDriver& d) {
       d.game.SetScreen(kScreenGameOver);
       d.Keys("tick action tick");
     }},
    {"CharacterItems", kScreenCharacter, [](PlayDriver& d) { d.Keys("1 tick"); }},
    {"CharacterItemKeys", kScreenCharacter, [](PlayDriver& d) { d.Keys("1 softleft tick"); }},
    {"CharacterStatus", kScreenCharacter, [](PlayDriver& d) { d.Keys("1 softright tick"); }},
    {"CharacterSpells", kScreenCharacter, [](PlayDriver& d) { d.Keys("1 softright softright tick"); }},
    {"CharacterQuests", kScreenCharacter, [](PlayDriver& d) { d.Keys("1 softright softright softright tick"); }},
};

struct Shown {
  std::vector<u8> pixels, palette;
  u32 screen = kScreenNone;
};

// The scene on a new game of its own, with or without the visit first.
Shown ShowScene(const Scene& scene, bool visit) {
  PlayDriver driver;
  Shown shown;
  if (driver.Init() != 1 || driver.Start() != 1) {
    ADD_FAILURE() << "no game on the built data";
    return shown;
  }
  if (visit) VisitTheCharacterScreen(driver);
  else PassTheVisitsFrames(driver);
  // From here both games draw the same numbers (the night, the deal).
  SeedRandom(kSeed);
  scene.show(driver);
  const Canvas& canvas = *driver.game.canvas;
  shown.pixels.assign(canvas.frameBuffer, canvas.frameBuffer + golden::kFramePixels);
  shown.palette.assign(canvas.currentPalette, canvas.currentPalette + golden::kPaletteBytes);
  shown.screen = driver.CurrentScreenId();
  return shown;
}

// The rows where the two frames differ, "" when none do.
std::string DifferingRows(const std::vector<u8>& a, const std::vector<u8>& b) {
  i32 first = -1, last = -1;
  for (i32 i = 0; i < golden::kFramePixels; ++i)
    if (a[i] != b[i]) {
      if (first < 0) first = i / golden::kFrameWidth;
      last = i / golden::kFrameWidth;
    }
  return first < 0 ? "" : "rows " + std::to_string(first) + " to " + std::to_string(last);
}

class WrappedTextAfterCharacterScreen : public ::testing::TestWithParam<Scene> {};

TEST_P(WrappedTextAfterCharacterScreen, DrawsTheFrameOfAGameThatNeverOpenedIt) {
  const Scene& scene = GetParam();
  const Shown fresh = ShowScene(scene, false);
  const Shown visited = ShowScene(scene, true);
  ASSERT_EQ(fresh.pixels.size(), (size_t)golden::kFramePixels);
  ASSERT_EQ(visited.pixels.size(), (size_t)golden::kFramePixels);
  EXPECT_EQ(fresh.screen, scene.screen);
  EXPECT_EQ(visited.screen, scene.screen);
  EXPECT_EQ(visited.palette, fresh.palette);
  const std::string rows = DifferingRows(fresh.pixels, visited.pixels);
  if (rows.empty()) return;
  std::error_code ignored;
  std::filesystem::create_directories(golden::ActualDir(), ignored);
  const std::string stem = golden::ActualDir() + "/after-character-screen-" + scene.name;
  golden::WriteFramePng(stem + "-fresh.png", fresh.pixels.data(), fresh.palette.data());
  golden::WriteFramePng(stem + "-visited.png", visited.pixels.data(), visited.palette.data());
  ADD_FAILURE() << "after the visit the frame differs in " << rows << " (" << stem << "-fresh.png, -visited.png)";
}

std::string SceneName(const ::testing::TestParamInfo<Scene>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(EveryWrappingScreen, WrappedTextAfterCharacterScreen, ::testing::ValuesIn(kScenes),
                         SceneName);

}  // namespace
