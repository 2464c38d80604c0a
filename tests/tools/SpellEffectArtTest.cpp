// The spell-effect pictures the builder draws fit the rules that place them
// in the view.
#include <gtest/gtest.h>

#include <set>

#include "platform/RecordIds.h"
#include "tools/SpellEffectArt.h"

namespace {

struct Size {
  i32 w, h;
};

Size SizeOf(u16 id) {
  const ArtCanvas picture = DrawSpellEffectPicture(id);
  return {picture.Width(), picture.Height()};
}

TEST(SpellEffectArt, EveryPictureTheGameReadsIsDrawnOnce) {
  const std::vector<u16> ids = SpellEffectPictureIds();
  EXPECT_EQ(ids.size(), 24u);
  EXPECT_EQ(std::set<u16>(ids.begin(), ids.end()).size(), ids.size());
  for (u16 id : ids) EXPECT_FALSE(DrawSpellEffectPicture(id).Empty()) << id;
  EXPECT_TRUE(DrawSpellEffectPicture(kEffectCloudRecord - 1).Empty()) << "the teleport sparkle is not an effect";
  EXPECT_TRUE(DrawSpellEffectPicture(kDrainRecord + 1).Empty());
}

TEST(SpellEffectArt, PicturesFitWhereTheyAreDrawn) {
  // At the party's own row a flying picture stands on row 120 (the arrow on
  // row 108): none may be taller than that.
  for (u16 id : {kEffectCloudRecord, kEffectFireballRecord, kEffectPoisonCloudRecord}) {
    EXPECT_LE(SizeOf(id).h, 120) << id;
    EXPECT_LE(SizeOf(id).w, 176) << id;
  }
  EXPECT_LE(SizeOf(kEffectHitRecord).h, 108);
  // The icon frames lie over a 36 x 36 portrait.
  for (u16 i = 0; i < kEffectIconCount; ++i) {
    EXPECT_LE(SizeOf(kEffectIconFirstRecord + i).w, 36);
    EXPECT_LE(SizeOf(kEffectIconFirstRecord + i).h, 36);
  }
  // The band's twelve pieces stand 16 apart on the height of the first.
  for (u16 i = 0; i < kFireBandCount; ++i) {
    EXPECT_EQ(SizeOf(kFireBandFirstRecord + i).w, 16) << i;
    EXPECT_EQ(SizeOf(kFireBandFirstRecord + i).h, SizeOf(kFireBandFirstRecord).h) << i;
  }
  EXPECT_LE(SizeOf(kFireBandFirstRecord).h, 108);
  // A bolt's frames take turns at the same place: one size.
  for (const auto& bolt : {std::pair<u16, u16>{kLightningBoltFirstRecord, kLightningBoltCount},
                           {kHarmUndeadFirstRecord, kHarmUndeadCount},
                           {kSparksFirstRecord, kSparksCount}}) {
    const Size first = SizeOf(bolt.first);
    EXPECT_LE(first.h, 120);
    for (u16 i = 1; i < bolt.second; ++i) {
      EXPECT_EQ(SizeOf(bolt.first + i).w, first.w) << bolt.first + i;
      EXPECT_EQ(SizeOf(bolt.first + i).h, first.h) << bolt.first + i;
    }
  }
  // The drain rises to row 66 and is all in view there.
  EXPECT_LE(SizeOf(kDrainRecord).h, 120 - 66);
  EXPECT_LE(SizeOf(kDrainRecord).w, 176);
}

}  // namespace
