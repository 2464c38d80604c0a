#include "adventure/AutomapTiles.h"

#include "core/Map.h"
#include "mapobjects/HouseDoorObject.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/WallObject.h"

namespace {

// The steps to the neighbour on each side (north, west, south, east).
constexpr i32 kSideDx[4] = {0, -1, 0, 1};
constexpr i32 kSideDy[4] = {-1, 0, 1, 0};

// The door symbol, which the rule turns into one of two door tiles.
constexpr i32 kDoorSymbol = 11;

// The decoration kinds that are signs.
u32 IsSignDecoration(i32 kind) { return kind == 15 || kind == 16 || kind == 23 || kind == 59; }

MapObject* Kind(Map& map, i32 kind) { return map.registry ? map.registry->GetKind(kind) : nullptr; }

}  // namespace

u32 AutomapTileList::Add(i32 column, i32 row, i32 tile) {
  if (count >= kCapacity || column < 0 || row < 0 || column > 255 || row > 255 || tile < 0 || tile > 255) return 0;
  u8* at = triples + count * 3;
  at[0] = (u8)column;
  at[1] = (u8)row;
  at[2] = (u8)tile;
  ++count;
  return 1;
}

void AutomapTiles::Build(Map& map, i32 left, i32 top, i32 columns, i32 rows, u32 full, AutomapTileList& out) {
  out.Clear();
  for (i32 j = 0; j < rows; ++j)
    for (i32 i = 0; i < columns; ++i) AddCellTiles(map, left + i, top + j, i, j, full, out);
}

void AutomapTiles::AddCellTiles(Map& map, i32 c, i32 r, i32 i, i32 j, u32 full, AutomapTileList& out) {
  MapCell* cell = map.GetCell(c, r);
  const u32 isParty = c == map.partyX && r == map.partyY;
  if (!cell || !map.IsExplored(c, r)) {
    if (!full) out.Add(i, j, kAutomapUnexplored);
  } else if (MapObject* object = Kind(map, cell->kind); !object) {
    // An empty cell, or a kind the registry does not hold: floor.
    if (full) out.Add(i, j, kAutomapFloor);
  } else {
    const i32 symbol = object->automapSymbol;
    const u32 isWall = object->classCode == WallObject::kClassCode;
    MapArea* area = cell->area ? map.FindArea(cell->area) : nullptr;
    if (full) out.Add(i, j, kAutomapFloor);
    if (symbol == kDoorSymbol) {
      const u32 across = IsFloorCell(map, c - 1, r) && IsFloorCell(map, c + 1, r);
      out.Add(i, j, across ? kAutomapDoorAcross : kAutomapDoor);
    } else if (symbol && isWall && area && !area->IsVisible()) {
      // A hidden wall block shows as such, without its faces.
      out.Add(i, j, kAutomapHiddenWall);
    } else {
      if (symbol) out.Add(i, j, symbol);
      if (isWall) AddWallFaces(map, c, r, i, j, out);
    }
  }
  if (isParty) out.Add(i, j, kAutomapPartyNorth + (map.facing & 3));
}

void AutomapTiles::AddWallFaces(Map& map, i32 c, i32 r, i32 i, i32 j, AutomapTileList& out) {
  for (i32 side = 0; side < 4; ++side) {
    if (!map.IsExplored(c + kSideDx[side], r + kSideDy[side])) continue;
    const i32 symbol = SideSymbol(map, c, r, side);
    if (symbol) out.Add(i, j, symbol + side);
  }
}

i32 AutomapTiles::SideSymbol(Map& map, i32 c, i32 r, i32 side) {
  const MapCell* cell = map.GetCell(c, r);
  // A side without a kind, or of a kind the registry lacks, has no face.
  MapObject* object = cell && cell->sideKind[side] ? Kind(map, cell->sideKind[side]) : nullptr;
  if (!object) return 0;
  if (object->classCode == HouseDoorObject::kClassCode && IsSignDecoration(cell->decoration[side]))
    return kAutomapSign;
  return object->automapSymbol;
}

u32 AutomapTiles::IsFloorCell(Map& map, i32 c, i32 r) {
  const MapCell* cell = map.GetCell(c, r);
  return cell && cell->kind == map.defaultKinds[Map::kFloorKind].kind;
}
