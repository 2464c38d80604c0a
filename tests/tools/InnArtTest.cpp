// The inn's pictures, decoded the way the game reads them, fit the places
// the inn draws them at, and the bartender's frames, drawn unkeyed over the
// room, carry the room behind him.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "adventure/ConversationScreen.h"
#include "platform/ColourVariant.h"
#include "platform/Image.h"
#include "platform/Palette.h"
#include "platform/RecordIds.h"
#include "support/BuiltArtFixture.h"
#include "tools/InnArt.h"
#include "tools/InterfaceArt.h"

namespace {

class InnArtData : public ArtStageFixture<AddInnArt> {
 protected:
  // The frame's edge pixels: its top row and both side columns, where the
  // bartender never reaches.
  static std::vector<std::pair<i32, i32>> Edge(const Image& frame) {
    std::vector<std::pair<i32, i32>> points;
    for (i32 x = 0; x < frame.width; ++x) points.push_back({x, 0});
    for (i32 y = 0; y < frame.height; ++y) {
      points.push_back({0, y});
      points.push_back({frame.width - 1, y});
    }
    return points;
  }

};

TEST_F(InnArtData, EachPictureHasItsSizeAndHoldsNoKey) {
  ASSERT_TRUE(added);
  struct Run {
    u16 first, count;
    i32 width, height;
  };
  const Run runs[] = {{kInnWallFirstRecord, kInnWallCount, 44, 120},
                      {kInnCounterRecord, 1, 44, 120},
                      {kCounterBartenderFirstRecord, kBartenderFrameCount, 26, 60},
                      {kRoomBartenderFirstRecord, kBartenderFrameCount, 40, 110},
                      {kHirelingFrameRecord, 1, 34, 34}};
  std::set<u16> checked;
  for (const Run& run : runs)
    for (u16 id = run.first; id < run.first + run.count; ++id) {
      checked.insert(id);
      std::unique_ptr<Image> image = Load(id);
      ASSERT_NE(image, nullptr) << id;
      EXPECT_EQ(image->width, run.width) << id;
      EXPECT_EQ(image->height, run.height) << id;
      ExpectKeying(*image, id, key, true, 0);
    }
  const std::vector<u16> ids = InnPictureIds();
  EXPECT_EQ(std::set<u16>(ids.begin(), ids.end()), checked);
}

// Frame n is drawn over what the screen shows there: the room bartender at
// (12, 0) over the first two strips, the counter one at (150, 30) over the
// counter at 132. Round him the frame must be the room, or a box shows.
TEST_F(InnArtData, BartenderFramesCarryTheRoomBehindThem) {
  ASSERT_TRUE(added);
  std::unique_ptr<Image> strips[2] = {Load(kInnWallFirstRecord), Load(kInnWallFirstRecord + 1)};
  std::unique_ptr<Image> counter = Load(kInnCounterRecord);
  ASSERT_TRUE(strips[0] && strips[1] && counter);
  auto wallAt = [&](i32 x, i32 y) { return At(*strips[x / 44], x % 44, y); };
  for (u16 n = 0; n < kBartenderFrameCount; ++n) {
    std::unique_ptr<Image> room = Load(kRoomBartenderFirstRecord + n);
    std::unique_ptr<Image> behind = Load(kCounterBartenderFirstRecord + n);
    ASSERT_TRUE(room && behind);
    for (auto [x, y] : Edge(*room)) ASSERT_EQ(At(*room, x, y), wallAt(12 + x, y)) << n << ": " << x << "," << y;
    for (auto [x, y] : Edge(*behind)) ASSERT_EQ(At(*behind, x, y), At(*counter, 18 + x, 30 + y)) << n << ": " << x << "," << y;
    // The counter stands in front of him: its front fills his frame's
    // lowest rows.
    for (i32 x = 0; x < behind->width; ++x)
      ASSERT_EQ(At(*behind, x, behind->height - 1), At(*counter, 18 + x, 89)) << n << ": " << x;
  }
}

// The loop moves: no frame is the same as the one drawn before it, the
// last followed by the first.
TEST_F(InnArtData, EachBartenderFrameDiffersFromTheOneBefore) {
  ASSERT_TRUE(added);
  for (u16 first : {kCounterBartenderFirstRecord, kRoomBartenderFirstRecord})
    for (u16 n = 0; n < kBartenderFrameCount; ++n) {
      std::unique_ptr<Image> now = Load(first + n);
      std::unique_ptr<Image> before = Load(first + (n + kBartenderFrameCount - 1) % kBartenderFrameCount);
      ASSERT_TRUE(now && before);
      EXPECT_NE(std::vector<u8>(now->pixels, now->pixels + now->width * now->height),
                std::vector<u8>(before->pixels, before->pixels + before->width * before->height))
          << first + n;
    }
}

// The tint is a whole remap table that the game accepts: white, the key,
// stays itself, and most of the room's colours change.
TEST_F(InnArtData, TheRemapRetintsTheRoomAndKeepsTheKey) {
  ASSERT_TRUE(added);
  const std::vector<u8>* record = builder->Find(kInnRemapRecord);
  ASSERT_NE(record, nullptr);
  ASSERT_EQ(record->size(), (size_t)ColourVariant::kTableBytes);
  EXPECT_EQ((*record)[key], key);
  std::unique_ptr<Image> wall = Load(kInnWallFirstRecord + 2);
  ASSERT_NE(wall, nullptr);
  i32 changed = 0, total = wall->width * wall->height;
  for (i32 i = 0; i < total; ++i) {
    EXPECT_NE((*record)[wall->pixels[i]], key);
    changed += (*record)[wall->pixels[i]] != wall->pixels[i];
  }
  EXPECT_GT(changed, total * 3 / 4);
}

// The town's bartender, standing in his open room, wears what his
// portrait wears: a good part of him, where his frames differ from the
// room behind them, is in the ramp of the shirt on his portrait's
// shoulders. (Frostmere's, behind the counter, is held to her portrait by
// the inn's own frames, tests/screens/inn/InnBartenderLookTest.cpp.)
class BartenderLook : public BuiltArtFixture {
 protected:
  static void SetUpTestSuite() {
    StartBuilder();
    added = AddInterfaceArt(*builder) && AddInnArt(*builder);
  }
  static inline int added = 0;
};

TEST_F(BartenderLook, TheRoomsFramesWearHisPortraitsShirt) {
  ASSERT_TRUE(added);
  std::unique_ptr<Image> portrait = Load((u16)(kPortraitFirstRecord + ConversationScreen::kBartenderPortrait - 1));
  std::unique_ptr<Image> strips[2] = {Load(kInnWallFirstRecord), Load(kInnWallFirstRecord + 1)};
  ASSERT_TRUE(portrait && strips[0] && strips[1]);
  const u8 shirtRamp = At(*portrait, 8, 34) >> 4;
  for (u16 n = 0; n < kBartenderFrameCount; ++n) {
    std::unique_ptr<Image> frame = Load(kRoomBartenderFirstRecord + n);
    ASSERT_NE(frame, nullptr);
    i32 him = 0, shirt = 0;
    for (i32 y = 0; y < frame->height; ++y)
      for (i32 x = 0; x < frame->width; ++x) {
        const i32 roomX = 12 + x;  // where the frame's column stands on the wall
        if (At(*frame, x, y) == At(*strips[roomX / 44], roomX % 44, y)) continue;
        ++him;
        shirt += At(*frame, x, y) >> 4 == shirtRamp;
      }
    ASSERT_GT(him, 0) << n;
    EXPECT_GE(shirt * 10, him) << n << ": " << shirt << " of his " << him << " pixels are his shirt";
  }
}

}  // namespace
