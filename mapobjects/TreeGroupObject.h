#pragma once
#include "mapobjects/MapObject.h"

// Up to eight trees in a cell, chosen by the cell's option bits.
// Kinds 115, 116, 117, 118.
class TreeGroupObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 12;

  TreeGroupObject();
};
