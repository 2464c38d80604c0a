#pragma once
#include "mapobjects/MapObject.h"

// An opening in a wall that shoots a fireball when a script runs it.
// Kinds 124.
class WallTrapObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 26;

  WallTrapObject();
};
