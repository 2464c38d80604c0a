// The card game's pictures, decoded the way the game reads them, fit the
// places the card table draws them at.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "platform/Image.h"
#include "platform/Palette.h"
#include "platform/RecordIds.h"
#include "support/BuiltArtFixture.h"
#include "tools/CardArt.h"
#include "tools/InterfaceArt.h"

namespace {

class CardArtData : public ArtStageFixture<AddCardArt> {};

TEST_F(CardArtData, EachPictureHasItsSizeAndIsOpaqueOrKeyedAsItIsDrawn) {
  ASSERT_TRUE(added);
  // The face is drawn keyed (its corners are cut), the empty pile is only
  // an outline with the table showing through, the splashes lie over the
  // figures; the rest are opaque, so a blit with or without the key shows
  // no white.
  struct Row {
    u16 id;
    i32 width, height;
    bool opaque;
    i32 mostKeyed;
  };
  std::vector<Row> rows = {{kCardFaceRecord, 32, 60, false, 32 * 60 / 10},
                           {kEmptyPileRecord, 32, 60, false, 32 * 60},
                           {kCardTableTileRecord, 16, 16, true, 0},
                           {kHumanFigureRecord, 33, 36, true, 0},
                           {kVampireFigureRecord, 33, 36, true, 0},
                           {kHitSplashRecord, 33, 36, false, 33 * 36 * 7 / 10},
                           {kPoisonSplashRecord, 33, 36, false, 33 * 36 * 7 / 10}};
  for (u16 i = 0; i < kCardMarkCount; ++i) rows.push_back({(u16)(kCardMarkFirstRecord + i), 12, 12, true, 0});
  for (u16 i = 0; i < kCardPictureCount; ++i) rows.push_back({(u16)(kCardPictureFirstRecord + i), 19, 19, true, 0});
  std::set<u16> checked;
  for (const Row& row : rows) {
    checked.insert(row.id);
    std::unique_ptr<Image> image = Load(row.id);
    ASSERT_NE(image, nullptr) << row.id;
    EXPECT_EQ(image->width, row.width) << row.id;
    EXPECT_EQ(image->height, row.height) << row.id;
    ExpectKeying(*image, row.id, key, row.opaque, row.mostKeyed);
  }
  const std::vector<u16> ids = CardPictureIds();
  EXPECT_EQ(std::set<u16>(ids.begin(), ids.end()), checked);
}

// A label is written on the card's background colour, wrapped to the
// card's width less 4 and centred from the card's left edge to 5 short of
// its right, from row 21 down (where a label of three lines starts): the
// face must be exactly that colour there, or each letter shows in a box.
TEST_F(CardArtData, FaceLabelBandIsTheLabelBackground) {
  ASSERT_TRUE(added);
  std::unique_ptr<Image> face = Load(kCardFaceRecord);
  ASSERT_NE(face, nullptr);
  const u8 paper = palette.Nearest(135, 99, 79);
  for (i32 y = 21; y < 49; ++y)
    for (i32 x = 2; x < face->width - 4; ++x) ASSERT_EQ(At(*face, x, y), paper) << x << "," << y;
}

// The side's number is written centred in rows 10 to 16 of the splash in
// the status colours: the splash's plate under it is the status
// background, and nothing of the splash is keyed there.
TEST_F(CardArtData, SplashesHoldAPlateInTheStatusBackgroundUnderTheNumber) {
  ASSERT_TRUE(added);
  const u8 brown = palette.Nearest(111, 59, 15);
  for (u16 id : {kHitSplashRecord, kPoisonSplashRecord}) {
    std::unique_ptr<Image> splash = Load(id);
    ASSERT_NE(splash, nullptr) << id;
    for (i32 y = 11; y < 17; ++y)
      for (i32 x = 7; x < 26; ++x) ASSERT_EQ(At(*splash, x, y), brown) << id << " at " << x << "," << y;
  }
}

}  // namespace
