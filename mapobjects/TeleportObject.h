#pragma once
#include "mapobjects/MapObject.h"

// A magic circle that sends the party to a named area, opens a travel
// list, or ends the game.
// Kinds 47.
class TeleportObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 14;

  TeleportObject();
  // Five insets at depths 1..5 in 320-wide units.
  void SetSparkleGeometry(i32 d1, i32 d2, i32 d3, i32 d4, i32 d5);
  void SetSecondImage(i32 id) { secondImageId = id; }

  i32 secondImageId = 0;  // the sparkle picture, 0: none
  i32 sparkleInset[5] = {};
};
