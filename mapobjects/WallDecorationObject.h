#pragma once
#include "mapobjects/MapObject.h"

// A picture on a wall side: parchment, relief, web, tapestry, drain,
// painting.
// Kinds 13, 14, 24, 68, 70, 139, 140, 142, 151, 152.
class WallDecorationObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 5;

  WallDecorationObject();
};
