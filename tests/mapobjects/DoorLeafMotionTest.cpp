// The leaf of a brick door, tick by tick: what each style draws of a
// 10 x 10 leaf next to the party and far away, and that every motion ends.
#include <gtest/gtest.h>

#include <string>

#include "mapobjects/DoorFrameObject.h"
#include "mapobjects/DoorLeafMotion.h"
#include "mapobjects/DoorLeafState.h"

namespace {

// The frame's tables as its set-up scales them.
DoorLeafSteps Steps() {
  DoorFrameObject frame;
  frame.Init(nullptr, 52, 0, 0, "monster head", "door");
  return frame.steps;
}

DoorLeafState Moving(u32 style, u32 opening, i32 index) {
  DoorLeafState state = {};
  state.style = style;
  state.opening = opening;
  state.closing = !opening;
  state.spriteIndex = index;
  state.leafWidth = state.leafHeight = 10;
  state.speed = Steps().first[index];
  state.position = style == DoorLeafState::kRise ? state.leafHeight : state.leafWidth;
  return state;
}

// Every tick as "sourceX,sourceY,w,h@offsetX" parts, "|" between ticks,
// "!" after a tick drawn without its key colour, "end" on the last.
std::string Trace(DoorLeafState state, u32 solid, int maxTicks = 60) {
  const DoorLeafSteps steps = Steps();
  std::string trace;
  for (int t = 0; t < maxTicks; ++t) {
    const LeafTick tick = DoorLeafMotion::Step(state, steps, solid);
    if (!trace.empty()) trace += "|";
    for (u32 n = 0; n < tick.partCount; ++n) {
      const LeafPart& p = tick.parts[n];
      if (n) trace += " ";
      trace += std::to_string(p.sourceX) + "," + std::to_string(p.sourceY) + "," + std::to_string(p.w) + "," +
               std::to_string(p.h) + "@" + std::to_string(p.offsetX);
    }
    if (tick.opaque) trace += "!";
    if (tick.finished) return trace + "end";
  }
  return trace + "...";
}

TEST(DoorLeafMotion, EachStyleMovesItsLeafTickByTick) {
  struct Case {
    const char* name;
    u32 style, opening, solid;
    const char* trace;
  };
  const Case cases[] = {
      {"rise", DoorLeafState::kRise, 1, 1, "0,1,10,9@0|0,4,10,6@0|0,7,10,3@0|end"},
      // The fall shows the leaf from 6/10 of its travel, then bounces
      // three times; a solid frame hides what is behind the leaf.
      {"fall", DoorLeafState::kRise, 0, 1,
       "0,6,10,4@0!|0,5,10,5@0!|0,4,10,6@0!|0,3,10,7@0!|0,2,10,8@0!|0,0,10,10@0!|0,0,10,10@0!|0,1,10,9@0!|"
       "0,1,10,9@0!|0,0,10,10@0!end"},
      {"fall behind a grate", DoorLeafState::kRise, 0, 0,
       "0,6,10,4@0|0,5,10,5@0|0,4,10,6@0|0,3,10,7@0|0,2,10,8@0|0,0,10,10@0|0,0,10,10@0|0,1,10,9@0|0,1,10,9@0|"
       "0,0,10,10@0end"},
      {"slide left, opening", DoorLeafState::kSlideLeft, 1, 1, "1,0,9,10@0|4,0,6,10@0|7,0,3,10@0|end"},
      {"slide left, closing", DoorLeafState::kSlideLeft, 0, 1, "9,0,1,10@0|6,0,4,10@0|3,0,7,10@0|0,0,10,10@0end"},
      {"slide right, opening", DoorLeafState::kSlideRight, 1, 1, "0,0,9,10@1|0,0,6,10@4|0,0,3,10@7|end"},
      {"slide right, closing", DoorLeafState::kSlideRight, 0, 1, "0,0,1,10@9|0,0,4,10@6|0,0,7,10@3|0,0,10,10@0end"},
      {"halves, opening", DoorLeafState::kHalves, 1, 1,
       "0,0,5,10@0 5,0,5,10@5|1,0,4,10@0 5,0,4,10@6|1,0,4,10@0 5,0,4,10@6|2,0,3,10@0 5,0,3,10@7|"
       "3,0,2,10@0 5,0,2,10@8|5,0,0,10@0 5,0,0,10@10|end"},
      {"halves, closing", DoorLeafState::kHalves, 0, 1,
       "5,0,0,10@0 5,0,0,10@10|4,0,1,10@0 5,0,1,10@9|4,0,1,10@0 5,0,1,10@9|3,0,2,10@0 5,0,2,10@8|"
       "2,0,3,10@0 5,0,3,10@7|0,0,5,10@0 5,0,5,10@5|0,0,5,10@0 5,0,5,10@5|0,0,5,10@0 5,0,5,10@5|"
       "0,0,5,10@0 5,0,5,10@5|0,0,5,10@0 5,0,5,10@5end"},
  };
  for (const Case& c : cases) EXPECT_EQ(Trace(Moving(c.style, c.opening, 0), c.solid), c.trace) << c.name;
}

TEST(DoorLeafMotion, EveryMotionEndsAtEveryDistance) {
  // The farthest fall's speed cap once held its half step at 0: the leaf
  // never came down and the view stayed busy.
  for (u32 style = 0; style < 4; ++style)
    for (u32 opening = 0; opening < 2; ++opening)
      for (i32 index = 0; index < 5; ++index) {
        const std::string trace = Trace(Moving(style, opening, index), 1);
        EXPECT_EQ(trace.substr(trace.size() - 3), "end") << style << " " << opening << " " << index << ": " << trace;
      }
}

TEST(DoorLeafMotion, AStyleOutsideTheFourRises) {
  EXPECT_EQ(DoorLeafMotion::StyleOf(3), 3u);
  EXPECT_EQ(DoorLeafMotion::StyleOf(4), (u32)DoorLeafState::kRise);
  EXPECT_EQ(DoorLeafMotion::StyleOf(255), (u32)DoorLeafState::kRise);
  // A state block holding such a style still moves and ends.
  DoorLeafState state = Moving(DoorLeafState::kRise, 1, 0);
  state.style = 9;
  EXPECT_EQ(Trace(state, 1), "0,1,10,9@0|0,4,10,6@0|0,7,10,3@0|end");
}

TEST(DoorLeafMotion, AMissingLeafPictureEndsAtOnce) {
  DoorLeafState state = Moving(DoorLeafState::kSlideLeft, 1, 0);
  state.leafWidth = state.leafHeight = state.position = 0;
  EXPECT_EQ(Trace(state, 1), "end");
}

}  // namespace
