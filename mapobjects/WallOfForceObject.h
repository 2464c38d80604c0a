#pragma once
#include "mapobjects/MapObject.h"

// A curtain of sparks that pushes the party back while it is on.
// Kinds 158.
class WallOfForceObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 36;

  WallOfForceObject();
  void SetSecondImage(i32 id) { secondImageId = id; }

  i32 secondImageId = 0;  // the spark picture, 0: none
};
