#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"

// Scenery standing on the floor of a cell: rocks, columns, pools, plants,
// trees, tables. Some block the way; the magic stone raises a level once.
// Kinds 5, 29, 32, 35, 36, 62, 63, 64, 65, 66, 73, 74, 75, 76, 77, 78, 80, 81, 82, 83, 84, 88, 89, 90, 91, 92, 93, 96, 97, 98, 99, 100, 101, 102, 103, 104, 107, 108, 109, 110, 111, 112, 113, 114, 121, 122, 126, 128, 129, 130, 131, 132, 134, 135, 141.
class SceneryObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 2;

  SceneryObject();
  i32 IsBlocking(MapArea* area) override;
  // Turns an ornament into an obstacle that is used and bumped, and that
  // hides its cell's item pile.
  void MakeSolid() override;
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  // Stands on the floor; a tall one behind something animated is drawn by
  // its hot spot each tick.
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;
  i32 OnUse(MapArea* area, MapCell* cell, u32* redraw) override;
  ~SceneryObject() override;

  // The magic stone's option bit: it raises a member one level, once.
  static constexpr u32 kOptionMagicStone = 32;

  DistanceSprites sprites;
};
