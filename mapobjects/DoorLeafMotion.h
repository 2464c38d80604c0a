#pragma once
#include "mapobjects/DoorLeafState.h"
#include "platform/Types.h"

// The per-depth steps of a door leaf (index depth - 1), in the 176 x 220
// layout's pixels.
struct DoorLeafSteps {
  i32 first[5];    // the first tick's step
  i32 second[5];   // every later step of a rise or a slide
  i32 bounce[5];   // how far a closing leaf springs back
  i32 closingCap[5];  // the top speed of a falling or closing leaf (depths 3..5)
};

// One part of the leaf picture drawn in a tick: the (w, h) rectangle from
// (sourceX, sourceY), its top-left corner at (leaf x + offsetX, leaf y).
struct LeafPart {
  i32 sourceX, sourceY, w, h;
  i32 offsetX;
};

// What one tick of a leaf's motion draws, and whether the motion ended
// with it.
struct LeafTick {
  u32 partCount = 0;
  LeafPart parts[2] = {};
  u32 opaque = 0;  // drawn without its key colour (a solid frame's fall)
  u32 finished = 0;
};

// The motion of a door leaf, tick by tick: a rule over the state's
// position and speed that draws nothing, so a table of ticks tests it.
class DoorLeafMotion {
 public:
  // The bounce frames that end a fall or the closing of two halves.
  static constexpr i32 kBounceFirst = -20, kBounceSecond = -40, kBounceEnd = -60;

  // A style the map gives outside the four rises as a plain rise.
  static u32 StyleOf(u8 overlayOption);
  // Moves the leaf one tick; solid 1 for a frame that hides what is behind
  // it.
  static LeafTick Step(DoorLeafState& state, const DoorLeafSteps& steps, u32 solid);

 private:
  static LeafTick RiseOpening(DoorLeafState& s, const DoorLeafSteps& steps, i32 i);
  static LeafTick FallClosing(DoorLeafState& s, const DoorLeafSteps& steps, i32 i, u32 solid);
  static LeafTick SlideOpening(DoorLeafState& s, const DoorLeafSteps& steps, i32 i);
  static LeafTick SlideClosing(DoorLeafState& s, const DoorLeafSteps& steps, i32 i);
  static LeafTick HalvesOpening(DoorLeafState& s, i32 i);
  static LeafTick HalvesClosing(DoorLeafState& s, const DoorLeafSteps& steps, i32 i);
  // The step of a rise or a slide: the first tick's, then the second.
  static i32 TakeStep(DoorLeafState& s, const DoorLeafSteps& steps, i32 i);
  // The bounce that follows a fall or a closing: the next position and
  // the offset shown, or 0 when the position is no bounce frame.
  static u32 Bounce(i32 position, i32 bounce, i32& next, i32& offset);
};
