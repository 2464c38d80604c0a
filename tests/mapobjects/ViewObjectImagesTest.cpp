/*
 * Loads wall, road, tree and sign pictures from the built data and checks which ones exist, what
 * size some of them have, and that unloading clears them. The fixture starts a game and keeps a
 * pointer to one of the registry's remap sets, which the tests pass to LoadImages. Load state sits
 * in the kind object itself, as the loaded flag, the byte count and the picture pointers, so the
 * tests load first, inspect next and then unload.
 */
#include <gtest/gtest.h>

#include "core/GameCore.h"
#include "kit/Host.h"
#include "kit/NullBackend.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/RoadObject.h"
#include "mapobjects/SignObject.h"
#include "mapobjects/TreeGroupObject.h"
#include "mapobjects/TreeObject.h"
#include "mapobjects/WallObject.h"
#include "platform/Image.h"
#include "support/BuiltDataFixture.h"

namespace {

// The walls, roads, trees and signs load their pictures from the data the
// build made.
class ViewObjectImages : public BuiltDataFixture {
 protected:
  void SetUp() override {
    BuiltDataFixture::SetUp();
    StartGame();
    // Taken after StartGame because it points into the registry the game holds. The fixture only
    // borrows the set and never frees it.
    shade = &game.registry->remapSets[0];
  }

  RemapSet* shade = nullptr;
};

TEST_F(ViewObjectImages, WallsLoadTheirSixPicturesAndSwitches) {
  WallObject& bricks = Kind<WallObject>(48);
  bricks.LoadImages(shade, nullptr);
  EXPECT_EQ(bricks.loaded, 1);
  EXPECT_EQ(bricks.shadeSet, shade);
  ASSERT_NE(bricks.PictureImage(WallObject::kFront, 1), nullptr);
  EXPECT_EQ(bricks.PictureImage(WallObject::kFront, 1)->width, 168) << "one cell ahead the face is 168 wide";
  EXPECT_EQ(bricks.PictureImage(WallObject::kFront, 1)->height, 102);
  for (WallObject::Picture p : {WallObject::kNearA, WallObject::kNearB}) {
    ASSERT_NE(bricks.PictureImage(p, 0), nullptr);
    EXPECT_EQ(bricks.PictureImage(p, 0)->width, 12);
  }
  // Pictures are asked for by distance, 1 to 5, while the switch sprites count from 0, hence d -
  // 1: distance 5 is sprite 4.
  for (i32 d = 1; d <= 5; ++d) {
    EXPECT_NE(bricks.PictureImage(WallObject::kSideA, d), nullptr) << d;
    EXPECT_NE(bricks.PictureImage(WallObject::kSideB, d), nullptr) << d;
    EXPECT_NE(bricks.switchOffSprites.At(d - 1), nullptr) << d;
    EXPECT_NE(bricks.switchOnSprites.At(d - 1), nullptr) << d;
    // Comparing two booleans checks absence as well as presence: no far side at distances 1 and 2,
    // one at 3, 4 and 5.
    EXPECT_EQ(bricks.PictureImage(WallObject::kFarSide, d) != nullptr, d >= 3) << d;
  }
  EXPECT_EQ(bricks.PictureImage(WallObject::kFarSide, 3)->width, 25) << "the far side face is drawn at its size";
  EXPECT_GT(bricks.imageBytes, 0);

  // A second load changes nothing; an unload frees everything.
  const i32 bytes = bricks.imageBytes;
  // The second argument differs from the first load's, yet an already loaded kind must keep its
  // byte count.
  bricks.LoadImages(shade, shade);
  EXPECT_EQ(bricks.imageBytes, bytes);
  bricks.UnloadImages();
  EXPECT_EQ(bricks.loaded, 0);
  EXPECT_EQ(bricks.imageBytes, 0);
  EXPECT_EQ(bricks.PictureImage(WallObject::kFront, 1), nullptr);
  EXPECT_EQ(bricks.PictureImage(WallObject::kNearA, 0), nullptr);

  // A wall kind without a switch loads none.
  WallObject& house = Kind<WallObject>(6);
  house.LoadImages(shade, nullptr);
  EXPECT_NE(house.PictureImage(WallObject::kFront, 2), nullptr);
  EXPECT_EQ(house.switchOffSprites.At(0), nullptr);
}

TEST_F(ViewObjectImages, RoadsLoadTheirPictureAndEveryMask) {
  RoadObject& road = Kind<RoadObject>(27);
  road.LoadImages(shade, nullptr);
  ASSERT_NE(road.roadImage, nullptr);
  // The picture's bottom edge rests on row 120: one 50 high would start at row 70.
  EXPECT_EQ(road.roadImageTop, 120 - road.roadImage->height);
  // How many masks each depth has, filled from index 0. Depth 0 has two centre masks and no side
  // mask; depth 3 has four centre masks but one side mask. Slots past the count must stay null.
  const int centre[4] = {2, 4, 4, 4}, side[4] = {0, 2, 4, 1};
  for (int d = 0; d < RoadObject::kTileDepths; ++d) {
    for (int i = 0; i < RoadObject::kTileIndices; ++i) {
      EXPECT_EQ(road.centreMasks[d][i] != nullptr, i < centre[d]) << d << " " << i;
      EXPECT_EQ(road.sideMasks[d][i] != nullptr, i < side[d]) << d << " " << i;
    }
  }
  EXPECT_GT(road.imageBytes, 0);
  road.UnloadImages();
  EXPECT_EQ(road.roadImage, nullptr);
  // This slot was filled before the unload, as depth 1 has four centre masks, so null here shows
  // it was cleared.
  EXPECT_EQ(road.centreMasks[1][3], nullptr);
  EXPECT_EQ(road.loaded, 0);
}

TEST_F(ViewObjectImages, TreesAndSignsLoadTheirDistanceSets) {
  TreeGroupObject& group = Kind<TreeGroupObject>(115);
  group.LoadImages(shade, nullptr);
  ASSERT_NE(group.GetTalkImage(), nullptr);
  EXPECT_LE(group.GetTalkImage()->width, 54) << "the nearest trees are cut to their crop width";
  ASSERT_NE(group.treeSprites.At(1), nullptr);
  EXPECT_EQ(group.treeSprites.At(1)->width, 42) << "a crop of 41 rounds up to 42";
  TreeObject& tree = Kind<TreeObject>(33);
  tree.LoadImages(shade, nullptr);
  SignObject& sign = Kind<SignObject>(16);
  sign.LoadImages(shade, nullptr);
  for (int d = 0; d < 5; ++d) {
    EXPECT_NE(group.treeSprites.At(d), nullptr) << d;
    EXPECT_NE(tree.treeSprites.At(d), nullptr) << d;
    EXPECT_NE(sign.signSprites.At(d), nullptr) << d;
  }
  // The casts give three unrelated pointer types one common type, which the braced list needs.
  for (MapObject* kind : {(MapObject*)&group, (MapObject*)&tree, (MapObject*)&sign}) {
    EXPECT_GT(kind->imageBytes, 0);
    kind->UnloadImages();
    EXPECT_EQ(kind->loaded, 0);
  }
  EXPECT_EQ(group.GetTalkImage(), nullptr);
}

}  // namespace
