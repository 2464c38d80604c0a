#pragma once
#include "mapobjects/MapObject.h"

// A hole in the floor (or, with option bit 2, the ceiling) that the party
// falls through; it may open periodically and carry a cover.
// Kinds 28, 30, 143, 144.
class HoleObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 23;

  HoleObject();
  // The cover picture and its x offsets at depths 1..4 in 320-wide units.
  void SetCover(i32 imageId, i32 x1, i32 x2, i32 x3, i32 x4);

  i32 coverImageId = 0;  // 0: no cover
  i32 coverX[4] = {};
};
