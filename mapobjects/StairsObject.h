#pragma once
#include "mapobjects/MapObject.h"

// Stairs, a ladder or an exit hole that the party climbs to a named area.
// Kinds 42, 43, 123, 159.
class StairsObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 37;

  // inCell 1 for stairs and ladders standing in their cell, 0 for an
  // opening in a wall side.
  explicit StairsObject(u32 inCell);
  void SetDirection(u32 value) { direction = value; }

  u32 inCell;
  u32 direction = 0;  // 1 up, 2 down, 0 none
};
