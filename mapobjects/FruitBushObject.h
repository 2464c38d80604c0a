#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"

// A bush whose fruits cure poison and one party effect, once per 25 hours.
// Kinds 31.
class FruitBushObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 27;

  FruitBushObject();
  i32 IsBlocking(MapArea* area) override;
  ~FruitBushObject() override;
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  // Stands on the floor; a tall one behind something animated is drawn by
  // its hot spot each tick.
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;
  i32 OnUse(MapArea* area, MapCell* cell, u32* redraw) override;
  // The fruits ripen again this many hours after a meal.
  static constexpr u32 kRipenHours = 25;

  void SetFruitImage(i32 id) { fruitImageId = id; }
  // count positions given as (x, y) pairs of percentages of the bush
  // picture's width and height; the bush keeps its own copy.
  void SetFruitPositions(i32 count, const i32* pairs);

  i32 fruitImageId = 0;  // 0: none
  u8* fruitPositions = nullptr;  // owned, count pairs
  i32 fruitCount = 0;
  DistanceSprites bushSprites;
  DistanceSprites fruitSprites;

 private:
  void DrawBush(const MapArea* area, i32 depth, i32 x, i32 y);
};
