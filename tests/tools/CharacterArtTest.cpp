// The character screen's pictures, decoded the way the game reads them,
// fit the places the screen draws them at.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "platform/Image.h"
#include "platform/Palette.h"
#include "platform/RecordIds.h"
#include "support/BuiltArtFixture.h"
#include "tools/CharacterArt.h"
#include "tools/InterfaceArt.h"

namespace {

class CharacterArtData : public ArtStageFixture<AddCharacterArt> {};

TEST_F(CharacterArtData, EachPictureHasItsSizeAndIsOpaqueOrKeyedAsItIsDrawn) {
  ASSERT_TRUE(added);
  // Opaque pictures are blitted without a key, so a key pixel would show
  // white; the solved mark is drawn keyed over the page and must let it
  // show round the check.
  struct Row {
    u16 id;
    i32 width, height;
    bool opaque;
  };
  std::vector<Row> rows = {{kMaleBodyRecord, 100, 200, true},
                           {kFemaleBodyRecord, 100, 200, true},
                           {kItemCellBackgroundRecord, 39, 60, true},
                           {kGoodsCellBackgroundRecord, 39, 60, true},
                           {kStatusPageBackgroundRecord, 88, 120, true},
                           {kSpellsPageHeaderRecord, 176, 22, true},
                           {kSpellsPageTileRecord, 16, 16, true},
                           {kSideStripTileRecord, 19, 20, true},
                           {kSolvedQuestMarkRecord, 12, 12, false},
                           {kStatButtonRecord, 14, 12, true},
                           {kStatButtonPressedRecord, 14, 12, true}};
  for (u16 i = 0; i < kCellMarkCount; ++i) rows.push_back({(u16)(kCellMarkFirstRecord + i), 10, 10, true});
  for (u16 i = 0; i < kSourceCellMarkCount; ++i) rows.push_back({(u16)(kSourceCellMarkFirstRecord + i), 10, 10, true});
  std::set<u16> checked;
  for (const Row& row : rows) {
    checked.insert(row.id);
    std::unique_ptr<Image> image = Load(row.id);
    ASSERT_NE(image, nullptr) << row.id;
    EXPECT_EQ(image->width, row.width) << row.id;
    EXPECT_EQ(image->height, row.height) << row.id;
    ExpectKeying(*image, row.id, key, row.opaque, image->width * image->height * 9 / 10);
  }
  const std::vector<u16> ids = CharacterPictureIds();
  EXPECT_EQ(std::set<u16>(ids.begin(), ids.end()), checked);
}

// The spells page writes its title on (123, 93, 74) and fills its list
// with it: the header's band under the title must be exactly that colour,
// or the title's background shows as a box.
TEST_F(CharacterArtData, SpellsHeaderTitleBandIsTheListColour) {
  ASSERT_TRUE(added);
  std::unique_ptr<Image> header = Load(kSpellsPageHeaderRecord);
  ASSERT_NE(header, nullptr);
  const u8 paper = palette.Nearest(123, 93, 74);
  for (i32 y = 7; y < header->height - 1; ++y)
    for (i32 x = 30; x < header->width; ++x) ASSERT_EQ(At(*header, x, y), paper) << x << "," << y;
}

}  // namespace
