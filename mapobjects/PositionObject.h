#pragma once
#include "mapobjects/MapObject.h"

// An invisible marker whose area scripts use for state and time.
// Kinds 56.
class PositionObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 19;

  PositionObject();
};
