// A step back that a monster behind the party refuses: the party stays,
// but its look back has seen the cells past the monster, and the mini map
// shows them at once, as a whole paint of the screen would.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "content/MonsterInstance.h"
#include "core/Map.h"
#include "core/MapCell.h"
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

// A cell of the explored bitmap marked as seen on an earlier visit.
void SeenBefore(Map& map, i32 x, i32 y) {
  map.explored[map.exploredRowBytes * y + x / 8] |= map.bitMask[x % 8];
}

// A wolf of the cellar wolves' kind put where none stands.
void AWolfAt(Map& map, i32 x, i32 y) {
  constexpr u8 kWolfKind = 14;
  auto* wolf = new MonsterInstance;
  wolf->id = (u8)(map.monsters.Count() + 1);
  wolf->kind = kWolfKind;
  wolf->level = 1;
  map.monsters.Push(wolf);
  map.FitMonsterHp(wolf, 0);
  map.PlaceMonster(wolf, x, y);
}

struct RefusedPlace {
  const char* name;
  const char* map;
  i32 x, y;  // the party, facing north: the monster stands south of it
  // Sets what stands behind and what was seen before the step.
  void (*setUp)(Map& map);
};

void PrintTo(const RefusedPlace& place, std::ostream* out) { *out << '"' << place.name << '"'; }

// The cells the look back marks are those two behind the party; the
// explored bitmap keeps a map's row in whole bytes, so where they lie in
// it (the map's last byte, a byte with cells seen before) is part of what
// is told.
const RefusedPlace kRefusedPlaces[] = {
    // In the cellar, the two wolves' cell just behind the party: the cells
    // two behind have never been seen.
    {"the cellar's wolves", "dungeon01", 10, 3, nullptr},
    // The forest's bottom row, cells 8 to 12, is the bitmap's last byte.
    {"the forest's last byte, none of it seen", "forest01", 9, 5, [](Map& map) { AWolfAt(map, 9, 6); }},
    {"the forest's last byte, a cell of it seen", "forest01", 9, 5,
     [](Map& map) {
       AWolfAt(map, 9, 6);
       SeenBefore(map, 12, 7);
     }},
    // The cellar's bitmap is 39 bytes, its bottom row the last three,
    // past the last whole four of them; a monster of its own stands above
    // the row, whose cells 8 to 15 share a byte.
    {"the cellar's last row beside a cell seen", "dungeon01", 10, 10, [](Map& map) { SeenBefore(map, 15, 12); }},
};

class RefusedStepBack : public ::testing::TestWithParam<RefusedPlace> {};

TEST_P(RefusedStepBack, TheMiniMapShowsTheCellsTheLookBackMarked) {
  const RefusedPlace& place = GetParam();
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  ASSERT_EQ(driver.Start(), 1);
  AdventureScreen& screen = *driver.Adventure();
  ASSERT_EQ(screen.TravelToMapPosition("Varnok", place.map, place.x, place.y), 1u);
  Map& map = *screen.currentMap;
  // The arrival looked around in the facing it came with: nothing is seen
  // but what the party sees facing north, and what the place sets.
  map.AllocExplored();
  if (place.setUp) place.setUp(map);
  screen.ComputeViewCells(0);
  driver.Repaint();
  driver.Ticks(2);
  ASSERT_NE(map.GetCell(place.x, place.y + 1)->monster[0], 0) << "a monster stands behind the party";
  for (i32 x = place.x - 1; x <= place.x + 1; ++x) ASSERT_FALSE(map.IsExplored(x, place.y + 2)) << x;
  const Canvas& canvas = *driver.game.canvas;
  const std::vector<u8> bottomRowBefore = MiniMapPixels(canvas, kMiniMapCells - 1);

  ASSERT_EQ(driver.Keys("down"), 1);
  EXPECT_EQ(driver.PartyX(), place.x);
  EXPECT_EQ(driver.PartyY(), place.y);
  EXPECT_EQ(driver.Facing(), 0);
  for (i32 x = place.x - 1; x <= place.x + 1; ++x)
    EXPECT_TRUE(map.IsExplored(x, place.y + 2)) << "the look back saw past the monster at " << x;
  EXPECT_TRUE(MiniMapPixels(canvas, kMiniMapCells - 1) != bottomRowBefore) << "the mini map's bottom row shows them";
  const std::vector<u8> shown = MiniMapPixels(canvas);
  driver.Repaint();
  EXPECT_TRUE(shown == MiniMapPixels(canvas)) << "the mini map as a whole paint draws it";
}

INSTANTIATE_TEST_SUITE_P(Places, RefusedStepBack, ::testing::ValuesIn(kRefusedPlaces));

}  // namespace
