#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/ViewPlacement.h"

// A barrel, vase or junk standing against a wall side; barrels and vases
// are containers, junk is scenery.
// Kinds 60, 61, 71, 72, 127.
class BarrelObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 21;
  // The face of the right-hand wall of the party's own column.
  static constexpr i32 kFaceOwnRightWall = 3;

  BarrelObject();
  ~BarrelObject() override;
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void InitArea(MapArea* area) override;
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;
  i32 OnUse(MapArea* area, MapCell* cell, u32* redraw) override;
  // The state a new placement gets when the kind holds treasure.
  void SetInitialState(u32 state) { initialState = state; }

  // Which copy (depth - 1 of the set; -1 for none) a face shows at depth d
  // and column c, and where a w x h picture of it goes.
  static i32 ChooseCopy(i32 depth, i32 column, i32 face);
  static ViewPlacement Place(const MapObjectRegistry& geometry, i32 depth, i32 column, i32 face, i32 w, i32 h);

  DistanceSprites sprites;
  u32 initialState = 0;
};
