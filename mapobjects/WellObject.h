#pragma once
#include "mapobjects/MapObject.h"

// A well whose water has one of six effects, once per 25 hours.
// Kinds 136.
class WellObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 29;

  WellObject();
};
