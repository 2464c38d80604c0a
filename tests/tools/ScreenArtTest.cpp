// The pictures of the screens around play, decoded the way the game reads
// them, hold to the sizes and backgrounds their screens draw them with.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/LzwDecoder.h"
#include "platform/Palette.h"
#include "platform/RecordIds.h"
#include "support/BuiltArtFixture.h"
#include "support/LzwTestStream.h"
#include "tools/DataBuilder.h"
#include "tools/InterfaceArt.h"
#include "tools/ScreenArt.h"

namespace {

class ScreenArtData : public ArtStageFixture<AddScreenArt> {
 protected:
  const u8* Colour(u8 index) const { return palette.entries[index]; }

  const u8 black = palette.Nearest(0, 0, 0);
};

TEST_F(ScreenArtData, EachPictureFitsWhereItsScreenDrawsIt) {
  ASSERT_TRUE(added);
  // Sizes as ranges; opaque pictures are blitted without a key (or with
  // black as the key), so a white key pixel would show; the sign's pieces
  // are drawn with white as the key over the logo's black.
  struct Row {
    u16 id;
    i32 minW, maxW, minH, maxH;
    bool opaque;
  };
  std::vector<Row> rows = {{kLogoFirstRecord, 25, 150, 1, 170, true},
                           {kLogoSecondRecord, 1, 150, 1, 170, true},
                           {kTitleBackgroundRecord, 176, 176, 110, 110, true},
                           {kTitleLowerBackgroundRecord, 176, 176, 95, 4096, true},
                           {kGameOverUpperRecord, 176, 176, 100, 100, true},
                           {kGameOverLowerRecord, 176, 176, 100, 4096, true}};
  for (u16 i = 0; i < kMakerSignCount; ++i) rows.push_back({(u16)(kMakerSignFirstRecord + i), 1, 17, 1, 20, false});
  for (u16 i = 0; i < kIntroStoryCount; ++i) rows.push_back({(u16)(kIntroStoryFirstRecord + i), 1, 80, 1, 80, true});
  // The ending's rewards stand under their numbers (rows 5 to 20 of the
  // screen, the box's foot at row 85), so they are at most 65 tall.
  rows.push_back({kEndingSecondPageRecord, 1, 80, 1, 80, true});
  rows.push_back({kEndingFirstRewardRecord, 1, 80, 1, 65, true});
  rows.push_back({kEndingSecondRewardRecord, 1, 80, 1, 65, true});
  std::set<u16> checked;
  for (const Row& row : rows) {
    checked.insert(row.id);
    std::unique_ptr<Image> image = Load(row.id);
    ASSERT_NE(image, nullptr) << row.id;
    EXPECT_GE(image->width, row.minW) << row.id;
    EXPECT_LE(image->width, row.maxW) << row.id;
    EXPECT_GE(image->height, row.minH) << row.id;
    EXPECT_LE(image->height, row.maxH) << row.id;
    ExpectKeying(*image, row.id, key, row.opaque, image->width * image->height * 3 / 4);
  }
  const std::vector<u16> ids = ScreenArtPictureIds();
  EXPECT_EQ(std::set<u16>(ids.begin(), ids.end()), checked);
}

TEST_F(ScreenArtData, LogoRevealsInWholeStepsAndTheSignFitsItsRow) {
  ASSERT_TRUE(added);
  std::unique_ptr<Image> first = Load(kLogoFirstRecord), second = Load(kLogoSecondRecord);
  ASSERT_TRUE(first && second);
  // 25 steps of a 25th each uncover the whole picture; the second one
  // takes its place after the flash, so both stand in the same box.
  EXPECT_EQ(first->width % 25, 0);
  EXPECT_EQ(second->width, first->width);
  EXPECT_EQ(second->height, first->height);
  // Both are shown over black: their edges are black, or the box shows.
  for (const Image* image : {first.get(), second.get()}) {
    const i32 w = image->width, h = image->height;
    for (i32 x = 0; x < w; ++x) {
      ASSERT_EQ(At(*image, x, 0), black) << w << " at " << x << ",0";
      ASSERT_EQ(At(*image, x, h - 1), black) << w << " at " << x << "," << h - 1;
    }
    for (i32 y = 0; y < h; ++y) {
      ASSERT_EQ(At(*image, 0, y), black) << w << " at 0," << y;
      ASSERT_EQ(At(*image, w - 1, y), black) << w << " at " << w - 1 << "," << y;
    }
  }
  // The sign's eight places, each after the one before, from x 36: within
  // the 140 pixels to the screen's edge.
  const int order[8] = {0, 1, 2, 3, 2, 4, 5, 3};
  i32 width = 0;
  for (int piece : order) {
    std::unique_ptr<Image> image = Load((u16)(kMakerSignFirstRecord + piece));
    ASSERT_NE(image, nullptr);
    width += image->width;
  }
  EXPECT_LE(width, 140);
}

TEST_F(ScreenArtData, IntroAndEndingPicturesStandOnTheirFootOverBlack) {
  ASSERT_TRUE(added);
  std::vector<u16> ids;
  for (u16 i = 0; i < kIntroStoryCount; ++i) ids.push_back((u16)(kIntroStoryFirstRecord + i));
  for (u16 i = 0; i < kEndingPictureCount; ++i) ids.push_back((u16)(kEndingSecondPageRecord + i));
  for (u16 id : ids) {
    std::unique_ptr<Image> image = Load(id);
    ASSERT_NE(image, nullptr);
    const i32 w = image->width, h = image->height;
    // The intro's first page draws two of them keyed on black: the upper
    // corners are background, and the foot is on the bottom row, as each
    // page stands its pictures on the floor of their box.
    EXPECT_EQ(At(*image, 0, 0), black) << id;
    EXPECT_EQ(At(*image, w - 1, 0), black) << id;
    int foot = 0;
    for (i32 x = 0; x < w; ++x) foot += At(*image, x, h - 1) != black;
    EXPECT_GT(foot, 4) << id;
  }
}

TEST_F(ScreenArtData, GameOverKeepsTheMessageBandDark) {
  ASSERT_TRUE(added);
  // The message is typed in blue over screen rows 89 to 139, x 2 to 174:
  // the upper picture's rows from 89 and the lower one's first 40.
  std::unique_ptr<Image> upper = Load(kGameOverUpperRecord), lower = Load(kGameOverLowerRecord);
  ASSERT_TRUE(upper && lower);
  struct Band {
    const Image* image;
    i32 top, bottom;
  };
  for (const Band& band : {Band{upper.get(), 89, 100}, Band{lower.get(), 0, 40}})
    for (i32 y = band.top; y < band.bottom; ++y)
      for (i32 x = 2; x < 175; ++x) {
        const u8* c = Colour(At(*band.image, x, y));
        ASSERT_LT(c[0] + c[1] + c[2], 90) << band.image->height << " at " << x << "," << y;
      }
}

}  // namespace
