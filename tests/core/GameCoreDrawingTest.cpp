/*
 * Checks what the game core draws and computes for its interface: digit codes swapped inside a
 * string, the progress box, soft keys with their popup menu, and framed boxes. The drawing tests
 * clear a test frame, call the game and read single pixels back, while one test compares a whole
 * frame with a stored picture. The table of distance scales and its sprite set are tested without
 * a game.
 */
#include <gtest/gtest.h>

#include "core/GameCoreDrawing.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "support/GoldenFrame.h"
#include "support/TextTestGame.h"

namespace {

class GameCoreDrawingTest : public ::testing::Test {
 protected:
  GameCore& game = t.game;
  TextTestGame t;
  // Palette index that the filled part of the progress bar must show.
  u8 Bar() const { return game.colours[8].index; }
};

TEST_F(GameCoreDrawingTest, AltDigitsChangeOnlyTheDigits) {
  String text("Gold: 120 coins");
  GameCore::UseAltDigitsA(text);
  // Form A turns digit d into code 14 + d, so '1' gives 15 and '0' gives 14. Form B below uses 160
  // + d, so '9' gives 169.
  EXPECT_EQ((u8)text.CharAt(6), 15);
  EXPECT_EQ((u8)text.CharAt(7), 16);
  EXPECT_EQ((u8)text.CharAt(8), 14);
  EXPECT_EQ(text.CharAt(0), 'G');
  EXPECT_EQ(text.CharAt(10), 'c');
  String other("x09");
  GameCore::UseAltDigitsB(other);
  EXPECT_EQ((u8)other.CharAt(1), 160);
  EXPECT_EQ((u8)other.CharAt(2), 169);
  EXPECT_EQ(other.CharAt(0), 'x');
}

TEST_F(GameCoreDrawingTest, ProgressBarFills) {
  t.ClearFrame(0);
  game.BeginProgress(4, "Loading", 0);
  const i32 barX = 30, barY = 126 + 5;
  game.AdvanceProgress(1);
  // One step of four fills 128 * 1 / 4 = 32, and the column at 32 is painted too: 33 columns, x 30
  // to 62, with x 63 left alone.
  EXPECT_EQ(t.CountNot(barX, barY, 140, 1, 0) >= 33, true);
  EXPECT_EQ(t.Pixel(barX + 32, barY), Bar());
  EXPECT_NE(t.Pixel(barX + 33, barY), Bar());
  // Ending fills the bar to its full 128 although only one step of four was made, and current then
  // stands at the maximum, 4.
  game.EndProgress();
  EXPECT_EQ(game.progress.active, 0u);
  EXPECT_EQ(t.Pixel(barX + 128, barY), Bar());
  EXPECT_NE(t.Pixel(barX + 129, barY), Bar());
  // Inactive: nothing moves.
  game.AdvanceProgress(1);
  EXPECT_EQ(game.progress.current, 4);
}

TEST_F(GameCoreDrawingTest, ProgressStepsAddedLater) {
  game.progress.current = 20;
  game.progress.max = 100;
  // The new maximum is the steps done plus those added, 20 + 10 = 30. The done count is rescaled
  // to it, 20 * 30 / 100 = 6, so the bar stays a fifth full.
  game.AddProgressSteps(10);
  EXPECT_EQ(game.progress.max, 30);
  EXPECT_EQ(game.progress.current, 6);
  // A box without a maximum divides by nothing.
  game.progress.current = 0;
  game.progress.max = 0;
  game.AddProgressSteps(5);
  EXPECT_EQ(game.progress.max, 5);
  EXPECT_EQ(game.progress.current, 0);
}

TEST_F(GameCoreDrawingTest, SoftKeysAndTheirBackgrounds) {
  t.ClearFrame(0);
  game.DrawSoftKeyBar();
  // "aaaaa" is 30 wide: the right key's background starts at x 138.
  game.DrawSoftKey(game.colours[2].Value(), "aaaaa", kSoftKeyRight, 0, 1);
  const u8 right = game.softKeyRight->pixels[0];
  EXPECT_NE(t.Pixel(137, 206), right);
  EXPECT_EQ(t.Pixel(138, 206), right);
  EXPECT_EQ(t.Pixel(175, 206), right);
  // The text ends at the right edge: its last glyph column is x 174.
  EXPECT_EQ(t.Pixel(175, 210), right);
  EXPECT_NE(t.Pixel(174, 210), right);
  // A label wider than its image and a popup taller than the screen are
  // cut by the frame, never drawn from a negative size.
  std::string wide(60, 'W');
  game.DrawSoftKey(game.colours[2].Value(), wide.c_str(), kSoftKeyLeft, 0, 1);
  game.DrawSoftKey(game.colours[2].Value(), wide.c_str(), kSoftKeyCentre, 0, 1);
  const char* lines[20];
  for (const char*& line : lines) line = "a very long popup line indeed";
  // With a last argument of 0 the result is 14, the same 14 each line adds below: the popup's top
  // is 216 - 280 + 4 = -60, and 20 lines further down is 220.
  EXPECT_EQ(game.DrawSoftKeyMenu(game.colours[2].Value(), lines, 20, 0), 14);
  EXPECT_EQ(game.DrawSoftKeyMenu(game.colours[2].Value(), lines, 20), 216 - 14 * 20 + 4 + 14 * 20);
}

TEST_F(GameCoreDrawingTest, GoldenBoxesAndKeys) {
  t.ClearFrame(TextTestGame::Cube(0, 0, 1));
  game.DrawFramedBox(10, 10, 156, 60, 1);
  game.DrawFramedBox(10, 80, 156, 40, 0);
  game.BeginProgress(3, "Loading map", 1);
  // The box is never ended here, so the picture holds a bar at one step of three.
  game.AdvanceProgress(1);
  game.DrawSoftKeyBar();
  game.DrawSoftKey(game.colours[2].Value(), "Menu", kSoftKeyLeft, 0, 1);
  game.DrawSoftKey(game.colours[2].Value(), "Back", kSoftKeyRight, 0, 1);
  game.DrawSoftKey(game.colours[2].Value(), "Map", kSoftKeyCentre, 0, 1);
  const char* lines[] = {"5- give", "6- drop", "#- menu"};
  game.DrawSoftKeyMenu(game.colours[2].Value(), lines, 3);
  EXPECT_TRUE(golden::MatchesGolden("text", "gamecore_drawing", *game.canvas));
}

TEST(DistanceSpritesTest, ScalesOfTheDepths) {
  // As fractions the scales shrink with depth: 1, 2/3, 4/9, 2/7, 2/9. The height limit falls with
  // them.
  const i32 expected[5][3] = {{1, 1, 220}, {2, 3, 168}, {4, 9, 138}, {2, 7, 126}, {2, 9, 102}};
  for (int d = 0; d < 5; ++d) {
    EXPECT_EQ(kDistanceScales[d].num, expected[d][0]);
    EXPECT_EQ(kDistanceScales[d].den, expected[d][1]);
    EXPECT_EQ(kDistanceScales[d].heightLimit, expected[d][2]);
  }
  DistanceSprites set;
  // The set takes over the image: Free empties the slot, and the test deletes nothing itself.
  // Depths run from 0 to 4, so At(5) answers null.
  set.images[2] = new Image;
  EXPECT_EQ(set.At(2), set.images[2]);
  EXPECT_EQ(set.At(5), nullptr);
  set.Free();
  EXPECT_EQ(set.At(2), nullptr);
}

}  // namespace
