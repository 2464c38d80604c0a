/*
 * Turns a leaf's remaining extent and speed into the picture rectangles to show for one tick. Step
 * chooses the rule by style and direction, and that rule moves the position down towards 0. Rises
 * and slides move by the whole speed, while falls and halves move by half of a speed that grows,
 * so a speed value means different things in the two groups. A fall and a closing of halves go on
 * below 0 through three bounce frames. An opening ends with a tick that has no parts, a closing
 * with the leaf shown whole.
 */
#include "mapobjects/DoorLeafMotion.h"

namespace {

i32 Max(i32 a, i32 b) { return a > b ? a : b; }

// A falling leaf's speed grows each tick, near ones without end, far ones
// up to their cap. A cap below 2 would hold the speed at 1, whose half
// step is 0, and the leaf would never come down: it still reaches 2.
void GrowFallSpeed(DoorLeafState& s, const DoorLeafSteps& steps, i32 i) {
  if (i >= 2 && s.speed >= Max(steps.closingCap[i], 2)) return;
  ++s.speed;
}

// Two halves gather speed up to three times their index from depth 3 on.
void GrowHalvesSpeed(DoorLeafState& s, i32 i) {
  // At index 2 the speed stops at 6, so later steps are 3 pixels; indexes 0 and 1 have no cap.
  if (i >= 2 && s.speed >= 3 * i) return;
  ++s.speed;
}

LeafTick OnePart(i32 sx, i32 sy, i32 w, i32 h, i32 offsetX) {
  LeafTick tick;
  tick.partCount = 1;
  tick.parts[0] = {sx, sy, w, h, offsetX};
  return tick;
}

LeafTick Finished() {
  LeafTick tick;
  tick.finished = 1;
  return tick;
}

}  // namespace

u32 DoorLeafMotion::StyleOf(u8 overlayOption) {
  return overlayOption <= DoorLeafState::kHalves ? overlayOption : (u32)DoorLeafState::kRise;
}

i32 DoorLeafMotion::TakeStep(DoorLeafState& s, const DoorLeafSteps& steps, i32 i) {
  const i32 step = s.speed;
  // The speed itself marks the first tick, with no counter: a first step of 3 and a second of 6
  // give 3, 6, 6 and so on.
  if (s.speed == steps.first[i]) s.speed = steps.second[i];
  return step;
}

// With a bounce of 3 the ticks show offsets 3, 1 and 0 while the position goes 0, -20, -40. The
// markers are negative so that they can't be mistaken for an extent still to move.
u32 DoorLeafMotion::Bounce(i32 position, i32 bounce, i32& next, i32& offset) {
  if (position == 0) {
    offset = bounce;
    next = kBounceFirst;
  } else if (position == kBounceFirst) {
    offset = 1;
    next = kBounceSecond;
  } else if (position == kBounceSecond) {
    offset = 0;
    next = kBounceEnd;
  } else {
    return 0;
  }
  return 1;
}

LeafTick DoorLeafMotion::Step(DoorLeafState& state, const DoorLeafSteps& steps, u32 solid) {
  // Index and style come from the state block; keep them inside the tables.
  const i32 i = state.spriteIndex < 0 ? 0 : state.spriteIndex > 4 ? 4 : state.spriteIndex;
  const u32 opening = state.opening;
  // Held at 255 before the cast, because a style of 257 would otherwise wrap to 1 and slide left
  // instead of rising.
  switch (StyleOf((u8)(state.style > 255 ? 255 : state.style))) {
    case DoorLeafState::kSlideLeft:
    case DoorLeafState::kSlideRight:
      return opening ? SlideOpening(state, steps, i) : SlideClosing(state, steps, i);
    case DoorLeafState::kHalves: return opening ? HalvesOpening(state, i) : HalvesClosing(state, steps, i);
    default: return opening ? RiseOpening(state, steps, i) : FallClosing(state, steps, i, solid);
  }
}

LeafTick DoorLeafMotion::RiseOpening(DoorLeafState& s, const DoorLeafSteps& steps, i32 i) {
  const i32 next = s.position - TakeStep(s, steps, i);
  if (next <= 0) return Finished();
  s.position = next;
  // The leaf's lower part shows as it rises into the lintel.
  return OnePart(0, s.leafHeight - next, s.leafWidth, next, 0);
}

