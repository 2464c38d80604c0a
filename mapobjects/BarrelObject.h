#pragma once
#include "mapobjects/MapObject.h"

// A barrel, vase or junk on a wall side; barrels and vases are containers.
// Kinds 60, 61, 71, 72, 127.
class BarrelObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 21;

  BarrelObject();
  // The state a new placement gets when the kind holds treasure.
  void SetInitialState(u32 state) { initialState = state; }

  u32 initialState = 0;
};
