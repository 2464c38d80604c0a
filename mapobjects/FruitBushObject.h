#pragma once
#include "mapobjects/MapObject.h"

// A bush whose fruits cure poison and one party effect, once per 25 hours.
// Kinds 31.
class FruitBushObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 27;

  FruitBushObject();
  i32 IsBlocking(MapArea* area) override;
  ~FruitBushObject() override;

  void SetFruitImage(i32 id) { fruitImageId = id; }
  // count positions given as (x, y) pairs of percentages of the bush
  // picture's width and height; the bush keeps its own copy.
  void SetFruitPositions(i32 count, const i32* pairs);

  i32 fruitImageId = 0;  // 0: none
  u8* fruitPositions = nullptr;  // owned, count pairs
  i32 fruitCount = 0;
};
