#pragma once
#include "mapobjects/MapObject.h"

// A stand free in a cell, holding its area's item pile.
// Kinds 145.
class StandObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 2;

  StandObject();
  i32 IsBlocking(MapArea* area) override;
  // Where the pile's items stand on the depth-1 picture, in 320-wide units.
  void SetItemPosition(i32 left, i32 right, i32 bottom);

  i32 itemLeft = 0;
  i32 itemRight = 0;
  i32 itemBottom = 0;
};
