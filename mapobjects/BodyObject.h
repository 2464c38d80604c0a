#pragma once
#include "mapobjects/MapObject.h"
#include "mapobjects/WallMountedPlacement.h"
#include "mapobjects/WallMountedSprites.h"

// A body lying in front of a wall: one picture, placed as a wall-mounted
// front face whatever face the view asks for.
// Kinds 12.
class BodyObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 5;

  BodyObject();
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;

  WallMountedStyle Style() const;

  WallMountedSprites sprites;
};
