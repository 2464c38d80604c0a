/*
 * Checks the opening logo animation from two sides. The schedule is tested as a plain function
 * from frame number and picture width to what is drawn and which frame follows, with no game
 * running. The running screen is then driven by ticks and keys until the title takes over, and its
 * frames are compared with stored pictures.
 */
#include <gtest/gtest.h>

#include "core/GameCore.h"
#include "platform/GameKey.h"
#include "screens/GameScreens.h"
#include "screens/LogoScreen.h"
#include "screens/TitleScreen.h"
#include "support/BuiltDataFixture.h"
#include "support/GoldenFrame.h"

namespace {

using Step = LogoScreen::Step;

TEST(LogoSchedule, EachFrameDrawsItsPhase) {
  struct Case {
    i32 frame, pictureWidth;
    LogoScreen::Phase phase;
    i32 revealWidth, signPlaces, nextFrame;
  };
  // The rows sit on both sides of each phase change. The reveal grows by a whole 25th of the width
  // per frame: 150 / 25 = 6, so frame 29 gives (29 - 5) * 6 = 144. From 55 the frame number rises
  // by 2 and a place is added every 10, up to 8.
  const Case cases[] = {
      {0, 150, LogoScreen::kBlack, 0, 0, 1},
      {4, 150, LogoScreen::kBlack, 0, 0, 5},
      {5, 150, LogoScreen::kReveal, 0, 0, 6},
      {6, 150, LogoScreen::kReveal, 6, 0, 7},
      {29, 150, LogoScreen::kReveal, 144, 0, 30},
      {29, 20, LogoScreen::kReveal, 0, 0, 30},  // narrower than 25 px: the lines stay at the left edge
      {29, 0, LogoScreen::kReveal, 0, 0, 30},   // no picture
      {30, 150, LogoScreen::kFirstPicture, 0, 0, 31},
      {34, 150, LogoScreen::kFirstPicture, 0, 0, 35},
      {35, 150, LogoScreen::kWhite, 0, 0, 36},
      {44, 150, LogoScreen::kWhite, 0, 0, 45},
      {45, 150, LogoScreen::kSecondPicture, 0, 0, 46},
      {54, 150, LogoScreen::kSecondPicture, 0, 0, 55},
      {55, 150, LogoScreen::kSign, 0, 0, 57},
      {63, 150, LogoScreen::kSign, 0, 0, 65},
      {65, 150, LogoScreen::kSign, 0, 1, 67},  // the first piece on the tick that starts at 65
      {73, 150, LogoScreen::kSign, 0, 1, 75},
      {75, 150, LogoScreen::kSign, 0, 2, 77},
      {135, 150, LogoScreen::kSign, 0, 8, 137},
      {163, 150, LogoScreen::kSign, 0, 8, 165},
      {165, 150, LogoScreen::kDone, 0, 0, 165},
      {400, 150, LogoScreen::kDone, 0, 0, 400},
  };
  for (const Case& c : cases) {
    const Step step = LogoScreen::StepFor(c.frame, c.pictureWidth);
    EXPECT_EQ(step.phase, c.phase) << "frame " << c.frame;
    EXPECT_EQ(step.revealWidth, c.revealWidth) << "frame " << c.frame << " width " << c.pictureWidth;
    EXPECT_EQ(step.signPlaces, c.signPlaces) << "frame " << c.frame;
    EXPECT_EQ(step.nextFrame, c.nextFrame) << "frame " << c.frame;
  }
}

class LogoRun : public BuiltDataFixture {
 protected:
  void SetUp() override {
    BuiltDataFixture::SetUp();
    StartGame();
  }
  // One tick of the game's loop; the screen it ends on.
  Screen* TickOnce() {
    game.Tick();
    return game.current;
  }
};

// Frames 0 to 54 take 55 ticks and frames 55 to 163, two apart, take 55 more, so tick 111 is the
// first to meet frame 165, where the schedule is done.
TEST_F(LogoRun, WithoutAKeyTheTitleFollowsOnTheHundredAndEleventhTick) {
  ASSERT_EQ(game.current, (Screen*)LogoScreenOf(game));
  for (int tick = 1; tick <= 110; ++tick) ASSERT_EQ(TickOnce(), (Screen*)LogoScreenOf(game)) << "tick " << tick;
  EXPECT_EQ(TickOnce(), (Screen*)TitleScreenOf(game));
  EXPECT_EQ(TitleScreenOf(game)->gameInProgress, 0u);
}

TEST_F(LogoRun, OnlyTheActionKeySkipsAndNotInTheFrameOfEntry) {
  game.HandleKey(kKeyAction, nullptr);
  EXPECT_EQ(game.current, (Screen*)LogoScreenOf(game)) << "the key came in the frame of entry";
  // Moves past the frame of entry; without it the keys below would be ignored for that reason and
  // the loop would prove nothing.
  TickOnce();
  for (u32 key : {(u32)kKeyBack, (u32)kKeySoftLeft, (u32)kKeySoftRight, (u32)kKeyDigit0 + 5, (u32)kKeyUp,
                  (u32)kKeyStar, (u32)kKeyPound}) {
    game.HandleKey(key, nullptr);
    EXPECT_EQ(game.current, (Screen*)LogoScreenOf(game)) << "key " << key;
  }
  game.HandleKey(kKeyAction, nullptr);
  EXPECT_EQ(game.current, (Screen*)TitleScreenOf(game));
  EXPECT_EQ(TitleScreenOf(game)->gameInProgress, 0u);
}

// Leaving frees the pictures and leaves nothing for a second Leave or the
// destructor to free again.
TEST_F(LogoRun, LeavingTwiceAndThenEndingFreesEachPictureOnce) {
  game.HandleKey(kKeyAction, nullptr);
  TickOnce();
  game.HandleKey(kKeyAction, nullptr);
  ASSERT_EQ(game.current, (Screen*)TitleScreenOf(game));
  LogoScreenOf(game)->Leave(kScreenTitle);
  // Entering again gives Leave something new to free, and the logo is still the current screen
  // when the fixture is torn down.
  game.SetScreen(kScreenLogo);
  LogoScreenOf(game)->Leave(kScreenTitle);
  LogoScreenOf(game)->Leave(kScreenTitle);
}

TEST_F(LogoRun, GoldenFrames) {
  // Must ascend, since the tick count carries on from shot to shot. Tick n draws frame n - 1 up to
  // tick 56, so these show black, reveal, first picture, white, second picture and, at frame 103,
  // the sign with 4 places.
  const int shotTicks[] = {3, 20, 32, 40, 50, 80};
  int tick = 0;
  for (int shot : shotTicks) {
    while (tick < shot) {
      TickOnce();
      ++tick;
    }
    EXPECT_TRUE(golden::MatchesGolden("logo", "tick" + std::to_string(shot), *game.canvas));
  }
}

}  // namespace
