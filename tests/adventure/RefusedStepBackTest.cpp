// A step back that a monster behind the party refuses: the party stays,
// but its look back has seen the cells past the monster, and the mini map
// shows them at once, as a whole paint of the screen would.
#include <gtest/gtest.h>

#include <vector>

#include "adventure/AdventureScreen.h"
#include "core/Map.h"
#include "platform/Canvas.h"
#include "support/PlayDriver.h"

namespace {

// The mini map's 5 x 5 cells of 8 pixels, centred on the party.
constexpr i32 kTile = 8;
constexpr i32 kMiniMapCells = 5;

// The pixels of the mini map's square as the frame holds them, rows
// from the top.
std::vector<u8> MiniMapPixels(const Canvas& canvas, i32 firstRow = 0) {
  std::vector<u8> pixels;
  const i32 top = AdventureScreen::kMiniMapY + firstRow * kTile;
  const i32 bottom = AdventureScreen::kMiniMapY + kMiniMapCells * kTile;
  for (i32 y = top; y < bottom; ++y) {
    const u8* row = canvas.frameBuffer + y * Canvas::kWidth + AdventureScreen::kMiniMapX;
    pixels.insert(pixels.end(), row, row + AdventureScreen::kMiniMapSide);
  }
  return pixels;
}

// In the cellar, the two wolves' cell just behind the party facing north:
// the cells two behind have never been seen.
TEST(RefusedStepBack, TheMiniMapShowsTheCellsTheLookBackMarked) {
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  ASSERT_EQ(driver.Start(), 1);
  AdventureScreen& screen = *driver.Adventure();
  ASSERT_EQ(screen.ChangeMap("cellarwing", 0, 0, 0), 1u);
  Map& map = *screen.currentMap;
  map.partyX = 10;
  map.partyY = 3;
  screen.ComputeViewCells(0);
  driver.Repaint();
  driver.Ticks(2);
  ASSERT_NE(map.GetCell(10, 4)->monster[0], 0) << "the wolves stand behind the party";
  ASSERT_FALSE(map.IsExplored(10, 5));
  const Canvas& canvas = *driver.game.canvas;
  const std::vector<u8> bottomRowBefore = MiniMapPixels(canvas, kMiniMapCells - 1);

  ASSERT_EQ(driver.Keys("down"), 1);
  EXPECT_EQ(driver.PartyX(), 10);
  EXPECT_EQ(driver.PartyY(), 3);
  EXPECT_EQ(driver.Facing(), 0);
  EXPECT_TRUE(map.IsExplored(10, 5)) << "the look back saw past the wolves";
  EXPECT_TRUE(MiniMapPixels(canvas, kMiniMapCells - 1) != bottomRowBefore) << "the mini map's bottom row shows them";
  const std::vector<u8> shown = MiniMapPixels(canvas);
  driver.Repaint();
  EXPECT_TRUE(shown == MiniMapPixels(canvas)) << "the mini map as a whole paint draws it";
}

}  // namespace
