#pragma once
#include "mapobjects/ContainerPile.h"
#include "mapobjects/MapObject.h"
#include "core/DistanceSprites.h"

// A shelf on a wall side seen only from the front, with the first items of
// its area's pile on it.
// Kinds 39.
class Shelf02Object : public MapObject {
 public:
  static constexpr i32 kClassCode = 4;

  Shelf02Object();
  ~Shelf02Object() override;
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 OnUse(MapArea* area, MapCell* cell, u32* redraw) override;
  // Where the pile's items stand on the depth-1 picture, in 320-wide units.
  void SetItemPosition(i32 left, i32 right, i32 bottom) { itemSpot.Set(left, right, bottom); }

  DistanceSprites front;
  ContainerPile itemSpot;
};
