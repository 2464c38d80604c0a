#pragma once
#include "mapobjects/MapObject.h"

// A road surface on the floor of an outdoor cell, drawn in the first pass.
// Kinds 26, 27.
class RoadObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 8;

  RoadObject();
};
