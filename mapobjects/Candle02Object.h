#pragma once
#include "mapobjects/MapObject.h"

// A candle hanging from the ceiling with a flickering flame.
// Kinds 119.
class Candle02Object : public MapObject {
 public:
  static constexpr i32 kClassCode = 20;

  Candle02Object();
};
