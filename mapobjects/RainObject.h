#pragma once
#include "mapobjects/MapObject.h"

// The weather overlay of a map: rain streaks over the view.
// Kinds 51.
class RainObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 10;

  RainObject();
};
