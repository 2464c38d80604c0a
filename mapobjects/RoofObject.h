#pragma once
#include "mapobjects/MapObject.h"

// A roof drawn above a house's wall as a cell's overlay.
// Kinds 4, 161.
class RoofObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 7;

  RoofObject();
};
