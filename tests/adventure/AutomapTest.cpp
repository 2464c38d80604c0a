// The automap's tile rule on a small map, its bound, the full map's
// border pieces, and the overlay's keys.
#include <gtest/gtest.h>

#include <vector>

#include "adventure/AutomapTiles.h"
#include "mapobjects/HouseDoorObject.h"
#include "mapobjects/WallObject.h"
#include "platform/GameKey.h"
#include "ViewTestGame.h"

namespace {

struct Tile {
  int column, row, tile;
  bool operator==(const Tile& o) const { return column == o.column && row == o.row && tile == o.tile; }
};

std::vector<Tile> Tiles(const AutomapTileList& list) {
  std::vector<Tile> tiles;
  for (u32 i = 0; i < list.count; ++i)
    tiles.push_back({list.triples[i * 3], list.triples[i * 3 + 1], list.triples[i * 3 + 2]});
  return tiles;
}

// Kinds of the fixture: a wall block (symbol 43), a door (11), a house
// door used on wall sides (19), a side kind the registry lacks (99).
constexpr i32 kWall = 40, kDoor = 41, kHouseDoor = 42, kMissingKind = 99;

class AutomapFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    view.AddKind(kWall, WallObject::kClassCode)->automapSymbol = 43;
    view.AddKind(kDoor)->automapSymbol = 11;
    view.AddKind(kHouseDoor, HouseDoorObject::kClassCode)->automapSymbol = 19;
    view.MakeMap(5, 3, 1, 0, 2);
    view.map.registry = view.game.registry;
    for (i32 y = 0; y < 3; ++y)
      for (i32 x = 0; x < 5; ++x) view.map.explored[y * view.map.exploredRowBytes + x / 8] |= view.map.bitMask[x % 8];
  }
  MapCell& Cell(i32 x, i32 y) { return view.map.cells[y * 5 + x]; }
  std::vector<Tile> Full(i32 x, i32 y) {
    AutomapTileList list;
    AutomapTiles::Build(view.map, x, y, 1, 1, 1, list);
    return Tiles(list);
  }
  ViewTestGame view;
};

}  // namespace

