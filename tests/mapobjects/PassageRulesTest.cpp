// The rules of the passages: the split of an area's text, when a hole is
// open, where floor objects, teleports and stairs stand, and how a
// teleport's sparkles move.
#include <gtest/gtest.h>

#include <cstring>

#include "mapobjects/AreaTarget.h"
#include "mapobjects/FloorPlacement.h"
#include "mapobjects/HoleObject.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/StairsObject.h"
#include "mapobjects/TeleportObject.h"
#include "platform/RandomGenerator.h"

namespace {

TEST(AreaTarget, SplitsAtTheFirstHashOnly) {
  struct Case {
    const char* text;
    const char* target;
    const char* question;
  };
  const Case cases[] = {
      {nullptr, "", ""},
      {"", "", ""},
      {"dungeon01", "dungeon01", ""},
      {"#", "", ""},
      {"#Climb down?", "", ""},
      {"dungeon01#Climb down?", "dungeon01", "Climb down?"},
      {"a#b#c", "a", "b#c"},
      {"x#", "x", ""},
  };
  String target("stale"), question("stale");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "(none)");
    SplitAreaTarget(c.text, target, question);
    EXPECT_STREQ(target.CStr(), c.target);
    EXPECT_STREQ(question.CStr(), c.question);
  }
}

TEST(HoleOpening, FollowsTheStateAndTheAnimationStep) {
  struct Case {
    u8 state;
    const char* openAtSteps;  // step 0..8: '1' open
  };
  const Case cases[] = {
      {0x00, "111111111"}, {0x05, "111111111"}, {0x0F, "111111111"},  // at most 15
      {0x30, "111111111"}, {0x3F, "111111111"}, {0xFF, "111111111"},  // N 0 or 15
      {0x31, "100100100"}, {0x32, "010010010"}, {0x23, "000000000"},  // N beyond the period
      {0x11, "111111111"}, {0x41, "100010001"},
  };
  for (const Case& c : cases) {
    std::string open;
    for (u32 step = 0; step < 9; ++step) open += HoleObject::IsOpenAt(c.state, step) ? '1' : '0';
    EXPECT_EQ(open, c.openAtSteps) << "state " << (int)c.state;
  }
  EXPECT_EQ(HoleObject::IsOpenAt(0x31, 300), 1u) << "the cycle runs on with the step";
}

TEST(HoleCover, IsDrawnOnlyForN15OnAKindWithACover) {
  HoleObject hole;
  MapArea area;
  area.state = 0x3F;
  EXPECT_EQ(hole.IsCovered(&area), 0u) << "no cover picture";
  hole.SetCover(7365, 57, 39, 26, 18);
  EXPECT_EQ(hole.IsCovered(&area), 1u);
  area.state = 255;
  EXPECT_EQ(hole.IsCovered(&area), 1u);
  area.state = 0x30;
  EXPECT_EQ(hole.IsCovered(&area), 0u);
  EXPECT_EQ(hole.IsCovered(nullptr), 0u);
  const i32 offsets[6] = {0, 34, 23, 15, 10, 7};  // depth 5 follows the pictures' shrinking
  for (i32 d = 1; d <= 5; ++d) EXPECT_EQ(hole.CoverOffset(d), offsets[d]) << d;
  hole.InitArea(&area);
  EXPECT_EQ(area.state, 48) << "a new hole is always open";
}

// The registry's geometry: table 0 the face widths (216, 168, 109, 72, 46,
// 37), 1 the face left x (-12, 12, 42, 60, 73, 78), 8 the floor rows'
// heights (18, 34, 22, 16, 9, 6), 9 the face heights (0, 102, 67, 45, 28,
// 22), 10 the floor rows (102, 80, 60, 46, 40, 38), 11 the face tops (0,
// 6, 12, 16, 18, 20); read at depth 6 tables 0 and 1 give -12 and 0.
class PassagePlacements : public ::testing::Test {
 protected:
  void SetUp() override { registry.Build(nullptr); }
  MapObjectRegistry registry;
};

