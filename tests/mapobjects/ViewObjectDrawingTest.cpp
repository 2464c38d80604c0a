#include <gtest/gtest.h>

#include <cstring>

#include "adventure/ViewTestGame.h"
#include "core/MapCell.h"
#include "mapobjects/BrickDoorObject.h"
#include "mapobjects/DoorFrameObject.h"
#include "mapobjects/SecretSwitchObject.h"
#include "mapobjects/SignObject.h"
#include "mapobjects/TreeGroupObject.h"
#include "mapobjects/TreeObject.h"
#include "mapobjects/WallObject.h"
#include "platform/Blob.h"
#include "platform/Image.h"

namespace {

constexpr i32 kBlueBricks = 48, kBrickDoor = 17, kGreenBrickDoor = 163, kMonsterHeadFrame = 52, kSecretSwitch = 150, kTree01 = 33, kSignInn = 16,
              kTreeGroup01 = 115;

// A picture whose first and last columns carry their own index, so that a
// test sees which way round it was drawn.
Image* Picture(i32 w, i32 h, u8 first, u8 middle, u8 last) {
  Image* image = new Image;
  image->AllocatePixels(w, h);
  for (i32 y = 0; y < h; ++y)
    for (i32 x = 0; x < w; ++x) image->pixels[y * w + x] = x == 0 ? first : (x == w - 1 ? last : middle);
  return image;
}
Image* Solid(i32 w, i32 h, u8 index) { return Picture(w, h, index, index, index); }

// The real kinds drawing through the adventure screen into a cleared
// Canvas, with pictures of the test's own (the kinds free them).
class ViewObjectDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    view.game.registry->Build(&view.game);
    view.MakeMap(3, 3, 2, 1, 1);
  }
  template <class T>
  T& Kind(i32 id) {
    return *static_cast<T*>(view.game.registry->GetKind(id));
  }
  void Clear() { std::memset(view.game.canvas->frameBuffer, 0, Canvas::kPixelCount); }
  // One hot spot of someone farther away, spanning the view x range.
  void FartherHotSpot(i32 from, i32 to) {
    view.adventure->drawingPass = 1;
    ASSERT_EQ(view.adventure->AddViewHotSpot(&Kind<MapObject>(kTree01), nullptr, &cell, -1, nullptr, 5, 2, 0, from,
                                             0, from, to, 0),
              1u);
  }
  void Animate(const ViewRecord& spot) {
    spot.object->Animate(spot.area, spot.cell, spot.side, spot.image, spot.depth, spot.column, spot.face, spot.x,
                         spot.y);
  }
  u8 Pixel(i32 x, i32 y) const { return view.Pixel(x, y); }
  // Colour variant n as a table that changes index from into to.
  void ColourChanging(i32 n, u8 from, u8 to) {
    ColourVariant* colour = view.game.registry->GetColour(n);
    delete colour->table;
    colour->table = new Blob;
    u8* table = colour->table->Allocate(256);
    for (int i = 0; i < 256; ++i) table[i] = (u8)i;
    table[from] = to;
  }
  i32 PixelsOf(u8 index) const {
    i32 n = 0;
    for (i32 i = 0; i < Canvas::kPixelCount; ++i) n += view.game.canvas->frameBuffer[i] == index;
    return n;
  }

  ViewTestGame view;
  MapCell cell{};
};

TEST_F(ViewObjectDrawing, WallFacesPaintAtTheirPlaces) {
  WallObject& wall = Kind<WallObject>(kBlueBricks);
  wall.frontSprites.images[0] = Solid(168, 102, 7);
  wall.frontSprites.images[4] = Picture(37, 22, 11, 7, 12);
  cell.kind = kBlueBricks;
  // One cell ahead: view x 12..179, rows 6..107; the canvas is 8 to the left.
  wall.Draw(nullptr, 1, 2, 0, 0, &cell, 0);
  EXPECT_EQ(Pixel(4, 6), 7);
  EXPECT_EQ(Pixel(171, 107), 7);
  EXPECT_EQ(Pixel(3, 50), 0);
  EXPECT_EQ(Pixel(4, 5), 0);
  EXPECT_EQ(Pixel(4, 108), 0);
  // Five cells ahead in column 1, mirrored: the face at view x 41..77 with
  // its columns reversed, and the strips beside it, not mirrored, copying
  // its first column on the left and its last on the right.
  Clear();
  wall.Draw(nullptr, 5, 1, 0, 0, &cell, 1);
  EXPECT_EQ(Pixel(32, 25), 11);
  EXPECT_EQ(Pixel(33, 25), 12);
  EXPECT_EQ(Pixel(69, 25), 11);
  EXPECT_EQ(Pixel(70, 25), 12);
  EXPECT_EQ(Pixel(71, 25), 0);
  EXPECT_EQ(Pixel(50, 19), 0);
  EXPECT_EQ(Pixel(50, 20), 7);
}

