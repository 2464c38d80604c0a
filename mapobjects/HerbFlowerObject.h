#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"

// A flower that gives an item once per 24 hours.
// Kinds 94, 95.
class HerbFlowerObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 41;

  HerbFlowerObject();
  i32 IsBlocking(MapArea* area) override;
  void SetItemKind(u32 kind) { itemKind = kind; }
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  // Stands on the floor; a tall one behind something animated is drawn by
  // its hot spot each tick.
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;
  i32 OnUse(MapArea* area, MapCell* cell, u32* redraw) override;
  ~HerbFlowerObject() override;
  // The flower grows again this many hours after it was picked.
  static constexpr u32 kRegrowHours = 24;

  u32 itemKind = 0;  // 0: none
  DistanceSprites sprites;
};
