#pragma once
#include "mapobjects/MapObject.h"
#include "mapobjects/ViewPlacement.h"
#include "mapobjects/WallMountedSprites.h"

// A roof over a house wall: an overlay kind of the wall's cell, drawn over
// the top of its faces. Kinds 4, 161.
class RoofObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 7;

  RoofObject();
  // Front (shading as is), side (shaded one step further) and far side.
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;

  // The roof's own placement: which picture a face shows, and where the
  // picture of size w x h goes (mirrored on the centre line by parity).
  static PictureChoice ChoosePicture(i32 depth, i32 column, i32 face);
  static ViewPlacement Place(const MapObjectRegistry& geometry, i32 depth, i32 column, i32 face, i32 parity,
                             i32 w, i32 h);

  WallMountedSprites sprites;
};
