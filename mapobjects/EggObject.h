#pragma once
#include "mapobjects/MapObject.h"

// A spider egg that breaks when hit.
// Kinds 149, 155.
class EggObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 25;

  EggObject();
};
