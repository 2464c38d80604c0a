#pragma once
#include "mapobjects/ContainerPile.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/ViewPlacement.h"
#include "mapobjects/WallMountedSprites.h"

// A shelf on a wall side holding its area's item pile, seen from the front
// (with the first items of the pile on it) and the side.
// Kinds 38, 40, 41.
class ShelfObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 4;

  ShelfObject();
  ~ShelfObject() override;
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;
  i32 OnUse(MapArea* area, MapCell* cell, u32* redraw) override;
  // Where the pile's items stand on the depth-1 picture, in 320-wide units.
  void SetItemPosition(i32 left, i32 right, i32 bottom) { itemSpot.Set(left, right, bottom); }

  // Which picture a face shows at depth d and column c, and where a w x h
  // picture of it goes (Gk[d] = geometry.GetGeometry(k, d)).
  static PictureChoice ChoosePicture(i32 depth, i32 column, i32 face);
  static ViewPlacement Place(const MapObjectRegistry& geometry, const PictureChoice& choice, i32 depth, i32 column,
                             i32 w, i32 h);

  WallMountedSprites sprites;
  ContainerPile itemSpot;
};

// What the shelves, stands and statues do on use: open the area's pile on
// the character screen; nothing without an area or for a hidden one.
i32 OpenContainerOnUse(MapObject& owner, MapArea* area, u32* redraw);
