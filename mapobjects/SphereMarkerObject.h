#pragma once
#include "mapobjects/MapObject.h"

// A magic sphere, drawn by the stand it lies on.
// Kinds 148, 156, 157.
class SphereMarkerObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 34;

  SphereMarkerObject();
};
