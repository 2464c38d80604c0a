#pragma once
#include "mapobjects/MapObject.h"

// A flower that gives an item once per 24 hours.
// Kinds 94, 95.
class HerbFlowerObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 41;

  HerbFlowerObject();
  i32 IsBlocking(MapArea* area) override;
  void SetItemKind(u32 kind) { itemKind = kind; }

  u32 itemKind = 0;  // 0: none
};
