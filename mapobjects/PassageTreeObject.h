#pragma once
#include "mapobjects/MapObject.h"

// A tree the party walks into to come out elsewhere.
// Kinds 105.
class PassageTreeObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 40;

  PassageTreeObject();
  i32 IsBlocking(MapArea* area) override;
};
