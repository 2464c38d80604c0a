#pragma once
#include "mapobjects/MapObject.h"

// The frame of a brick door, owner of the moving leaf; always blocks.
// Kinds 52, 53, 54, 55, 164.
class DoorFrameObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 16;

  DoorFrameObject();
  i32 IsBlocking(MapArea* area) override;
  void SetSeeThrough(u32 value) { seeThrough = value; }

  u32 seeThrough = 0;  // 1 for gates and grates
};