TEST_F(PassagePlacements, FloorObjectsStandCentredOnTheFarEdgeOfTheirFloor) {
  struct Case {
    i32 depth, column;
    u32 options, withRaises;
    i32 w, h, x, y;
  };
  const Case cases[] = {
      {1, 2, 0, 1, 60, 20, 66, 87},                                // centred in the floor row
      {2, 1, 0, 1, 40, 30, 4, 52},                                 // too tall: its foot on the row's bottom
      {3, 3, 17, 1, 20, 10, 132, 39},                              // both raises
      {3, 3, 17, 0, 20, 10, 132, 49},                              // the hole applies neither
      {3, 3, 1, 1, 20, 10, 132, 45},  {4, 2, 2, 1, 10, 8, 91, 0},  // at the top
      {4, 2, 4, 1, 10, 8, 91, 16},                                 // hanging from the ceiling
      {4, 2, 6, 1, 10, 8, 91, 0},                                  // the top wins over hanging
      {5, 2, 0, 1, 10, 5, -11, 38},                                // depth 5 reads the next tables
  };
  for (const Case& c : cases) {
    i32 x = 0, y = 0;
    FloorPlacement::Place(registry, c.depth, c.column, c.options, c.withRaises, c.w, c.h, x, y);
    EXPECT_EQ(x, c.x) << "depth " << c.depth << " column " << c.column << " options " << c.options;
    EXPECT_EQ(y, c.y) << "depth " << c.depth << " column " << c.column << " options " << c.options;
  }
}

TEST_F(PassagePlacements, TeleportCirclesStandOnTheNearEdgeOfTheirFloor) {
  struct Case {
    i32 depth, column, w, h, x, y;
  };
  for (Case c : {Case{1, 2, 80, 20, 56, 82}, Case{2, 3, 50, 14, 143, 66}, Case{5, 3, 12, 4, -30, 36},
                 Case{5, 1, 12, 4, 6, 36}}) {
    i32 x = 0, y = 0;
    TeleportObject::GetSparklePosition(registry, c.depth, c.column, c.w, c.h, x, y);
    EXPECT_EQ(x, c.x) << "depth " << c.depth << " column " << c.column;
    EXPECT_EQ(y, c.y) << "depth " << c.depth << " column " << c.column;
  }
}

TEST_F(PassagePlacements, StairsShowTheirPictureForEachFace) {
  using Set = PictureChoice::Set;
  struct Case {
    u32 inCell;
    i32 depth, column, face;
    Set set;
    i32 copy;
  };
  const Case cases[] = {
      {1, 1, 2, 0, PictureChoice::kFront, 0},   {1, 2, 2, 1, PictureChoice::kFront, 1},
      {1, 3, 1, 0, PictureChoice::kNone, 0},    {1, 0, 2, 0, PictureChoice::kNone, 0},
      {0, 2, 1, 0, PictureChoice::kFront, 1},   {0, 2, 1, 1, PictureChoice::kSide, 1},
      {0, 3, 4, 1, PictureChoice::kFarSide, 0}, {0, 4, 0, 1, PictureChoice::kFarSide, 1},
      {0, 2, 0, 1, PictureChoice::kNone, 0},    {0, 5, 4, 1, PictureChoice::kNone, 0},
      {0, 6, 2, 0, PictureChoice::kNone, 0},
  };
  for (const Case& c : cases) {
    const PictureChoice choice = StairsObject::ChoosePicture(c.inCell, c.depth, c.column, c.face);
    EXPECT_EQ(choice.set, c.set) << "in cell " << c.inCell << " depth " << c.depth << " column " << c.column;
    if (choice.Drawn()) {
      EXPECT_EQ(choice.copy, c.copy) << "depth " << c.depth;
    }
  }
}

