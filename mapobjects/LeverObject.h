#pragma once
#include "mapobjects/MapObject.h"

// A wall lever that the party toggles with use.
// Kinds 45, 46, 86.
class LeverObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 3;

  LeverObject();
  // The lever stands at the far edge of its side wall.
  void SetFarEdge() { farEdge = 1; }

  u32 farEdge = 0;
};