TEST_F(ViewObjectDrawing, TheCellsColourHoldsForTheWholeWall) {
  WallObject& wall = Kind<WallObject>(kBlueBricks);
  wall.frontSprites.images[4] = Picture(37, 22, 11, 7, 12);
  ColourVariant* colour = view.game.registry->GetColour(5);
  colour->table = new Blob;
  u8* table = colour->table->Allocate(256);
  for (int i = 0; i < 256; ++i) table[i] = (u8)i;
  table[7] = 9;
  table[11] = 13;
  cell.kind = kBlueBricks;
  cell.variant = 5;
  wall.Draw(nullptr, 5, 1, 0, 0, &cell, 0);
  EXPECT_EQ(Pixel(50, 25), 9);
  EXPECT_EQ(Pixel(32, 25), 13) << "the strips too";
  EXPECT_EQ(view.game.canvas->remap, view.game.canvas->identity) << "and no further";
}

// A closed brick door's leaf is drawn in its cell's overlay colour at
// every depth and column, by both kinds of door, from the first draw of a
// door that never moved, and again on each draw after the colour changes.
TEST_F(ViewObjectDrawing, AClosedDoorsLeafTakesItsCellsOverlayColourOnEveryDraw) {
  DoorFrameObject& frame = Kind<DoorFrameObject>(kMonsterHeadFrame);
  const i32 widths[5] = {60, 40, 26, 17, 13};
  for (int d = 0; d < 5; ++d) frame.leafSprites.images[d] = Solid(widths[d], 30 - 5 * d, 7);
  ColourChanging(5, 7, 9);
  ColourChanging(6, 7, 10);
  for (i32 kind : {kBrickDoor, kGreenBrickDoor}) {
    BrickDoorObject& door = Kind<BrickDoorObject>(kind);
    ASSERT_EQ(door.classCode, BrickDoorObject::kClassCode);
    for (i32 depth = 1; depth <= 5; ++depth)
      for (i32 column = 0; column <= 4; ++column) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << " depth " << depth << " column " << column);
        view.map.ClearObjectStates();  // as a map just loaded: the door has never moved
        MapCell& at = *view.map.GetCell(1, 0);
        at.kind = (u8)kind;
        at.area = 1;
        at.overlayKind = kMonsterHeadFrame;
        for (u8 overlay : {5, 6}) {
          at.overlayVariant = overlay;
          Clear();
          door.Draw(&view.Area(1), depth, column, 0, 0, &at, 0);
          const i32 drawn = PixelsOf(overlay == 5 ? 9 : 10);
          EXPECT_EQ(PixelsOf(7), 0) << "the leaf uncoloured, overlay " << (int)overlay;
          if (column == 2) {
            EXPECT_GT(drawn, 0) << "the leaf in front of the party, overlay " << (int)overlay;
          }
        }
      }
  }
}

TEST_F(ViewObjectDrawing, WallsTrimTheHotSpotsTheyCover) {
  WallObject& wall = Kind<WallObject>(kBlueBricks);
  const i32 widths[5] = {168, 109, 72, 46, 37};
  for (int d = 0; d < 5; ++d) wall.frontSprites.images[d] = Solid(widths[d], 10, 7);
  wall.nearImageA = Solid(12, 120, 7);
  wall.nearImageB = Solid(12, 120, 7);
  struct Case {
    i32 depth, column, from, to;
    u32 kept;
    i32 keptFrom, keptTo;
  };
  const Case cases[] = {
      {2, 2, 20, 60, 1, 20, 42},    // the face [42, 151] covers its right end
      {4, 2, 0, 184, 1, 119, 184},  // [73, 119] inside it: the right part stays
      {4, 1, 0, 184, 1, 0, 27},     // [27, 73] from a left column: the left part stays
      {1, 2, 50, 70, 0, 0, 0},      // wholly covered
      {0, 3, 100, 184, 1, 100, 180},
  };
  for (const Case& c : cases) {
    view.adventure->hotSpotCount = 0;
    FartherHotSpot(c.from, c.to);
    wall.Draw(nullptr, c.depth, c.column, 0, 0, &cell, 0);
    SCOPED_TRACE(testing::Message() << "depth " << c.depth << " column " << c.column);
    ASSERT_EQ(view.adventure->hotSpotCount, c.kept);
    if (!c.kept) continue;
    EXPECT_EQ(view.adventure->hotSpots[0].xFrom, c.keptFrom);
    EXPECT_EQ(view.adventure->hotSpots[0].xTo, c.keptTo);
  }
}

