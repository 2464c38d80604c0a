#pragma once
#include "mapobjects/MapObject.h"
#include "mapobjects/WallMountedPlacement.h"
#include "mapobjects/WallMountedSprites.h"

// A window on a wall side; with option 1 it has night pictures, lit from
// inside, which it takes whenever it is loaded at night.
// Kinds 8, 9, 10, 58.
class WindowObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 18;
  // With option 1 the three night pictures follow the three day ones.
  static constexpr i32 kNightImageOffset = 3;

  WindowObject();
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;

  // The first of the three pictures to load: the day ones, or the night
  // ones of a window with option 1 loaded at night.
  i32 FirstImageFor(u32 night) const;
  // How a window differs from the house door's wall-mounted rule.
  WallMountedStyle Style() const;

  WallMountedSprites sprites;
};
