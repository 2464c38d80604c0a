#pragma once
#include "mapobjects/CandleSprites.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/ViewPlacement.h"

// A candle on a wall with a flickering flame of three pictures, 9 ticks a
// cycle. It is drawn only by Animate: Draw records it.
// Kinds 85.
class Candle01Object : public MapObject {
 public:
  static constexpr i32 kClassCode = 20;
  static constexpr i32 kFlames = 3;
  static constexpr i32 kRightWallFace = 3;

  Candle01Object();
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;

  // The depth of the copy a face shows (a nearer one on some side walls),
  // recorded with the hot spot; 0 where the candle is not seen.
  static i32 RecordedDepth(i32 depth, i32 column, i32 face);
  // Where a copy of size w x h goes for the face at depth d.
  static ViewPlacement Place(const MapObjectRegistry& geometry, i32 depth, i32 column, i32 face, i32 w, i32 h);

  CandleSprites sprites;
};