TEST_F(AutomapFixture, EachCellGivesTheTilesOfItsRule) {
  // Row 1: floor | door between floors | floor | door against a wall | wall
  Cell(1, 1).kind = kDoor;
  Cell(3, 1).kind = kDoor;
  Cell(4, 1).kind = kWall;
  // Row 0: a wall with a house door south (a sign on it), one west with a
  // house door and a side of a missing kind; a hidden wall block.
  Cell(0, 0).kind = kWall;
  Cell(0, 0).sideKind[2] = kHouseDoor;
  Cell(0, 0).decoration[2] = 15;
  Cell(1, 0).kind = kWall;
  Cell(1, 0).sideKind[1] = kHouseDoor;
  Cell(1, 0).sideKind[2] = kMissingKind;
  Cell(2, 0).kind = kWall;
  Cell(2, 0).area = 1;
  Cell(2, 0).sideKind[2] = kHouseDoor;
  view.Area(1).flags = 0;  // hidden
  struct Case {
    const char* what;
    i32 x, y;
    std::vector<Tile> tiles;
  };
  const Case cases[] = {
      {"explored floor", 2, 1, {{0, 0, 50}}},
      {"door with floor west and east", 1, 1, {{0, 0, 50}, {0, 0, 11}}},
      {"door beside a wall", 3, 1, {{0, 0, 50}, {0, 0, 12}}},
      {"sign on a house door's side", 0, 0, {{0, 0, 50}, {0, 0, 43}, {0, 0, 33}}},
      {"house door west, a missing side kind none", 1, 0, {{0, 0, 50}, {0, 0, 43}, {0, 0, 20}}},
      {"hidden wall block without its faces", 2, 0, {{0, 0, 50}, {0, 0, 49}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Full(c.x, c.y), c.tiles) << c.what;

  // The party's cell gets its arrow last, turning with the facing; the
  // mini map leaves floor out and marks a cell never visited (or off the
  // map) as tile 0.
  for (i32 facing = 0; facing < 4; ++facing) {
    view.map.facing = facing;
    EXPECT_EQ(Full(0, 2), (std::vector<Tile>{{0, 0, 50}, {0, 0, 15 + facing}})) << facing;
  }
  view.map.explored[2 * view.map.exploredRowBytes] &= view.map.bitClear[1];
  AutomapTileList mini;
  AutomapTiles::Build(view.map, -1, 2, 3, 1, 0, mini);
  EXPECT_EQ(Tiles(mini), (std::vector<Tile>{{0, 0, 0}, {1, 0, 15 + 3}, {2, 0, 0}}));
}

TEST(AutomapTileList, DropsTilesPastItsCapacityAndOutsideAByte) {
  AutomapTileList list;
  for (u32 i = 0; i < AutomapTileList::kCapacity; ++i) ASSERT_EQ(list.Add((i32)(i % 200), (i32)(i / 200), 50), 1u);
  EXPECT_EQ(list.Add(0, 0, 50), 0u);
  EXPECT_EQ(list.count, AutomapTileList::kCapacity);
  list.Clear();
  EXPECT_EQ(list.Add(256, 0, 50) + list.Add(0, -1, 50), 0u);
}

TEST_F(AutomapFixture, AWideExploredMapFillsTheListAndNoFurther) {
  ViewTestGame big;
  big.AddKind(kWall, WallObject::kClassCode)->automapSymbol = 43;
  Map& map = big.MakeMap(200, 200, 0, 0, 0);
  map.registry = big.game.registry;
  for (i32 i = 0; i < 200 * 200; ++i) map.cells[i].kind = kWall;
  for (u32 i = 0; i < map.ExploredSize(); ++i) map.explored[i] = 0xff;
  AutomapTileList list;
  AutomapTiles::Build(map, 0, 0, 200, 200, 1, list);
  EXPECT_EQ(list.count, AutomapTileList::kCapacity);
}

TEST(AutomapFrame, ThePiecesTileTheBorderOfTheFullMap) {
  AdventureScreen::AutomapFramePiece pieces[AdventureScreen::kMaxAutomapFramePieces];
  const i32 n = AdventureScreen::LayOutAutomapFrame(176, 204, pieces, AdventureScreen::kMaxAutomapFramePieces);
  struct P {
    i32 srcX, srcY, w, h, x, y;
  };
  const P expected[] = {
      {0, 0, 40, 60, 0, 0},      {40, 0, 85, 60, 40, 0},     {50, 0, 11, 60, 125, 0},
      {110, 0, 50, 60, 126, 0},  {0, 60, 40, 80, 0, 60},     {120, 60, 40, 80, 136, 60},
      {0, 60, 40, 14, 0, 140},   {120, 60, 40, 14, 136, 140}, {0, 110, 40, 50, 0, 154},
      {40, 110, 85, 50, 40, 154}, {40, 110, 11, 50, 125, 154}, {110, 110, 50, 50, 126, 154},
  };
  ASSERT_EQ(n, (i32)(sizeof expected / sizeof expected[0]));
  for (i32 i = 0; i < n; ++i) {
    const P& e = expected[i];
    const AdventureScreen::AutomapFramePiece& p = pieces[i];
    EXPECT_TRUE(p.srcX == e.srcX && p.srcY == e.srcY && p.w == e.w && p.h == e.h && p.x == e.x && p.y == e.y) << i;
    // Every piece is cut from inside a 160 x 160 frame.
    EXPECT_LE(p.srcX + p.w, 160);
    EXPECT_LE(p.srcY + p.h, 160);
  }
}

TEST_F(AutomapFixture, StarOpensOnlyWhenNothingIsPendingAndTheKeysScrollAndClose) {
  AdventureScreen& screen = *view.adventure;
  view.map.partyX = 2;
  view.map.partyY = 1;
  screen.busyCounter = 1;
  screen.ToggleAutomap();
  EXPECT_EQ(screen.overlay, (u32)AdventureScreen::kOverlayNone) << "refused while an animation runs";
  screen.busyCounter = 0;
  screen.monstersTurnPending = 1;
  screen.ToggleAutomap();
  EXPECT_EQ(screen.overlay, (u32)AdventureScreen::kOverlayNone) << "refused while the monsters' turn waits";
  screen.monstersTurnPending = 0;

  screen.ToggleAutomap();
  ASSERT_EQ(screen.overlay, (u32)AdventureScreen::kOverlayAutomap);
  const u32 fullTiles = screen.fullMapTiles.count;
  EXPECT_GT(fullTiles, 15u);
  EXPECT_EQ(screen.automapScrollX, (2 - 9) * 8);
  // A paint of the view while the map is open rebuilds the map and leaves
  // the mini map's list apart.
  screen.RedrawView();
  EXPECT_EQ(screen.fullMapTiles.count, fullTiles);
  screen.AutomapOnKey(kKeyRight);
  screen.AutomapOnKey(kKeyDown);
  screen.AutomapOnKey(kKeyDown);
  EXPECT_EQ(screen.automapCentreX, 3);
  EXPECT_EQ(screen.automapCentreY, 3);
  EXPECT_EQ(screen.automapScrollY, (3 - 9) * 8);
  screen.AutomapOnKey(kKeyAction);
  EXPECT_EQ(screen.automapCentreX, 2);
  EXPECT_EQ(screen.automapScrollY, (1 - 9) * 8);
  screen.AutomapOnKey(kKeyStar);
  EXPECT_EQ(screen.overlay, (u32)AdventureScreen::kOverlayNone);
}

TEST_F(AutomapFixture, AMapThatForbidsMappingBuildsNoTiles) {
  AdventureScreen& screen = *view.adventure;
  view.map.defaultKinds[Map::kNoMapping].kind = 1;
  screen.OpenAutomap();
  EXPECT_EQ(screen.fullMapTiles.count, 0u);
  screen.DrawAutomap(68, 154, 0, 1, 1);
  EXPECT_EQ(screen.miniMapTiles.count, 0u);
}
