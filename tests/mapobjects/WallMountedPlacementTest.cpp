/*
 * Checks how things mounted on walls are drawn, in two steps: a style, depth, column and face
 * first choose a picture set and copy, then the chosen set and the picture's size give a position
 * and mirror flag. The choice needs no registry, while placement reads the wall geometry from one
 * built afresh for each test. The small style builders stand for the classes that share this code
 * and set only the fields in which they differ from the defaults. A last test covers reading a
 * cell's side variant.
 */
#include <gtest/gtest.h>

#include "core/MapCell.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/WallMountedPlacement.h"

namespace {

// The house door's rule and the classes' differences from it.
WallMountedStyle Door() {
  WallMountedStyle style;
  // The other fields keep their defaults, so the door cases also pin down what a default style
  // does.
  style.placement = 4;
  return style;
}
WallMountedStyle Window() {
  WallMountedStyle style;
  style.sideInset = 6;
  // The same rule shows in the front cases: a window 90 high on the 102 high face at depth 1
  // leaves 12 rows, and a third of them puts it at 6 + 4 = 10.
  style.farRow = WallMountedStyle::kFarRowThirdDown;
  return style;
}
WallMountedStyle Decoration(i32 placement) {
  WallMountedStyle style;
  style.placement = placement;
  style.sideInset = 6;
  style.deepFrontMargin = 1;
  style.farRow = WallMountedStyle::kFarRowByPlacement;
  return style;
}
// Varies the faces alone, since the choice cases depend on no other style field.
WallMountedStyle WithFaces(WallMountedStyle::Faces faces) {
  WallMountedStyle style;
  style.faces = faces;
  return style;
}

class WallMounted : public ::testing::Test {
 protected:
  // Built with a null argument: placement needs the registry's geometry but no loaded pictures, as
  // the cases supply width and height themselves.
  void SetUp() override { registry.Build(nullptr); }
  MapObjectRegistry registry;
};

TEST(WallMountedChoice, EachFaceItsSetAndCopy) {
  using Faces = WallMountedStyle;
  // An alias for the struct, not for its enum of the same name, so that the table can write
  // Faces::kAllFaces. The field below still needs the full enum name.
  struct Case {
    WallMountedStyle::Faces faces;
    i32 depth, column, face;
    PictureChoice::Set set;
    i32 copy;
  } cases[] = {
      // Nothing in the party's own row, whatever the face.
      {Faces::kAllFaces, 0, 2, 0, PictureChoice::kNone, 0},
      {Faces::kAllFaces, 0, 1, 1, PictureChoice::kNone, 0},
      {Faces::kAllFaces, 1, 2, 0, PictureChoice::kFront, 0},
      {Faces::kAllFaces, 5, 0, 0, PictureChoice::kFront, 4},
      {Faces::kAllFaces, 1, 1, 1, PictureChoice::kSide, 0},
      {Faces::kAllFaces, 4, 3, 1, PictureChoice::kSide, 3},
      {Faces::kAllFaces, 2, 3, 3, PictureChoice::kSide, 1},  // the right-hand wall of the line of sight
      {Faces::kAllFaces, 3, 0, 1, PictureChoice::kFarSide, 0},
      {Faces::kAllFaces, 4, 4, 1, PictureChoice::kFarSide, 1},
      {Faces::kAllFaces, 5, 4, 1, PictureChoice::kNone, 0},  // far sides only three and four cells on
      {Faces::kAllFaces, 2, 0, 1, PictureChoice::kNone, 0},
      {Faces::kAllFaces, 3, 2, 1, PictureChoice::kNone, 0},
      {Faces::kFrontOnly, 2, 2, 0, PictureChoice::kFront, 1},
      {Faces::kFrontOnly, 2, 1, 1, PictureChoice::kNone, 0},
      {Faces::kFrontOnly, 3, 4, 1, PictureChoice::kNone, 0},
      {Faces::kSidesOnly, 2, 2, 0, PictureChoice::kNone, 0},
      {Faces::kSidesOnly, 2, 1, 1, PictureChoice::kSide, 1},
      {Faces::kSidesOnly, 3, 0, 1, PictureChoice::kNone, 0},
      {Faces::kFrontForAnyFace, 2, 1, 1, PictureChoice::kFront, 1},
      {Faces::kFrontForAnyFace, 3, 0, 1, PictureChoice::kFront, 2},
      {Faces::kFrontForAnyFace, 0, 2, 0, PictureChoice::kNone, 0},
  };
  for (const Case& c : cases) {
    // Front and side copies count from depth 1, so depth 5 gives copy 4; far sides start at depth
    // 3, so depth 4 gives copy 1. Face 0 is the front and other faces are sides: columns 1 and 3
    // use the side set, columns 0 and 4 the far side set, and column 2 shows no side.
    const PictureChoice choice = ChooseWallMountedPicture(WithFaces(c.faces), c.depth, c.column, c.face);
    EXPECT_EQ(choice.set, c.set) << "faces " << (int)c.faces << " d" << c.depth << " c" << c.column << " f" << c.face;
    // With no set chosen the copy has no meaning, so its value is left unchecked.
    if (c.set != PictureChoice::kNone) {
      EXPECT_EQ(choice.copy, c.copy) << "d" << c.depth << " c" << c.column;
    }
  }
}

// One placement: the picture's set, cell and size go in, and the top left corner and mirror flag
// are expected out. The text in what names the failing case.
struct PlaceCase {
  const char* what;
  WallMountedStyle style;
  PictureChoice::Set set;
  i32 depth, column, w, h;
  i32 x, y;
  u32 mirror;
};

void ExpectPlaced(const MapObjectRegistry& registry, const PlaceCase& c) {
  // The copy is fixed at 0 because the expected places depend on the set, depth, column and size
  // given here.
  const PictureChoice choice{c.set, 0};
  const ViewPlacement at = PlaceWallMounted(registry, c.style, choice, c.depth, c.column, c.w, c.h);
  EXPECT_EQ(at.x, c.x) << c.what;
  EXPECT_EQ(at.y, c.y) << c.what;
  EXPECT_EQ(at.mirror, c.mirror) << c.what;
}

TEST_F(WallMounted, FrontFacesCentreTheirPictureBelowTheWallTop) {
  // Across, the picture is centred on its face: the door ahead is at 12 + (168 - 56) / 2 = 68, and
  // one column left at depth 2 it is at 42 - 109 + (109 - 37) / 2 = -31. Down, the door stands
  // above the face's bottom edge by its margin: 6 + 102 - 90 - 3 = 15. At 120 high that would give
  // -15, so it is held at the face's top, 6.
  const PlaceCase cases[] = {
      {"door ahead: placement 4, margin 3", Door(), PictureChoice::kFront, 1, 2, 56, 90, 68, 15, 0},
      {"door left, two on", Door(), PictureChoice::kFront, 2, 1, 37, 60, -31, 17, 0},
      {"door right, three on", Door(), PictureChoice::kFront, 3, 3, 16, 26, 160, 33, 0},
      {"door far left", Door(), PictureChoice::kFront, 5, 0, 8, 8, 18, 33, 0},
      {"door far right", Door(), PictureChoice::kFront, 4, 4, 12, 20, 182, 25, 0},
      {"taller than the face: held at its top", Door(), PictureChoice::kFront, 1, 2, 56, 120, 68, 6, 0},
      {"window: a third down", Window(), PictureChoice::kFront, 1, 2, 56, 90, 68, 10, 0},
      {"window left", Window(), PictureChoice::kFront, 2, 1, 37, 60, -31, 14, 0},
      {"window right", Window(), PictureChoice::kFront, 3, 3, 16, 26, 160, 22, 0},
      {"drain: margin 5 - d", Decoration(4), PictureChoice::kFront, 1, 2, 56, 30, 68, 74, 0},
      {"drain two on", Decoration(4), PictureChoice::kFront, 2, 2, 37, 20, 78, 56, 0},
      {"drain four on", Decoration(4), PictureChoice::kFront, 4, 2, 12, 6, 90, 39, 0},
  };
  for (const PlaceCase& c : cases) ExpectPlaced(registry, c);
}

TEST_F(WallMounted, SideFacesStayOnTheirWall) {
  // Column 1 is mirrored and column 3 is not. At depth 1 the mirrored picture also sits 3 rows
  // higher: door 8 against 5, window 9 against 6, and the web goes from the wall top at 6 to 3. On
  // the right, a 40 wide picture is pulled back to 140 so that it ends at 12 + 168 = 180.
  const PlaceCase cases[] = {
      {"door left, one on: mirrored, 3 higher", Door(), PictureChoice::kSide, 1, 1, 22, 90, 18, 5, 1},
      {"door right, one on", Door(), PictureChoice::kSide, 1, 3, 22, 90, 153, 8, 0},
      {"door right, two on", Door(), PictureChoice::kSide, 2, 3, 15, 60, 133, 12, 0},
      {"door left, three on", Door(), PictureChoice::kSide, 3, 1, 9, 40, 63, 16, 1},
      {"door right, five on", Door(), PictureChoice::kSide, 5, 3, 5, 20, 110, 20, 0},
      {"too wide: its right edge held at the face's", Door(), PictureChoice::kSide, 1, 3, 40, 90, 140, 8, 0},
      {"wider than the side face: held at its left", Door(), PictureChoice::kSide, 2, 1, 30, 60, 45, 12, 1},
      {"window left", Window(), PictureChoice::kSide, 1, 1, 22, 90, 18, 6, 1},
      {"window right", Window(), PictureChoice::kSide, 1, 3, 22, 90, 153, 9, 0},
      {"window right, two on", Window(), PictureChoice::kSide, 2, 3, 15, 60, 133, 14, 0},
      {"web at the wall top", Decoration(1), PictureChoice::kSide, 1, 1, 22, 90, 18, 3, 1},
      {"web right, three on", Decoration(1), PictureChoice::kSide, 3, 3, 9, 40, 120, 16, 0},
  };
  for (const PlaceCase& c : cases) ExpectPlaced(registry, c);
}

TEST_F(WallMounted, FarSideFacesByClass) {
  // The style changes only the row here; x depends on the side and depth in these cases.
  // Placements 2 and 4 share row 17 at depth 3 but part at depth 4, with 19 and 20, so one depth
  // alone does not tell them apart.
  const PlaceCase cases[] = {
      {"door far left", Door(), PictureChoice::kFarSide, 3, 0, 10, 36, 11, 11, 1},
      {"door far right", Door(), PictureChoice::kFarSide, 3, 4, 10, 36, 171, 11, 0},
      {"door far left, four on", Door(), PictureChoice::kFarSide, 4, 0, 7, 24, 29, 16, 1},
      {"door far right, four on", Door(), PictureChoice::kFarSide, 4, 4, 7, 24, 156, 16, 0},
      {"window far left", Window(), PictureChoice::kFarSide, 3, 0, 10, 36, 11, 15, 1},
      {"window far right", Window(), PictureChoice::kFarSide, 4, 4, 7, 24, 156, 18, 0},
      {"decoration 0", Decoration(0), PictureChoice::kFarSide, 3, 0, 10, 36, 11, 19, 1},
      {"decoration 0 right", Decoration(0), PictureChoice::kFarSide, 4, 4, 7, 24, 156, 21, 0},
      {"decoration 1", Decoration(1), PictureChoice::kFarSide, 3, 0, 10, 36, 11, 15, 1},
      {"decoration 2", Decoration(2), PictureChoice::kFarSide, 3, 0, 10, 36, 11, 17, 1},
      {"decoration 2 right", Decoration(2), PictureChoice::kFarSide, 4, 4, 7, 24, 156, 19, 0},
      {"decoration 3", Decoration(3), PictureChoice::kFarSide, 3, 0, 10, 36, 11, 15, 1},
      {"decoration 3 right", Decoration(3), PictureChoice::kFarSide, 4, 4, 7, 24, 156, 19, 0},
      {"decoration 4", Decoration(4), PictureChoice::kFarSide, 3, 0, 10, 36, 11, 17, 1},
      {"decoration 4 right", Decoration(4), PictureChoice::kFarSide, 4, 4, 7, 24, 156, 20, 0},
  };
  for (const PlaceCase& c : cases) ExpectPlaced(registry, c);
}

TEST(WallMountedColour, TheSidesVariantAndNoneOutsideTheSides) {
  // Zeroed first, then the first and last sides get different values, so a mixed-up index would
  // show.
  MapCell cell{};
  cell.sideVariant[0] = 7;
  cell.sideVariant[3] = 9;
  EXPECT_EQ(SideVariant(&cell, 0), 7);
  EXPECT_EQ(SideVariant(&cell, 3), 9);
  // Sides run from 0 to 3. An index just past either end, or a null cell, gives 0 instead of a
  // read outside the array.
  EXPECT_EQ(SideVariant(&cell, 4), 0);
  EXPECT_EQ(SideVariant(&cell, -1), 0);
  EXPECT_EQ(SideVariant(nullptr, 0), 0);
}

}  // namespace
