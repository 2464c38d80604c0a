// The adventure screen's frame pictures, decoded the way the game reads
// them, hold to the places the game draws them at.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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
#include "tools/FrameArt.h"
#include "tools/InterfaceArt.h"

namespace {

class FrameArtData : public ArtStageFixture<AddFrameArt> {
 protected:
  const u8 black = palette.Nearest(0, 0, 0);
};

TEST_F(FrameArtData, EachPictureHasItsSizeAndIsOpaqueOrKeyedAsItIsDrawn) {
  ASSERT_TRUE(added);
  // Opaque pictures are blitted without a key, so a key pixel would show
  // white; keyed ones stand over the view or a portrait and must let it
  // show round their shape.
  struct Row {
    u16 id;
    i32 width, height;
    bool opaque;
  };
  std::vector<Row> rows = {{kBottomPanelRecord, 176, 83, true}, {kHpBarRecord, 8, 36, true},
                           {kSpBarRecord, 8, 36, true},         {kHitMarkRecord, 36, 36, false},
                           {kPoisonMarkRecord, 36, 16, false},  {kSpellBookHeaderRecord, 140, 5, false},
                           {kSpellBookTileRecord, 16, 16, true}};
  for (u16 i = 0; i < kCompassCount; ++i) rows.push_back({(u16)(kCompassFirstRecord + i), 14, 20, true});
  for (u16 i = 0; i < kPartyEffectIconCount; ++i)
    rows.push_back({(u16)(kPartyEffectIconFirstRecord + i), 16, 16, false});
  std::set<u16> checked;
  for (const Row& row : rows) {
    checked.insert(row.id);
    std::unique_ptr<Image> image = Load(row.id);
    ASSERT_NE(image, nullptr) << row.id;
    EXPECT_EQ(image->width, row.width) << row.id;
    EXPECT_EQ(image->height, row.height) << row.id;
    ExpectKeying(*image, row.id, key, row.opaque, image->width * image->height / 2 + image->width * 2);
  }
  // The stage draws exactly these records.
  const std::vector<u16> ids = FrameArtPictureIds();
  EXPECT_EQ(std::set<u16>(ids.begin(), ids.end()), checked);
}

TEST_F(FrameArtData, PanelIsBlackExactlyWhereTheGameDrawsIntoIt) {
  ASSERT_TRUE(added);
  std::unique_ptr<Image> panel = Load(kBottomPanelRecord);
  ASSERT_NE(panel, nullptr);
  // In screen pixels, as the adventure screen places them; the panel
  // stands at y 120. Behind a portrait the game fills a black square one
  // pixel larger all round.
  struct Place {
    i32 x, y, w, h;
    const char* what;
  };
  std::vector<Place> places;
  const i32 portraits[4][2] = {{3, 124}, {137, 124}, {3, 164}, {137, 164}};
  for (const auto& p : portraits) places.push_back({p[0] - 1, p[1] - 1, 38, 38, "portrait"});
  for (i32 y : {124, 164})
    for (i32 x : {43, 53, 117, 127}) places.push_back({x, y, 8, 36, "bar"});
  places.push_back({81, 131, 14, 20, "compass"});
  places.push_back({68, 154, 40, 40, "mini map"});
  for (const Place& p : places) {
    const i32 top = p.y - 120;
    for (i32 y = top - 1; y <= top + p.h; ++y)
      for (i32 x = p.x - 1; x <= p.x + p.w; ++x) {
        const bool inside = x >= p.x && x < p.x + p.w && y >= top && y < top + p.h;
        // Inside all black; the rim round it never, so the hollow is
        // exactly the size of what fills it.
        if (inside) {
          ASSERT_EQ(At(*panel, x, y), black) << p.what << " at " << x << "," << y + 120;
        } else {
          ASSERT_NE(At(*panel, x, y), black) << p.what << " rim at " << x << "," << y + 120;
        }
      }
  }
}

TEST_F(FrameArtData, BarsAreGreenForHitPointsAndBlueForSpellPoints) {
  ASSERT_TRUE(added);
  struct Row {
    u16 id;
    int channel;  // the one that leads: 1 green, 2 blue
  };
  const Row rows[] = {{kHpBarRecord, 1}, {kSpBarRecord, 2}};
  for (const Row& row : rows) {
    std::unique_ptr<Image> bar = Load(row.id);
    ASSERT_NE(bar, nullptr);
    // The body and the cap both, in the middle of the tube.
    for (i32 y : {1, 20, 35}) {
      const u8* c = palette.entries[At(*bar, 4, y)];
      for (int other = 0; other < 3; ++other) {
        if (other == row.channel) continue;
        EXPECT_GT(c[row.channel], c[other]) << row.id << " row " << y;
      }
    }
  }
}

TEST_F(FrameArtData, HitMarkIsDarkWhereTheDamageIsWritten) {
  ASSERT_TRUE(added);
  std::unique_ptr<Image> mark = Load(kHitMarkRecord);
  ASSERT_NE(mark, nullptr);
  // The number is centred white on black in columns 7-30, rows 12-22.
  for (i32 y = 12; y <= 22; ++y)
    for (i32 x = 7; x <= 30; ++x) {
      const u8* c = palette.entries[At(*mark, x, y)];
      ASSERT_NE(At(*mark, x, y), key) << x << "," << y;
      ASSERT_LT(c[0] + c[1] + c[2], 3 * 48) << x << "," << y;
    }
}

TEST_F(FrameArtData, ParchmentTileIsTheListColourAndTilesWithoutASeam) {
  ASSERT_TRUE(added);
  std::unique_ptr<Image> tile = Load(kSpellBookTileRecord);
  ASSERT_NE(tile, nullptr);
  const i32 n = tile->width;
  ASSERT_EQ(tile->height, n);
  // The list paints its rows in the colour nearest (139, 107, 83) over the
  // tile, so that colour must be the parchment's own.
  std::map<u8, int> uses;
  for (i32 i = 0; i < n * n; ++i) ++uses[tile->pixels[i]];
  EXPECT_GE(uses[palette.Nearest(139, 107, 83)], n * n * 3 / 5);

  // Across the tile's wrap (last column to first, last row to first) no
  // more pixels change than across the most changing seam inside it.
  auto columnSeam = [&](i32 a, i32 b) {
    int changes = 0;
    for (i32 y = 0; y < n; ++y) changes += At(*tile, a, y) != At(*tile, b, y);
    return changes;
  };
  auto rowSeam = [&](i32 a, i32 b) {
    int changes = 0;
    for (i32 x = 0; x < n; ++x) changes += At(*tile, x, a) != At(*tile, x, b);
    return changes;
  };
  int innerColumns = 0, innerRows = 0;
  for (i32 i = 0; i + 1 < n; ++i) {
    innerColumns = std::max(innerColumns, columnSeam(i, i + 1));
    innerRows = std::max(innerRows, rowSeam(i, i + 1));
  }
  EXPECT_LE(columnSeam(n - 1, 0), innerColumns);
  EXPECT_LE(rowSeam(n - 1, 0), innerRows);
}

}  // namespace
