#pragma once
#include "mapobjects/MapObject.h"

// A shop sign hanging from a wall.
// Kinds 15, 16, 23, 59.
class SignObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 6;

  SignObject();
};
