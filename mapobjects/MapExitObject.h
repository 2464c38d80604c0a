#pragma once
#include "mapobjects/MapObject.h"

// An invisible exit that acts when the party enters its cell: its area's
// text names the place (and, after '#', the question asked first; "no"
// steps the party back off the exit).
// Kinds 160.
class MapExitObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 38;

  MapExitObject();

  // It has no pictures: only the loading bookkeeping.
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  // The trip: no flash, no sound.
  i32 OnEnter(MapArea* area, MapCell* cell, u32* redraw) override;
};
