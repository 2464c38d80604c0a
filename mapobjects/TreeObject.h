#pragma once
#include "mapobjects/MapObject.h"

// A single tree in a cell.
// Kinds 33, 34, 37, 106.
class TreeObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 9;

  TreeObject();
  i32 IsBlocking(MapArea* area) override;
};
