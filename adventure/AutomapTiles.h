#pragma once
#include "platform/Types.h"

class Map;

// The tiles of one automap form: {column, row, tile} triples as the
// canvas's tile-list blit reads them. The list is bounded: a tile past
// the capacity, or at a column or row a byte cannot hold, is dropped, so
// a large explored map loses its last tiles instead of writing past the
// list.
class AutomapTileList {
 public:
  static constexpr u32 kCapacity = 3333;

  void Clear() { count = 0; }
  // 1 when the tile was kept.
  u32 Add(i32 column, i32 row, i32 tile);

  u8 triples[kCapacity * 3] = {};
  u32 count = 0;
};

// The automap's tile numbers on the tile sheet.
enum AutomapTile : i32 {
  kAutomapUnexplored = 0,
  kAutomapDoorAcross = 11,  // a door with floor west and east of it
  kAutomapDoor = 12,
  kAutomapPartyNorth = 15,  // + the party's facing
  kAutomapSign = 31,        // + side: a sign on a house door
  kAutomapHiddenWall = 49,
  kAutomapFloor = 50,
};

// The rule that turns a map's explored cells into tiles; it draws
// nothing. The window is columns x rows cells from (left, top); a cell's
// tile goes to its place in the window. full 1: the full automap (floor
// under everything, nothing for unexplored cells); 0: the mini map
// (tile 0 for unexplored or missing cells, no floor). The map's registry
// gives each kind's symbol and class.
class AutomapTiles {
 public:
  static void Build(Map& map, i32 left, i32 top, i32 columns, i32 rows, u32 full, AutomapTileList& out);

 private:
  static void AddCellTiles(Map& map, i32 c, i32 r, i32 i, i32 j, u32 full, AutomapTileList& out);
  static void AddWallFaces(Map& map, i32 c, i32 r, i32 i, i32 j, AutomapTileList& out);
  static i32 SideSymbol(Map& map, i32 c, i32 r, i32 side);
  static u32 IsFloorCell(Map& map, i32 c, i32 r);
};
