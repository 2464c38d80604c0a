#pragma once
#include "mapobjects/MapObject.h"

// A candle on a wall with a flickering flame.
// Kinds 85.
class Candle01Object : public MapObject {
 public:
  static constexpr i32 kClassCode = 20;

  Candle01Object();
};
