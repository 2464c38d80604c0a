#include <gtest/gtest.h>

#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/WallObject.h"

namespace {

using Wall = WallObject;

// Walls placed in the view by depth, column, face and parity, on the
// registry's geometry: face widths 216, 168, 109, 72, 46, 37, the centre
// face's left x -12, 12, 42, 60, 73, 78 and the faces' top y 0, 6, 12, 16,
// 18, 20 by depth 0..5.
TEST(WallPlacement, EveryFaceByDepthColumnAndParity) {
  MapObjectRegistry registry;
  registry.Build(nullptr);
  struct Case {
    i32 depth, column, face, parity, width;
    Wall::Picture picture;
    i32 x, y;
    u32 mirror, strips;
  };
  const Case cases[] = {
      // Beside the party: the near picture by parity, whatever the face.
      {0, 1, 0, 1, 12, Wall::kNearA, 0, 0, 1, 0},
      {0, 1, 1, 0, 12, Wall::kNearB, 0, 0, 1, 0},
      {0, 3, 0, 0, 12, Wall::kNearB, 180, 0, 0, 0},
      {0, 3, 1, 1, 12, Wall::kNearA, 180, 0, 0, 0},
      {0, 2, 0, 0, 12, Wall::kNoPicture, 0, 0, 0, 0},
      {0, 0, 0, 1, 12, Wall::kNoPicture, 0, 0, 0, 0},
      // Front faces: outer columns mirror on parity 0, the inner three on
      // parity 1; the mirrored right-hand faces move a pixel left.
      {1, 0, 0, 0, 168, Wall::kFront, -324, 6, 1, 0},
      {1, 0, 0, 1, 168, Wall::kFront, -324, 6, 0, 0},
      {1, 1, 0, 0, 168, Wall::kFront, -156, 6, 0, 0},
      {1, 1, 0, 1, 168, Wall::kFront, -156, 6, 1, 0},
      {1, 2, 0, 1, 168, Wall::kFront, 12, 6, 1, 0},
      {1, 3, 0, 0, 168, Wall::kFront, 180, 6, 0, 0},
      {1, 3, 0, 1, 168, Wall::kFront, 179, 6, 1, 0},
      {1, 4, 0, 0, 168, Wall::kFront, 347, 6, 1, 0},
      {1, 4, 0, 1, 168, Wall::kFront, 348, 6, 0, 0},
      {3, 2, 0, 0, 48, Wall::kFront, 60, 16, 0, 0},
      {4, 1, 0, 0, 37, Wall::kFront, 27, 18, 0, 0},
      // At depth 5 the faces of columns 1 and 3 get their edge strips.
      {5, 1, 0, 0, 37, Wall::kFront, 41, 20, 0, 1},
      {5, 3, 0, 1, 37, Wall::kFront, 114, 20, 1, 1},
      {5, 2, 0, 0, 37, Wall::kFront, 78, 20, 0, 0},
      // Side faces: column 1 from the centre face's left edge, mirrored
      // (a pixel further left at depth 2); column 3 up to its right edge.
      {1, 1, 1, 0, 30, Wall::kSideA, 12, 6, 1, 0},
      {1, 1, 1, 1, 30, Wall::kSideB, 12, 6, 1, 0},
      {2, 1, 1, 1, 20, Wall::kSideB, 41, 12, 1, 0},
      {1, 3, 1, 0, 30, Wall::kSideA, 150, 6, 0, 0},
      {2, 3, 1, 0, 20, Wall::kSideA, 131, 12, 0, 0},
      {4, 3, 1, 1, 7, Wall::kSideB, 112, 18, 0, 0},
      // The outer columns' side faces at their fixed places, depths 3..5.
      {3, 0, 1, 0, 25, Wall::kFarSide, 1, 12, 1, 0},
      {4, 0, 1, 1, 16, Wall::kFarSide, 23, 18, 1, 0},
      {5, 0, 1, 0, 11, Wall::kFarSide, 40, 22, 1, 0},
      {3, 4, 1, 0, 25, Wall::kFarSide, 167, 13, 0, 0},
      {4, 4, 1, 1, 16, Wall::kFarSide, 153, 19, 0, 0},
      {5, 4, 1, 0, 11, Wall::kFarSide, 143, 22, 0, 0},
      // Faces nobody sees.
      {1, 0, 1, 0, 30, Wall::kNoPicture, 0, 0, 0, 0},
      {2, 4, 1, 1, 30, Wall::kNoPicture, 0, 0, 0, 0},
      {1, 2, 1, 0, 30, Wall::kNoPicture, 0, 0, 0, 0},
      {3, 2, 3, 0, 30, Wall::kNoPicture, 0, 0, 0, 0},
      {6, 2, 0, 0, 30, Wall::kNoPicture, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const Wall::Placement p = Wall::Place(c.depth, c.column, c.face, c.parity, registry, c.width);
    SCOPED_TRACE(testing::Message() << "depth " << c.depth << " column " << c.column << " face " << c.face
                                    << " parity " << c.parity);
    EXPECT_EQ(p.picture, c.picture);
    EXPECT_EQ(Wall::ChoosePicture(c.depth, c.column, c.face, c.parity), c.picture);
    if (c.picture == Wall::kNoPicture) continue;
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
    EXPECT_EQ(p.mirror, c.mirror);
    EXPECT_EQ(p.edgeStrips, c.strips);
  }
}

TEST(WallDecoration, BuilderStoresTheSwitchOffsetsInViewUnits) {
  MapObjectRegistry registry;
  registry.Build(nullptr);
  struct Case {
    i32 kind, image;
    i32 x[5], y[5];
  };
  const Case cases[] = {
      {48, 7860, {37, 25, 16, 10, 7}, {45, 30, 19, 12, 9}},
      {49, 7870, {39, 25, 16, 10, 7}, {55, 36, 24, 15, 10}},
      {50, 7880, {121, 80, 53, 33, 28}, {30, 19, 13, 8, 6}},
      {166, 7760, {30, 20, 14, 8, 5}, {42, 27, 18, 12, 9}},
  };
  for (const Case& c : cases) {
    const Wall* wall = static_cast<Wall*>(registry.GetKind(c.kind));
    EXPECT_EQ(wall->decorationImageId, c.image);
    for (int d = 0; d < 5; ++d) {
      EXPECT_EQ(wall->decorationX[d], c.x[d]) << c.kind << " depth " << d + 1;
      EXPECT_EQ(wall->decorationY[d], c.y[d]) << c.kind << " depth " << d + 1;
    }
  }
  for (i32 kind : {6, 7, 162}) EXPECT_EQ(static_cast<Wall*>(registry.GetKind(kind))->decorationImageId, 0);

  // Mirrored, the offset is measured from the front face's right edge.
  const Wall* blue = static_cast<Wall*>(registry.GetKind(48));
  EXPECT_EQ(blue->SwitchOffsetX(1, 0, 168, 16), 37);
  EXPECT_EQ(blue->SwitchOffsetX(1, 1, 168, 16), 168 - 37 - 16);
  EXPECT_EQ(blue->SwitchOffsetX(5, 1, 37, 5), 37 - 7 - 5);
}

}  // namespace