TEST_F(PassagePlacements, StairsAndOpeningsStandOnTheirWall) {
  struct Case {
    u32 inCell, options;
    i32 depth, column, face, w, h;
    i32 x, y;
    u32 mirror;
  };
  const Case cases[] = {
      {1, 0, 1, 2, 0, 60, 50, 66, 23, 0},   // a third down the wall
      {1, 1, 2, 2, 0, 20, 40, 86, 4, 0},    // the ladder rises above the wall's top
      {1, 0, 3, 2, 0, 40, 60, 76, 16, 0},   // never above the wall's top
      {0, 0, 2, 1, 0, 30, 40, -28, 21, 0},  // the opening's front
      {0, 0, 1, 1, 1, 20, 40, 19, 25, 1},   // left side, 3 higher at depth 1
      {0, 0, 2, 1, 1, 30, 30, 45, 26, 1},   // left of the wall: a fifth in
      {0, 0, 2, 3, 1, 20, 30, 131, 26, 0},  // right side, kept inside the face
      {0, 0, 3, 4, 1, 10, 20, 171, 20, 0},  // far side, right
      {0, 0, 4, 0, 1, 10, 20, 27, 19, 1},   // far side, left
  };
  for (const Case& c : cases) {
    const PictureChoice choice = StairsObject::ChoosePicture(c.inCell, c.depth, c.column, c.face);
    ASSERT_TRUE(choice.Drawn());
    const ViewPlacement place =
        StairsObject::Place(c.inCell, c.options, choice, c.depth, c.column, c.face, registry, c.w, c.h);
    EXPECT_EQ(place.x, c.x) << "depth " << c.depth << " column " << c.column << " face " << c.face;
    EXPECT_EQ(place.y, c.y) << "depth " << c.depth << " column " << c.column << " face " << c.face;
    EXPECT_EQ(place.mirror, c.mirror) << "depth " << c.depth << " column " << c.column << " face " << c.face;
  }
}

// The sparkles' motion on one area: 40 wide from x 100, 30 high from y 50.
class SparkleMotion : public ::testing::Test {
 protected:
  void SetUp() override {
    SeedRandom(7);
    std::memset(&state, 0, sizeof state);
  }
  bool AllInside() const {
    for (int i = 0; i < TeleportState::kSparkles; ++i) {
      if (state.sparkleX[i] < area.x0 || state.sparkleX[i] > area.x0 + area.rx) return false;
      if (state.sparkleY[i] < area.y0 || state.sparkleY[i] >= area.y0 + area.ry) return false;
    }
    return true;
  }
  TeleportState state;
  TeleportObject::SparkleArea area{100, 40, 50, 30};
  RandomGenerator random;
};

TEST_F(SparkleMotion, ScatteredSparklesStayInsideTheirArea) {
  for (int tick = 0; tick < 20; ++tick) {
    ASSERT_EQ(TeleportObject::MoveSparkles(state, TeleportObject::kScatter, 2, area, random), 1u);
    ASSERT_TRUE(AllInside()) << tick;
  }
}

TEST_F(SparkleMotion, RisingSparklesClimbAndAreRebornNearTheBottom) {
  for (u32 motion : {(u32)TeleportObject::kRise, (u32)TeleportObject::kRiseToMiddle}) {
    SCOPED_TRACE(motion);
    std::memset(&state, 0, sizeof state);
    ASSERT_EQ(TeleportObject::MoveSparkles(state, motion, 2, area, random), 1u);  // placed as scattered
    ASSERT_TRUE(AllInside());
    u32 climbs = 0, rebirths = 0;
    for (int tick = 0; tick < 40; ++tick) {
      TeleportState before = state;
      TeleportObject::MoveSparkles(state, motion, 2, area, random);
      ASSERT_TRUE(AllInside()) << tick;
      for (int i = 0; i < TeleportState::kSparkles; ++i) {
        if (state.sparkleY[i] < before.sparkleY[i]) ++climbs;
        if (state.sparkleY[i] > before.sparkleY[i]) {
          ++rebirths;
          EXPECT_GE(state.sparkleY[i], area.y0 + area.ry * 9 / 10) << "reborn near the bottom";
        }
      }
    }
    EXPECT_GT(climbs, 0u);
    EXPECT_GT(rebirths, 0u);
  }
}

TEST_F(SparkleMotion, AnUnknownMotionLeavesTheSparklesWhereTheyAre) {
  state.sparkleX[0] = 5;
  EXPECT_EQ(TeleportObject::MoveSparkles(state, 3, 2, area, random), 0u);
  EXPECT_EQ(state.sparkleX[0], 5);
  EXPECT_EQ(state.sparkleY[1], 0);
}

}  // namespace
