#pragma once
#include "mapobjects/MapObject.h"
#include "mapobjects/StandingContainer.h"

// A statue standing free in a cell, holding its area's item pile.
// Kinds 133.
class StatueObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 2;

  StatueObject();
  ~StatueObject() override;
  void LoadImages(RemapSet* shade, RemapSet* second) override { standing.Load(*this, shade); }
  void UnloadImages() override { standing.Free(*this); }
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 IsBlocking(MapArea* area) override;
  i32 OnUse(MapArea* area, MapCell* cell, u32* redraw) override;
  // Where the pile's items stand on the depth-1 picture, in 320-wide units.
  void SetItemPosition(i32 left, i32 right, i32 bottom) { standing.itemSpot.Set(left, right, bottom); }

  StandingContainer standing;
};
