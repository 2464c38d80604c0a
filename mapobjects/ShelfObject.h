#pragma once
#include "mapobjects/MapObject.h"

// A shelf on a wall side holding its area's item pile, seen from the front
// and the side.
// Kinds 38, 40, 41.
class ShelfObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 4;

  ShelfObject();
  // Where the pile's items stand on the depth-1 picture, in 320-wide units.
  void SetItemPosition(i32 left, i32 right, i32 bottom);

  i32 itemLeft = 0;
  i32 itemRight = 0;
  i32 itemBottom = 0;
};
