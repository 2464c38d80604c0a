#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"

// A tree the party walks into to come out elsewhere: its area's text names
// the place (and, after '#', the question asked first).
// Kinds 105.
class PassageTreeObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 40;

  PassageTreeObject();
  ~PassageTreeObject() override;

  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  // Stands on the floor; with option bit 0 it keeps its order over the
  // animated things behind it as a hot spot.
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 IsBlocking(MapArea* area) override;
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;
  // The trip: with a black flash and no sound.
  i32 OnBump(MapArea* area, MapCell* cell, u32* redraw) override;

  DistanceSprites treeSprites;
};
