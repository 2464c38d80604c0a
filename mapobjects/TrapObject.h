#pragma once
#include "mapobjects/MapObject.h"

// A floor trap whose blades hurt the party that enters its cell.
// Kinds 137.
class TrapObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 32;

  TrapObject();
};
