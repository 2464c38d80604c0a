#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"

class Image;
class MapObjectRegistry;

// A spider egg on a wall that breaks when hit (its area's state nonzero).
// It stands out from its wall, so it shows on the right-hand wall of the
// party's own line too.
// Kinds 149, 155.
class EggObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 25;

  // Where one face of an egg goes: which depth copy of the sprites, and
  // the top left corner for a picture of that copy's size.
  struct Spot {
    i32 copyDepth = 0;  // 0: not drawn
    i32 x = 0;
    i32 y = 0;
  };

  EggObject();
  ~EggObject() override;

  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 OnHit(MapArea* area, MapCell* cell, u32* redraw) override;

  // The face table: which copy a face at depth d and column c shows, and
  // where a w x h picture of it goes.
  static i32 CopyDepthFor(i32 depth, i32 column, i32 face);
  static Spot Place(const MapObjectRegistry& geometry, i32 depth, i32 column, i32 face, u32 options, i32 w, i32 h);

  DistanceSprites wholeSprites;
  DistanceSprites brokenSprites;
};
