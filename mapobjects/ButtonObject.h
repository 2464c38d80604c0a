#pragma once
#include "mapobjects/MapObject.h"

// A button on a wall that toggles between off and on.
// Kinds 44.
class ButtonObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 3;

  ButtonObject();
};
