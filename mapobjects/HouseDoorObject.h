#pragma once
#include "mapobjects/MapObject.h"

// The door of a building in a town: a house whose people talk, an inn or a
// shop, as its area's state says; also the prisoner kind.
// Kinds 1, 2, 3, 11, 57, 125.
class HouseDoorObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 13;
  // The prisoner kind's own code, which the registry gives it.
  static constexpr i32 kPrisonerClassCode = 39;

  HouseDoorObject();
};
