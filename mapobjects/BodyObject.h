#pragma once
#include "mapobjects/MapObject.h"

// A body lying in front of a wall.
// Kinds 12.
class BodyObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 5;

  BodyObject();
};
