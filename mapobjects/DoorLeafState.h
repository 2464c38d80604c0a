#pragma once
#include "platform/Types.h"

class DoorFrameObject;
class MapArea;

// The run-time state of one placed brick door: its torch, its leaf's
// motion and where the leaf was last drawn. A block of the current map's
// object states (zeroed when made, freed with the map), keyed by the
// door's area id in its first byte; the door and its frame share it.
struct DoorLeafState {
  static constexpr u32 kTorchTicks = 5;
  // The leaf styles: rising, sliding left, sliding right, two halves.
  enum Style : u32 { kRise = 0, kSlideLeft = 1, kSlideRight = 2, kHalves = 3 };

  u8 areaId;
  u32 inDoorway;  // last drawn with the party standing in the door's cell
  u32 torchCountdown;
  u32 torchFrame;
  u32 opening;  // at most one of opening and closing is set
  u32 closing;
  MapArea* area;
  u32 colour;  // the door's colour variant
  i32 speed;
  i32 spriteIndex;  // depth - 1 when the motion started
  u32 handleSwitched;
  u32 unlocked;
  u32 locked;
  i32 threshold;  // leaf extent below which the handle turns back
  i32 position;   // leaf extent left to move; the bounce runs on below 0
  u32 style;
  DoorFrameObject* frame;
  u32 leafColour;
  i32 leafX, leafY;
  i32 leafWidth, leafHeight;

  u32 IsMoving() const { return opening || closing; }
};
