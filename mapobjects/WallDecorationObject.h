#pragma once
#include "mapobjects/MapObject.h"
#include "mapobjects/WallMountedPlacement.h"
#include "mapobjects/WallMountedSprites.h"

// A picture on a wall side: pergamen, reliefs, webs, tapestry, drain,
// painting. With option 1 (the webs) it is seen on side walls only.
// Kinds 13, 14, 24, 68, 70, 139, 140, 142, 151, 152.
class WallDecorationObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 5;

  WallDecorationObject();
  // Front, side and far side shaded one step further; with option 1 only a
  // side set, from the kind's image itself.
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;

  // How a decoration differs from the house door's wall-mounted rule.
  WallMountedStyle Style() const;

  WallMountedSprites sprites;

 private:
  bool SidesOnly() const { return options == 1; }
};
