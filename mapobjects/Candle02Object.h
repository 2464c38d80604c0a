#pragma once
#include "mapobjects/CandleSprites.h"
#include "mapobjects/MapObject.h"

// A candle hanging from the ceiling with a flickering flame of four
// pictures, 12 ticks a cycle. It is drawn only by Animate: Draw records it.
// Kinds 119.
class Candle02Object : public MapObject {
 public:
  static constexpr i32 kClassCode = 20;
  static constexpr i32 kFlames = 4;

  Candle02Object();
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;

  // Where the candle of size width x height hangs at a depth and column:
  // centred in the next nearer cell's width, just under the ceiling.
  void GetFlamePosition(i32 depth, i32 column, i32 width, i32 height, i32* x, i32* y) const;
  static void PlaceHanging(const MapObjectRegistry& geometry, i32 depth, i32 column, i32 width, i32* x, i32* y);

  CandleSprites sprites;
};
