#pragma once
#include "mapobjects/MapObject.h"

// A window on a wall side; with option 1 it has night pictures.
// Kinds 8, 9, 10, 58.
class WindowObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 18;

  WindowObject();
};
