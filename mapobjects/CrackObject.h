#pragma once
#include "mapobjects/MapObject.h"

// A crack in a wall: a hit on it removes the cell's wall.
// Kinds 67, 120.
class CrackObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 35;

  CrackObject();
};
