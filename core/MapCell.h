#pragma once
#include <cstddef>

#include "platform/Types.h"

// One cell of a map as the maps database describes it: 26 bytes, each an
// unsigned value, 0 meaning none. Sides are indexed by Facing (0 north,
// 1 west, 2 south, 3 east).
struct MapCell {
  static constexpr int kSize = 26;
  static constexpr int kSides = 4;

  u8 kind;         // the MapObjectKind that fills the cell
  u8 variant;      // its colour variant
  u8 option;       // its option byte
  u8 area;         // MapArea id of the main object
  u8 overlayKind;  // drawn with the main kind, sharing its area
  u8 overlayVariant;
  u8 overlayOption;
  u8 sideKind[kSides];  // the wall face on each side
  u8 sideArea[kSides];
  u8 decoration[kSides];
  u8 sideVariant[kSides];
  u8 monster[2];  // the second is used only while the first is taken
  u8 pile;        // the item pile lying in the cell

  void Clear() { *this = MapCell{}; }
  u8* Bytes() { return &kind; }
  const u8* Bytes() const { return &kind; }
};

static_assert(sizeof(MapCell) == MapCell::kSize, "a cell is 26 bytes");
static_assert(offsetof(MapCell, sideKind) == 7 && offsetof(MapCell, sideArea) == 11 &&
                  offsetof(MapCell, decoration) == 15 && offsetof(MapCell, sideVariant) == 19 &&
                  offsetof(MapCell, monster) == 23 && offsetof(MapCell, pile) == 25,
              "the bytes sit where the stored cells keep them");
