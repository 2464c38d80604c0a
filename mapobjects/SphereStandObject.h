#pragma once
#include "mapobjects/MapObject.h"

// A stand carrying a magic sphere (the cell's overlay) that restores
// spell points once per 25 hours.
// Kinds 146.
class SphereStandObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 24;

  SphereStandObject();
  i32 IsBlocking(MapArea* area) override;
};
