#include <gtest/gtest.h>

#include "core/MapCell.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/SignObject.h"
#include "mapobjects/TreeGroupObject.h"
#include "mapobjects/TreeObject.h"

namespace {

constexpr i32 kTreeGroup01 = 115, kTreeGroup02 = 116, kWall = 6;

// Placements on the registry's geometry: face widths 216, 168, 109, 72,
// 46, 37 (read at depth 6: -12), centre face left x -12, 12, 42, 60, 73,
// 78 (at depth 6: 0), face heights 0, 102, 67, 45, 28, 22 and face tops 0,
// 6, 12, 16, 18, 20; the floor rows 102, 80, 60, 46, 40, 38 and the row
// heights 18, 34, 22, 16, 9, 6.
class Placements : public ::testing::Test {
 protected:
  void SetUp() override { registry.Build(nullptr); }
  TreeGroupObject& Group(i32 id) { return *static_cast<TreeGroupObject*>(registry.GetKind(id)); }
  MapObjectRegistry registry;
};

TEST_F(Placements, SingleTreesStandCentredOnTheirCell) {
  struct Case {
    i32 depth, column, w, h, x, y;
  };
  // At depth 5 the far edge's entries come from the next tables, as the
  // flat geometry gives them: such a tree lands left of the view.
  for (Case c : {Case{1, 2, 53, 60, 70, 48}, Case{1, 1, 53, 60, -39, 48}, Case{2, 3, 35, 40, 150, 39},
                 Case{3, 4, 22, 25, 177, 36}, Case{5, 2, 17, 20, -14, 22}}) {
    i32 x = 0, y = 0;
    TreeObject::Place(c.depth, c.column, registry, c.w, c.h, x, y);
    EXPECT_EQ(x, c.x) << "depth " << c.depth << " column " << c.column;
    EXPECT_EQ(y, c.y) << "depth " << c.depth << " column " << c.column;
  }
}

TEST_F(Placements, TreeGroupsByDepthColumnAndSlot) {
  TreeGroupObject& group = Group(kTreeGroup01);
  const i32 offsets[5] = {9, -14, -9, -10, -5};  // 15, -24, -15, -18, -9 in 320-wide units
  for (int d = 0; d < 5; ++d) EXPECT_EQ(group.treeOffsets[d], offsets[d]);
  struct BaseCase {
    i32 depth, column, x, y, width;
  };
  for (BaseCase c : {BaseCase{0, 2, -30, 138, 222}, BaseCase{1, 2, 12, 107, 151}, BaseCase{2, 1, -57, 80, 98},
                     BaseCase{3, 4, 186, 59, 64}, BaseCase{5, 0, 11, 42, 33}}) {
    const TreeGroupObject::GroupBase base = group.Base(c.depth, c.column, registry);
    EXPECT_EQ(base.x, c.x) << "depth " << c.depth << " column " << c.column;
    EXPECT_EQ(base.y, c.y) << "depth " << c.depth << " column " << c.column;
    EXPECT_EQ(base.width, c.width) << "depth " << c.depth << " column " << c.column;
  }
  struct SlotCase {
    i32 depth, column, facing, slot, w, h, x, y;
  };
  for (SlotCase c : {SlotCase{1, 2, 0, 0, 36, 40, 16, 51}, SlotCase{1, 2, 0, 7, 54, 60, 128, 43},
                     SlotCase{1, 2, 1, 0, 36, 40, 134, 51}, SlotCase{2, 1, 2, 3, 24, 27, 19, 44}}) {
    i32 x = 0, y = 0;
    TreeGroupObject::PlaceSlot(group.Base(c.depth, c.column, registry), c.facing, c.slot, c.depth, c.column, c.w,
                               c.h, x, y);
    EXPECT_EQ(x, c.x) << "slot " << c.slot << " facing " << c.facing;
    EXPECT_EQ(y, c.y) << "slot " << c.slot << " facing " << c.facing;
  }
  // The far row is drawn one size smaller.
  EXPECT_EQ(TreeGroupObject::SlotSpriteDepth(0, 0), 1);
  EXPECT_EQ(TreeGroupObject::SlotSpriteDepth(3, 4), 5);
  EXPECT_EQ(TreeGroupObject::SlotSpriteDepth(2, 5), 5);
  EXPECT_EQ(TreeGroupObject::SlotSpriteDepth(4, 0), 1);
  EXPECT_EQ(TreeGroupObject::SlotSpriteDepth(7, 3), 3);
}

// Slots written as bit@position, in drawing order.
std::string Slots(const TreeGroupObject& group, const MapCell& cell, i32 facing, i32 depth,
                  const MapObjectRegistry& registry, const TreeGroupObject* overlay = nullptr) {
  TreeGroupObject::TreeChoice trees[TreeGroupObject::kSlots];
  const int count = group.ChooseTrees(cell, facing, depth, registry, trees);
  std::string out;
  for (int i = 0; i < count; ++i) {
    if (!out.empty()) out += ' ';
    out += std::to_string(TreeGroupObject::SlotBit(facing, trees[i].slot)) + "@" +
           std::to_string(TreeGroupObject::SlotPosition(facing, trees[i].slot));
    if (overlay && trees[i].owner == overlay) out += "o";
  }
  return out;
}

TEST_F(Placements, TreeGroupsTurnWithTheParty) {
  MapCell cell{};
  cell.kind = kTreeGroup01;
  cell.option = 255;
  const TreeGroupObject& group = Group(kTreeGroup01);
  EXPECT_EQ(Slots(group, cell, 0, 1, registry), "1@1 2@5 4@3 8@7 16@2 32@6 64@4 128@8");
  EXPECT_EQ(Slots(group, cell, 1, 1, registry), "1@8 16@4 4@6 64@2 2@7 32@3 8@5 128@1");
  EXPECT_EQ(Slots(group, cell, 2, 1, registry), "128@1 64@5 32@3 16@7 8@2 4@6 2@4 1@8");
  EXPECT_EQ(Slots(group, cell, 3, 1, registry), "128@8 8@4 32@6 2@2 64@7 4@3 16@5 1@1");
  // In the party's own cell only the far row.
  EXPECT_EQ(Slots(group, cell, 0, 0, registry), "1@1 2@5 4@3 8@7");
  // A facing from a damaged save is taken as the nearest one.
  EXPECT_EQ(Slots(group, cell, 9, 1, registry), Slots(group, cell, 3, 1, registry));
  EXPECT_EQ(Slots(group, cell, -2, 1, registry), Slots(group, cell, 0, 1, registry));

  // A tree-group overlay adds its trees with its own pictures; another
  // kind as overlay adds nothing.
  cell.option = 1 | 4;
  cell.overlayKind = kTreeGroup02;
  cell.overlayOption = 4 | 128;
  EXPECT_EQ(Slots(group, cell, 0, 1, registry, &Group(kTreeGroup02)), "1@1 4@3 128@8o");
  cell.overlayKind = kWall;
  EXPECT_EQ(Slots(group, cell, 0, 1, registry), "1@1 4@3");
  cell.option = 0;
  EXPECT_EQ(Slots(group, cell, 0, 1, registry), "") << "no trees, no overlay: nothing";
}

TEST_F(Placements, SignsOnFrontSideAndOwnWalls) {
  struct Case {
    i32 depth, column, face, w, h;
    i32 spriteDepth, x, y;
    u32 mirror;
  };
  const Case cases[] = {
      {1, 2, 0, 40, 40, 1, 9, 73, 0},
      {3, 1, 0, 17, 17, 3, -12, 47, 0},
      {1, 2, 3, 40, 40, 1, 6, 65, 0},
      {2, 2, 3, 26, 26, 2, 40, 51, 0},
      {2, 1, 1, 26, 26, 2, 46, 55, 0},
      // The right-hand side walls show the sign one cell further on,
      // mirrored; the outer columns' only at depths 3 and 4.
      {0, 3, 1, 40, 40, 1, 146, 74, 1},
      {4, 3, 1, 8, 8, 5, 109, 40, 1},
      {3, 0, 1, 11, 11, 4, -12, 35, 0},
      {4, 4, 1, 8, 8, 5, 143, 34, 0},
      {5, 3, 1, 8, 8, 0, 0, 0, 0},
      {2, 0, 1, 11, 11, 0, 0, 0, 0},
      {1, 2, 1, 40, 40, 0, 0, 0, 0},
      {0, 1, 1, 40, 40, 0, 0, 0, 0},
      {0, 2, 0, 40, 40, 0, 0, 0, 0},
      {1, 2, 2, 40, 40, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "depth " << c.depth << " column " << c.column << " face " << c.face);
    const SignObject::Placement p = SignObject::Place(c.depth, c.column, c.face, registry, c.w, c.h);
    EXPECT_EQ(p.spriteDepth, c.spriteDepth);
    EXPECT_EQ(SignObject::SpriteDepth(c.depth, c.column, c.face), c.spriteDepth);
    if (!c.spriteDepth) continue;
    EXPECT_EQ(p.x, c.x);
    EXPECT_EQ(p.y, c.y);
    EXPECT_EQ(p.mirror, c.mirror);
  }
}

}  // namespace
