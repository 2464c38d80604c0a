#pragma once
#include "mapobjects/MapObject.h"

// An invisible exit that acts when the party enters its cell.
// Kinds 160.
class MapExitObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 38;

  MapExitObject();
};
