#pragma once
#include "mapobjects/MapObject.h"

// The walls of a map: solid wall cells and wall sides, some carrying the
// decoration through which a secret switch shows.
// Kinds 6, 7, 48, 49, 50, 162, 166.
class WallObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 11;

  WallObject();
  i32 IsBlocking(MapArea* area) override;
  void SetDecorationImage(i32 id) { decorationImageId = id; }
  // Ten values x1, y1 .. x5, y5 in 320-wide units: the switch's offset on
  // the front face at depths 1..5.
  void SetDecorationGeometry(i32 x1, i32 y1, i32 x2, i32 y2, i32 x3, i32 y3, i32 x4, i32 y4, i32 x5, i32 y5);

  i32 decorationImageId = 0;  // 0: no switch decoration
  i32 decorationX[5] = {};
  i32 decorationY[5] = {};
};
