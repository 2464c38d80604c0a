// The intro: its pages fit their box, the typing fades in, the keys turn,
// pause and skip, and a new game that cannot start leads back to the title.
#include "screens/IntroScreen.h"
#include "screens/GameScreens.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "kit/Host.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "screens/IntroStory.h"
#include "support/TempDir.h"
#include "screens/ScreenTestFixture.h"
#include "support/DrawnText.h"
#include "support/GoldenFrame.h"

namespace {

class IntroScreenTest : public ScreenTestFixture {
 protected:
  IntroScreen& Intro() { return *IntroScreenOf(game); }
  // Ticks until the current page is typed out and drawn whole.
  void TypeWholePage() {
    for (int i = 0; i < 1000 && !Intro().text.IsComplete(); ++i) game.Tick();
  }
  void ExpectGameStarted() {
    EXPECT_EQ(game.current, AdventureScreenOf(game));
    EXPECT_EQ(game.IsGameInProgress(), 1);
    EXPECT_EQ(game.progress.active, 0u);
  }
};

TEST_F(IntroScreenTest, EveryPageHasItsLengthAndFitsItsBox) {
  StartGame();
  const int lengths[kIntroPageCount] = {184, 211, 203, 219, 215, 103, 224};
  Fonts& fonts = *game.fonts;
  fonts.Select(Fonts::kMedium, game.colours[1].Value(), game.colours[0].Value());
  for (int i = 0; i < kIntroPageCount; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ((int)std::strlen(kIntroPages[i]), lengths[i]);
    i32 width = 0, lines = 0;
    fonts.MeasureWrapped(kIntroPages[i], IntroScreen::kWrapWidth, &width, &lines);
    EXPECT_LE(width, IntroScreen::kWrapWidth);
    const i32 bottom = IntroScreen::kTextTop + (lines - 1) * (fonts.LineHeight() + fonts.lineGap) + fonts.LineHeight();
    EXPECT_LE(bottom, IntroScreen::kTextBottom) << lines << " lines";
  }
  // The fifth page breaks off and the sixth picks it up.
  EXPECT_EQ(std::string(kIntroPages[4]).substr(std::strlen(kIntroPages[4]) - 3), "...");
  EXPECT_EQ(std::string(kIntroPages[5]).substr(0, 3), "...");
}

// One character every second tick: dark grey when typed, mid grey at the
// next character, light grey at the one after.
TEST_F(IntroScreenTest, TypedCharacterFadesFromDarkToLightGrey) {
  Open(kScreenIntro);
  const u8 dark = IndexOf(50, 50, 50), mid = IndexOf(100, 100, 100), light = IndexOf(200, 200, 200);
  ASSERT_NE(dark, mid);
  ASSERT_NE(mid, light);
  ASSERT_EQ(kIntroPages[0][0], 'S');
  Fonts& fonts = *game.fonts;
  fonts.Select(Fonts::kMedium, 0, 0);
  const i32 w = fonts.GlyphWidth('S'), h = fonts.LineHeight();
  auto shades = [&] {
    return std::to_string(CountIn(5, 89, w, h, dark) > 0) + std::to_string(CountIn(5, 89, w, h, mid) > 0) +
           std::to_string(CountIn(5, 89, w, h, light) > 0);
  };
  Ticks(1);
  EXPECT_EQ(Intro().text.typed.Length(), 0);
  Ticks(1);
  EXPECT_EQ(Intro().text.typed.Length(), 1);
  EXPECT_EQ(shades(), "100");
  Ticks(1);
  EXPECT_EQ(shades(), "100");
  Ticks(1);
  EXPECT_EQ(Intro().text.typed.Length(), 2);
  EXPECT_EQ(shades(), "010");
  Ticks(2);
  EXPECT_EQ(shades(), "001");
  Ticks(2);
  EXPECT_EQ(shades(), "001");
}

TEST_F(IntroScreenTest, NextTurnsThePageMidTypingAndPauseToggles) {
  Open(kScreenIntro);
  Ticks(10);
  ASSERT_GT(Intro().text.typed.Length(), 0);
  Press(kKeyAction);
  EXPECT_EQ(Intro().page, 1);
  EXPECT_EQ(Intro().text.typed.Length(), 0);
  EXPECT_EQ(Intro().pause, 1);
  Press(kKeySoftLeft);
  EXPECT_EQ(Intro().pause, 0);
  Press(kKeySoftLeft);
  EXPECT_EQ(Intro().pause, 1);
  // Back, digits and arrows do nothing.
  for (u32 key : {(u32)kKeyBack, (u32)'5', (u32)kKeyUp, (u32)kKeyRight}) Press(key);
  EXPECT_EQ(game.current, IntroScreenOf(game));
  EXPECT_EQ(Intro().page, 1);
  // With pause on a finished page waits for the player.
  TypeWholePage();
  Ticks(50);
  EXPECT_EQ(Intro().page, 1);
}

TEST_F(IntroScreenTest, KeyInTheFrameOfEntryIsIgnored) {
  StartGame();
  game.SetScreen(kScreenIntro);
  u32 extra = 0;
  game.HandleKey(kKeySoftRight, &extra);
  EXPECT_EQ(game.current, IntroScreenOf(game));
  EXPECT_EQ(game.IsGameInProgress(), 0);
}

TEST_F(IntroScreenTest, PauseOffTurnsAFinishedPageAfterOneSecond) {
  Open(kScreenIntro);
  Press(kKeySoftLeft);
  ASSERT_EQ(Intro().pause, 0);
  for (int i = 0; i < 5; ++i) Press(kKeyAction);
  ASSERT_EQ(Intro().page, 5);
  TypeWholePage();
  // The last character's own pause, then the finished page and its wait.
  const u32 before = kit::TickCount();
  Ticks(2);
  EXPECT_EQ(kit::TickCount() - before, 1000u);
  EXPECT_EQ(Intro().page, 6);
}

// Skipping on the first page, or "next" on the last, starts the game.
TEST_F(IntroScreenTest, SkipOnTheFirstPageStartsTheNewGame) {
  Open(kScreenIntro);
  Press(kKeySoftRight);
  ExpectGameStarted();
}

TEST_F(IntroScreenTest, NextOnTheLastPageStartsTheNewGame) {
  Open(kScreenIntro);
  for (int i = 0; i < kIntroPageCount - 1; ++i) Press(kKeyAction);
  EXPECT_EQ(game.current, IntroScreenOf(game));
  Press(kKeyAction);
  ExpectGameStarted();
}

// Without a world to start in the intro says so and leads to the title,
// never into an adventure screen without a map.
TEST_F(IntroScreenTest, NewGameWithoutAWorldShowsWhyAndGoesToTheTitle) {
  Open(kScreenIntro);
  TempDir empty;
  game.folder.Assign(empty.path().c_str());
  Press(kKeySoftRight);
  EXPECT_EQ(game.current, IntroScreenOf(game));
  EXPECT_EQ(Intro().noWorld, 1);
  EXPECT_EQ(game.IsGameInProgress(), 0);
  EXPECT_EQ(game.progress.active, 0u);
  Press(kKeyUp);
  EXPECT_EQ(game.current, IntroScreenOf(game));
  Press(kKeyAction);
  EXPECT_EQ(game.current, TitleScreenOf(game));
}

// The notice is on the frame the display was given, its words too: the
// check of a frame against a paint passes over the page's box, where the
// typing draws by itself, so it alone would let a notice without its text
// through.
TEST_F(IntroScreenTest, TheNoticeWithoutAWorldIsOnTheShownFrame) {
  Open(kScreenIntro);
  TempDir empty;
  game.folder.Assign(empty.path().c_str());
  Press(kKeySoftRight);
  ASSERT_EQ(Intro().noWorld, 1);
  const Canvas& canvas = *game.canvas;
  const std::vector<u8> shown(canvas.shownFrame, canvas.shownFrame + Canvas::kPixelCount);
  Fonts& fonts = *game.fonts;
  fonts.Select(Fonts::kMedium, game.colours[1].Value(), game.colours[0].Value());
  DrawnText drawn(game.canvas, fonts.current, game.colours[1].index);
  const std::vector<u8> text = drawn.TextPixels([this] { Intro().Draw(); });
  const TextBox page = {IntroScreen::kTextLeft, IntroScreen::kTextTop, IntroScreen::kTextRight,
                        IntroScreen::kTextBottom};
  EXPECT_EQ(drawn.Find(text, "The world could not", page).size(), 1u) << "the notice's paint says why";
  Intro().Draw();
  EXPECT_TRUE(shown == Frame()) << "the shown frame is the notice's paint";
}

// Leave frees what Enter loaded and may run again: the destructor then
// finds nothing to free twice.
TEST_F(IntroScreenTest, LeaveTwiceIsSafe) {
  Open(kScreenIntro);
  game.SetScreen(kScreenTitle);
  Intro().Leave(0);
  game.SetScreen(kScreenIntro);
}

}  // namespace

namespace {

// Every page typed out under its pictures: the two brothers side by side,
// the Tower, Sohl, the vanished hero, N'Gora, Mersant, and the shared title
// picture over the story's end.
TEST_F(IntroScreenTest, GoldenFramesOfThePages) {
  Open(kScreenIntro);
  for (int page = 0; page < kIntroPageCount; ++page) {
    if (page > 0) Press(kKeyAction);
    TypeWholePage();
    Ticks(2);
    const std::string name = page == kIntroPageCount - 1 ? "last_page" : "page" + std::to_string(page + 1);
    EXPECT_TRUE(golden::MatchesGolden("intro", name, *game.canvas)) << name;
  }
}

}  // namespace
