// The game-over screen: the game ends on entry, the first key shows the
// whole message and the next leads to the title with no game.
#include "screens/GameOverScreen.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/String.h"
#include "screens/GameScreens.h"
#include "screens/ScreenTestFixture.h"
#include "support/GoldenFrame.h"

namespace {

class GameOverScreenTest : public ScreenTestFixture {
 protected:
  GameOverScreen& Over() { return *GameOverScreenOf(game); }
  // A running game lost: the screen entered from the adventure screen.
  void LoseAGame() {
    StartGame();
    ASSERT_EQ(game.StartNewGame(), 1);
    ASSERT_EQ(game.IsGameInProgress(), 1);
    game.SetScreen(kScreenGameOver);
    ++game.frameCounter;
  }
};

TEST_F(GameOverScreenTest, EntryEndsTheGame) {
  LoseAGame();
  EXPECT_EQ(game.IsGameInProgress(), 0);
  EXPECT_EQ(game.worlds.Count(), 0);
  EXPECT_EQ(game.currentWorld, nullptr);
  EXPECT_TRUE(game.screenStack->IsEmpty());
}

// Either key: the first completes the message, the second leaves.
TEST_F(GameOverScreenTest, FirstKeyCompletesTheMessageTheSecondGoesToTheTitle) {
  for (u32 key : {(u32)kKeyAction, (u32)kKeySoftRight}) {
    SCOPED_TRACE(key);
    if (!started) LoseAGame();
    else {
      game.SetScreen(kScreenGameOver);
      ++game.frameCounter;
    }
    Ticks(6);
    ASSERT_FALSE(Over().text.IsComplete());
    Press(key);
    EXPECT_EQ(game.current, GameOverScreenOf(game));
    EXPECT_EQ(Over().allShown, 1);
    Ticks(2);
    EXPECT_FALSE(Over().text.IsComplete());  // shown whole, not typed on
    Press(key);
    EXPECT_EQ(game.current, TitleScreenOf(game));
    EXPECT_EQ(TitleScreenOf(game)->arg1, 0u);
    EXPECT_EQ(game.IsGameInProgress(), 0);
  }
}

TEST_F(GameOverScreenTest, OtherKeysAndTheFrameOfEntryDoNothing) {
  StartGame();
  game.SetScreen(kScreenGameOver);
  Press(kKeyAction);  // in the frame of entry
  EXPECT_EQ(Over().allShown, 0);
  for (u32 key : {(u32)kKeyBack, (u32)'1', (u32)kKeyUp, (u32)kKeyLeft, (u32)kKeySoftLeft, (u32)kKeyPound}) Press(key);
  EXPECT_EQ(Over().allShown, 0);
  EXPECT_EQ(game.current, GameOverScreenOf(game));
}

// Typed to its end, the message waits; a key then leaves at once.
TEST_F(GameOverScreenTest, TypedMessageWaitsAndOneKeyLeaves) {
  StartGame();
  game.SetScreen(kScreenGameOver);
  for (int i = 0; i < 1000 && !Over().allShown; ++i) game.Tick();
  EXPECT_TRUE(Over().text.IsComplete());
  // Every word of the message, in its order, only the line breaks moved.
  std::string typed = Over().text.typed.CStr(), given = GameOverScreen::kMessage;
  for (std::string* t : {&typed, &given}) {
    for (char& c : *t) c = c == '\r' ? ' ' : c;
    for (size_t at; (at = t->find("  ")) != std::string::npos;) t->erase(at, 1);
    while (!t->empty() && t->back() == ' ') t->pop_back();
  }
  EXPECT_EQ(typed, given);
  EXPECT_TRUE(golden::MatchesGolden("gameover", "message", *game.canvas));
  Press(kKeySoftRight);
  EXPECT_EQ(game.current, TitleScreenOf(game));
}

// The whole message stands inside the dark band over the pictures: no
// line of it starts below the band's foot, where the layout stops.
TEST_F(GameOverScreenTest, MessageFitsItsBand) {
  StartGame();
  String shown;
  Over().LayOutMessage(shown);
  Fonts& fonts = *game.fonts;
  i32 width = 0, lines = 0;
  fonts.MeasureWrapped(shown.CStr(), GameOverScreen::kTextRight - GameOverScreen::kTextLeft, &width, &lines);
  EXPECT_LE(width, GameOverScreen::kTextRight - GameOverScreen::kTextLeft);
  EXPECT_LE(GameOverScreen::kTextTop + (lines - 1) * (fonts.LineHeight() + fonts.lineGap), GameOverScreen::kTextBottom)
      << lines << " lines";
  i32 end = 0;
  fonts.DrawTextBox(GameOverScreen::kTextLeft, GameOverScreen::kTextTop, GameOverScreen::kTextRight,
                    GameOverScreen::kTextBottom, shown.CStr(), 0, 1, &end, nullptr);
  EXPECT_EQ(end, shown.Length());
}

TEST_F(GameOverScreenTest, LeaveTwiceIsSafe) {
  StartGame();
  game.SetScreen(kScreenGameOver);
  game.SetScreen(kScreenTitle);
  Over().Leave(0);
  game.SetScreen(kScreenGameOver);
}

}  // namespace
