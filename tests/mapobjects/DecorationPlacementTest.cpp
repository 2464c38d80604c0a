/*
 * Checks, from tables of cases, which picture copy is chosen for a depth, column and face, and
 * where a picture of a given size lands in the view. Nothing is loaded or drawn: the sizes come
 * from the rows, and the positions from the geometry of a registry built without a game. For roofs
 * and people the choice and the position are separate static functions, and a position has meaning
 * just where the choice says that something is drawn.
 */
#include <gtest/gtest.h>

#include "mapobjects/Candle01Object.h"
#include "mapobjects/Candle02Object.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/NpcObject.h"
#include "mapobjects/RoofObject.h"

namespace {

// The placement rules of roofs, people and candles, from the registry's
// view geometry.
class DecorationPlacement : public ::testing::Test {
 protected:
  // The placement functions read just the registry's geometry, so no game is needed here.
  void SetUp() override { registry.Build(nullptr); }
  MapObjectRegistry registry;
};

TEST(RoofChoice, EavesBesideThePartyAndEveryFaceAhead) {
  struct Case {
    i32 depth, column, face;
    PictureChoice::Set set;
    i32 copy;
  } cases[] = {
      {0, 1, 1, PictureChoice::kSide, 0}, {0, 3, 0, PictureChoice::kSide, 0}, {0, 2, 0, PictureChoice::kNone, 0},
      {0, 0, 1, PictureChoice::kNone, 0}, {1, 1, 0, PictureChoice::kFront, 0}, {3, 4, 0, PictureChoice::kFront, 2},
      {2, 1, 1, PictureChoice::kSide, 1}, {2, 2, 1, PictureChoice::kFront, 1}, {5, 3, 1, PictureChoice::kSide, 4},
      {3, 0, 1, PictureChoice::kFarSide, 0}, {5, 4, 1, PictureChoice::kFarSide, 2},
      {2, 0, 1, PictureChoice::kNone, 0},
  };
  // Front and side copies count from depth 1, so depth 3 gives copy 2, while the far side starts
  // at depth 3: depth 5 gives copy 5 - 3 = 2. Beside the party, at depth 0, side copy 0 is used.
  for (const Case& c : cases) {
    const PictureChoice choice = RoofObject::ChoosePicture(c.depth, c.column, c.face);
    EXPECT_EQ(choice.set, c.set) << "d" << c.depth << " c" << c.column << " f" << c.face;
    // The copy number means nothing when no picture is chosen, so it is not compared.
    if (c.set != PictureChoice::kNone) {
      EXPECT_EQ(choice.copy, c.copy) << "d" << c.depth << " c" << c.column << " f" << c.face;
    }
  }
}

TEST_F(DecorationPlacement, RoofsSitOnTheirWallsTop) {
  struct Case {
    i32 depth, column, face, parity, w, h;
    i32 x, y;
    u32 mirror;
  } cases[] = {
      {0, 1, 1, 0, 30, 20, -15, -8, 1},  {0, 3, 1, 0, 30, 20, 169, -8, 0},  {1, 2, 0, 0, 180, 20, 6, -13, 0},
      {1, 1, 0, 0, 180, 20, -166, -13, 0}, {2, 3, 0, 0, 120, 14, 149, -1, 0}, {1, 1, 1, 0, 30, 20, 4, -5, 1},
      {2, 2, 1, 1, 120, 14, 42, 4, 1},   {2, 2, 1, 0, 120, 14, 42, 4, 0},   {1, 3, 1, 0, 30, 20, 159, -5, 0},
      {3, 0, 1, 0, 10, 8, 0, 12, 1},     {5, 4, 1, 0, 5, 4, 143, 21, 0},    {4, 4, 1, 0, 7, 6, 154, 16, 0},
  };
  // Positions are not clipped: a 180 wide roof at x -166 shows its last 14 columns, and a negative
  // y cuts its top. Side faces left of the party are mirrored and those on the right are not;
  // straight ahead the parity decides, without moving the roof.
  for (const auto& c : cases) {
    const ViewPlacement at = RoofObject::Place(registry, c.depth, c.column, c.face, c.parity, c.w, c.h);
    EXPECT_EQ(at.x, c.x) << "d" << c.depth << " c" << c.column << " f" << c.face;
    EXPECT_EQ(at.y, c.y) << "d" << c.depth << " c" << c.column << " f" << c.face;
    EXPECT_EQ(at.mirror, c.mirror) << "d" << c.depth << " c" << c.column << " f" << c.face;
  }
}

TEST_F(DecorationPlacement, PeopleStandOnTheFloorInFrontOfTheirWall) {
  struct Case {
    i32 depth, column, face;
    i32 copy;  // -1: not drawn
    i32 w, h, x, y;
  } cases[] = {
      {0, 2, 0, -1, 0, 0, 0, 0},      // nothing in the party's own row
      {1, 2, 0, 0, 40, 60, 54, 60},   {3, 1, 0, 2, 14, 20, 7, 49},
      {1, 3, 3, 1, 27, 40, 171, 58},  {2, 3, 3, 2, 18, 27, 142, 44},  {5, 3, 3, -1, 0, 0, 0, 0},
      {1, 1, 1, 1, 27, 40, 29, 54},   {4, 1, 1, 4, 9, 13, 79, 35},    {2, 3, 1, 2, 18, 27, 120, 46},
      {4, 3, 1, 4, 9, 13, 114, 35},   {5, 1, 1, -1, 0, 0, 0, 0},      {3, 0, 1, 3, 11, 17, 8, 27},
      {4, 4, 1, 4, 9, 13, 154, 25},   {2, 0, 1, -1, 0, 0, 0, 0},      {3, 2, 1, -1, 0, 0, 0, 0},
  };
  // A person on the wall ahead uses copy depth - 1, but one on a side face or on face 3 stands
  // further off and uses copy depth. That is why depth 5 draws nothing there: copies end at 4.
  for (const auto& c : cases) {
    const PictureChoice choice = NpcObject::ChoosePicture(c.depth, c.column, c.face);
    ASSERT_EQ(choice.Drawn(), c.copy >= 0) << "d" << c.depth << " c" << c.column << " f" << c.face;
    if (c.copy < 0) continue;
    EXPECT_EQ(choice.copy, c.copy) << "d" << c.depth << " c" << c.column << " f" << c.face;
    const ViewPlacement at = NpcObject::Place(registry, c.depth, c.column, c.face, c.w, c.h);
    EXPECT_EQ(at.x, c.x) << "d" << c.depth << " c" << c.column << " f" << c.face;
    // The feet stay on the floor line whatever the height: one cell ahead a 60 high person starts
    // at y 60, so that it ends at 120.
    EXPECT_EQ(at.y, c.y) << "d" << c.depth << " c" << c.column << " f" << c.face;
    EXPECT_EQ(at.mirror, 0u);
  }
}

TEST_F(DecorationPlacement, HangingCandlesCentreInTheNearerCellsWidth) {
  struct Case {
    i32 depth, column, w, x, y;
  } cases[] = {
      {1, 2, 13, 90, 1}, {2, 1, 9, 19, 8}, {4, 3, 4, 131, 16},
      // Five cells on, the "nearer" entries are read on into the next
      // tables: width -12 and left 0, which puts the candle off its place.
      {5, 2, 3, -7, 19}, {5, 0, 3, 17, 19},
  };
  // A candle 13 wide at x 90 has its middle at 90 + 13 / 2 = 96. In the rows for depth 5 the width
  // of -12 gives (-12 - 3) / 2 = -7 for column 2, and column 0, two widths to the left, gives -7 +
  // 24 = 17.
  for (const auto& c : cases) {
    i32 x = 0, y = 0;
    Candle02Object::PlaceHanging(registry, c.depth, c.column, c.w, &x, &y);
    EXPECT_EQ(x, c.x) << "d" << c.depth << " c" << c.column;
    EXPECT_EQ(y, c.y) << "d" << c.depth << " c" << c.column;
  }
}

TEST_F(DecorationPlacement, WallCandlesByFace) {
  struct Case {
    i32 depth, column, face;
    i32 recorded;  // 0: not drawn
    i32 w, h, x, y;
  } cases[] = {
      {1, 2, 0, 1, 14, 30, 12, 85},  {3, 1, 0, 3, 4, 8, -12, 58},  {0, 2, 0, 0, 0, 0, 0, 0},
      {1, 3, 3, 1, 14, 30, 180, 75}, {2, 3, 3, 2, 9, 20, 155, 57}, {2, 1, 1, 2, 9, 20, 48, 61},
      {0, 1, 1, 0, 0, 0, 0, 0},      {0, 3, 1, 1, 14, 30, 171, 85}, {2, 3, 1, 3, 6, 13, 129, 52},
      {5, 3, 1, 0, 0, 0, 0, 0},      {3, 0, 1, 3, 4, 8, -3, 53},    {4, 4, 1, 5, 3, 6, 148, 39},
      {2, 4, 1, 0, 0, 0, 0, 0},      {3, 2, 1, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // The recorded depth also serves as the answer to whether the candle is drawn, with 0 for no.
    // Right side faces record the next depth, so depth 0 gives 1, depth 4 gives 5, and depth 5 has
    // none left; left side faces record their own depth, so depth 0 draws nothing.
    ASSERT_EQ(Candle01Object::RecordedDepth(c.depth, c.column, c.face), c.recorded)
        << "d" << c.depth << " c" << c.column << " f" << c.face;
    if (c.recorded == 0) continue;
    // The position may lie outside the view: 4 wide at x -12 is wholly past the left edge, and at
    // x -3 a single column shows.
    const ViewPlacement at = Candle01Object::Place(registry, c.depth, c.column, c.face, c.w, c.h);
    EXPECT_EQ(at.x, c.x) << "d" << c.depth << " c" << c.column << " f" << c.face;
    EXPECT_EQ(at.y, c.y) << "d" << c.depth << " c" << c.column << " f" << c.face;
  }
}

}  // namespace