LeafTick DoorLeafMotion::FallClosing(DoorLeafState& s, const DoorLeafSteps& steps, i32 i, u32 solid) {
  i32 next = 0, row = 0;
  if (s.position >= 1) {
    // Stops at exactly 0, the position that starts the bounce; an overshoot to -1 would match no
    // bounce frame and end the motion without one.
    next = Max(0, s.position - s.speed / 2);
    GrowFallSpeed(s, steps, i);
    // Only six tenths of the remaining extent stay hidden: with 49 of 50 rows to go, row is 29 and
    // the lower 21 rows already show.
    row = next * 6 / 10;
  } else if (!Bounce(s.position, steps.bounce[i], next, row)) {
    return Finished();
  }
  LeafTick tick = OnePart(0, row, s.leafWidth, s.leafHeight - row, 0);
  tick.opaque = solid;
  if (next == kBounceEnd)
    tick.finished = 1;
  else
    s.position = next;
  return tick;
}

LeafTick DoorLeafMotion::SlideOpening(DoorLeafState& s, const DoorLeafSteps& steps, i32 i) {
  const i32 next = s.position - TakeStep(s, steps, i);
  if (next <= 0) return Finished();
  s.position = next;
  // With 30 of 40 columns left, a right slide shows columns 0 to 29 at offset 10, and a left slide
  // columns 10 to 39 at offset 0.
  if (s.style == DoorLeafState::kSlideRight) return OnePart(0, 0, next, s.leafHeight, s.leafWidth - next);
  return OnePart(s.leafWidth - next, 0, next, s.leafHeight, 0);
}

LeafTick DoorLeafMotion::SlideClosing(DoorLeafState& s, const DoorLeafSteps& steps, i32 i) {
  const i32 next = s.position - TakeStep(s, steps, i);
  // The last step may overshoot, so the drawn extent is held at 0 and the final tick shows the
  // full width.
  const i32 left = Max(next, 0);
  LeafTick tick = s.style == DoorLeafState::kSlideRight ? OnePart(0, 0, s.leafWidth - left, s.leafHeight, left)
                                                         : OnePart(left, 0, s.leafWidth - left, s.leafHeight, 0);
  s.position = next;
  tick.finished = next <= 0 ? 1 : 0;
  return tick;
}

LeafTick DoorLeafMotion::HalvesOpening(DoorLeafState& s, i32 i) {
  const i32 next = s.position - s.speed / 2;
  GrowHalvesSpeed(s, i);
  if (next <= 0) return Finished();
  s.position = next;
  // With a width of 40 and 30 to go, each half shows 15 columns: 5 to 19 at offset 0 and 20 to 34
  // at offset 25.
  const i32 half = s.leafWidth / 2, shown = next / 2;
  LeafTick tick;
  tick.partCount = 2;
  tick.parts[0] = {half - shown, 0, shown, s.leafHeight, 0};
  tick.parts[1] = {half, 0, shown, s.leafHeight, 2 * half - shown};
  return tick;
}

LeafTick DoorLeafMotion::HalvesClosing(DoorLeafState& s, const DoorLeafSteps& steps, i32 i) {
  i32 next = 0, offset = 0;
  if (s.position >= 1) {
    next = Max(0, s.position - s.speed / 2);
    GrowHalvesSpeed(s, i);
    offset = next;
  } else if (!Bounce(s.position, steps.bounce[i], next, offset)) {
    return Finished();
  }
  // Each half takes half of the gap, so a bounce of 3 draws them back 1 pixel each and the second
  // frame's 1 rounds to 0.
  const i32 half = s.leafWidth / 2, k = offset / 2;
  LeafTick tick;
  tick.partCount = 2;
  tick.parts[0] = {k, 0, half - k, s.leafHeight, 0};
  tick.parts[1] = {half, 0, half - k, s.leafHeight, half + k};
  if (next == kBounceEnd)
    tick.finished = 1;
  else
    s.position = next;
  return tick;
}
