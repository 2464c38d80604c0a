#pragma once
#include "mapobjects/MapObject.h"

// A shelf on a wall side seen only from the front.
// Kinds 39.
class Shelf02Object : public MapObject {
 public:
  static constexpr i32 kClassCode = 4;

  Shelf02Object();
  // Where the pile's items stand on the depth-1 picture, in 320-wide units.
  void SetItemPosition(i32 left, i32 right, i32 bottom);

  i32 itemLeft = 0;
  i32 itemRight = 0;
  i32 itemBottom = 0;
};
