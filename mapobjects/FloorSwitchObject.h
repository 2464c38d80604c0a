#pragma once
#include "mapobjects/MapObject.h"

// A floor switch pressed by the party, a monster or a heavy item.
// Kinds 147.
class FloorSwitchObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 22;

  FloorSwitchObject();
};
