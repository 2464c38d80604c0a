#pragma once
#include "mapobjects/MapObject.h"

// A switch hidden in a wall, shown through its wall kind's decoration;
// its state is copied to the area named in its text.
// Kinds 150.
class SecretSwitchObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 31;

  SecretSwitchObject();
};
