#pragma once
#include "mapobjects/MapObject.h"

// A spider web that blocks the cell until it is torn.
// Kinds 69.
class WebObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 30;

  WebObject();
  i32 IsBlocking(MapArea* area) override;
};
