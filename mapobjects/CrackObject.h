#pragma once
#include "mapobjects/MapObject.h"
#include "mapobjects/WallMountedPlacement.h"
#include "mapobjects/WallMountedSprites.h"

// A crack in a wall: a melee hit on it hides the cell's main area, which
// takes the wall away.
// Kinds 67, 120.
class CrackObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 35;

  CrackObject();
  ~CrackObject() override;

  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 OnHit(MapArea* area, MapCell* cell, u32* redraw) override;

  // How a crack differs from the house door's wall-mounted rule.
  WallMountedStyle Style() const;

  WallMountedSprites sprites;
};