TEST_F(ViewObjectDrawing, TheSwitchShowsOnItsWallsFrontFace) {
  WallObject& wall = Kind<WallObject>(kBlueBricks);
  wall.frontSprites.images[0] = Solid(168, 102, 7);
  wall.switchOffSprites.images[0] = Solid(16, 16, ViewTestGame::kWhite);
  wall.switchOnSprites.images[0] = Picture(16, 16, 21, 22, 23);
  SecretSwitchObject& secret = Kind<SecretSwitchObject>(kSecretSwitch);
  MapArea& area = view.Area(1);
  cell.kind = kBlueBricks;
  // 37 right of the face's left edge (view 12) and 45 below its top (6);
  // drawn opaque, the key colour included.
  secret.Draw(&area, 1, 2, 0, 0, &cell, 0);
  EXPECT_EQ(Pixel(41, 51), ViewTestGame::kWhite);
  EXPECT_EQ(Pixel(40, 51), 0);
  EXPECT_EQ(Pixel(41, 50), 0);
  area.state = 1;
  secret.Draw(&area, 1, 2, 0, 0, &cell, 0);
  EXPECT_EQ(Pixel(41, 51), 21);
  // Mirrored with the face: 37 from its right edge, columns reversed.
  Clear();
  secret.Draw(&area, 1, 2, 0, 0, &cell, 1);
  EXPECT_EQ(Pixel(119, 51), 23);
  EXPECT_EQ(Pixel(134, 51), 21);
  EXPECT_EQ(Pixel(135, 51), 0);
  // Not on side faces, not beside the party, not on another kind's cell.
  Clear();
  secret.Draw(&area, 1, 1, 1, 0, &cell, 0);
  secret.Draw(&area, 0, 2, 0, 0, &cell, 0);
  cell.kind = kBrickDoor;
  secret.Draw(&area, 1, 2, 0, 0, &cell, 0);
  EXPECT_EQ(view.NonZeroPixels(), 0);
}

TEST_F(ViewObjectDrawing, TreesAndSignsWaitBehindAFartherHotSpot) {
  TreeObject& tree = Kind<TreeObject>(kTree01);
  tree.treeSprites.images[0] = Solid(53, 60, 30);
  view.adventure->drawingPass = 1;
  // Nothing recorded yet: the tree is painted at once, at view (70, 48).
  tree.Draw(nullptr, 1, 2, 0, 0, &cell, 0);
  EXPECT_EQ(Pixel(62, 48), 30);
  EXPECT_EQ(view.adventure->hotSpotCount, 0u);

  // Behind a hot spot it records one instead and paints when animated.
  Clear();
  FartherHotSpot(0, 184);
  tree.Draw(nullptr, 1, 2, 0, 0, &cell, 0);
  EXPECT_EQ(view.NonZeroPixels(), 0);
  ASSERT_EQ(view.adventure->hotSpotCount, 2u);
  const ViewRecord& spot = view.adventure->hotSpots[1];
  EXPECT_EQ(spot.object, &tree);
  EXPECT_EQ(spot.x, 70);
  EXPECT_EQ(spot.y, 48);
  EXPECT_EQ(spot.xFrom, 70);
  EXPECT_EQ(spot.xTo, 123);
  Animate(spot);
  EXPECT_EQ(Pixel(62, 48), 30);

  // A mirrored sign keeps its mirror in the record: on the right-hand side
  // wall beside the party it shows one cell on, at view (146, 74).
  Clear();
  SignObject& sign = Kind<SignObject>(kSignInn);
  sign.signSprites.images[0] = Picture(40, 40, 31, 32, 33);
  sign.Draw(nullptr, 0, 3, 1, 0, &cell, 0);
  ASSERT_EQ(view.adventure->hotSpotCount, 3u);
  EXPECT_EQ(view.adventure->hotSpots[2].face, 1);
  EXPECT_EQ(view.NonZeroPixels(), 0);
  Animate(view.adventure->hotSpots[2]);
  EXPECT_EQ(Pixel(138, 74), 33);
  EXPECT_EQ(Pixel(139, 74), 32);

  // A tree group records the span its trees may take and paints them all
  // when animated.
  Clear();
  TreeGroupObject& group = Kind<TreeGroupObject>(kTreeGroup01);
  group.treeSprites.images[1] = Solid(36, 40, 34);
  cell.option = 1;
  group.Draw(nullptr, 1, 2, 0, 0, &cell, 0);
  ASSERT_EQ(view.adventure->hotSpotCount, 4u);
  EXPECT_EQ(view.adventure->hotSpots[3].xFrom, 3);
  EXPECT_EQ(view.adventure->hotSpots[3].xTo, 180);
  EXPECT_EQ(view.NonZeroPixels(), 0);
  Animate(view.adventure->hotSpots[3]);
  EXPECT_EQ(Pixel(8, 51), 34);
  EXPECT_EQ(Pixel(7, 51), 0);
}

TEST_F(ViewObjectDrawing, AFullHotSpotListPaintsAtOnce) {
  TreeObject& tree = Kind<TreeObject>(kTree01);
  tree.treeSprites.images[0] = Solid(53, 60, 30);
  view.adventure->drawingPass = 1;
  view.adventure->hotSpotCount = AdventureScreen::kMaxHotSpots;
  tree.Draw(nullptr, 1, 2, 0, 0, &cell, 0);
  EXPECT_EQ(Pixel(62, 48), 30);
}

}  // namespace
