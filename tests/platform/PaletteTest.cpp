/*
 * Checks how a palette is filled from packed RGB bytes and how Nearest picks an index: smallest
 * squared distance first, lowest index on a tie. The tests start from a grey ramp, where index and
 * grey level agree, or set all 256 entries by hand, so that no unset entry can win.
 */
#include <gtest/gtest.h>

#include "platform/Palette.h"

namespace {

Palette GreyRamp() {
  u8 bytes[Palette::kBytes];
  for (int i = 0; i < 256; ++i) bytes[i * 3] = bytes[i * 3 + 1] = bytes[i * 3 + 2] = (u8)i;
  Palette palette;
  palette.CopyFrom(bytes);
  return palette;
}

void SetEntry(Palette& palette, int i, u8 r, u8 g, u8 b) {
  palette.entries[i][0] = r;
  palette.entries[i][1] = g;
  palette.entries[i][2] = b;
}

}  // namespace

TEST(Palette, CopyFromKeepsEntriesInIndexOrder) {
  Palette palette = GreyRamp();
  EXPECT_EQ(palette.Red(0), 0);
  EXPECT_EQ(palette.Green(77), 77);
  EXPECT_EQ(palette.Blue(255), 255);
}

TEST(Palette, NearestFindsExactAndClosestEntries) {
  Palette palette = GreyRamp();
  EXPECT_EQ(palette.Nearest(77, 77, 77), 77);
  // (10, 12, 14) is nearest to grey 12 by squared distance.
  EXPECT_EQ(palette.Nearest(10, 12, 14), 12);
}

TEST(Palette, NearestPrefersTheLowerIndexOnTies) {
  Palette palette = GreyRamp();
  SetEntry(palette, 200, 9, 9, 9);  // grey 9 now at 9 and at 200
  EXPECT_EQ(palette.Nearest(9, 9, 9), 9);
  // With entry 9 changed, 200 is the only exact match left.
  SetEntry(palette, 9, 1, 2, 3);
  EXPECT_EQ(palette.Nearest(9, 9, 9), 200);
  // Equal distances from two different entries: 8 and 10 around 9.
  Palette two;
  SetEntry(two, 0, 100, 100, 100);
  for (int i = 1; i < 256; ++i) SetEntry(two, i, 200, 200, 200);
  // Entries 5 and 6 both end up at distance 3, 1 per channel, so the lower index wins.
  SetEntry(two, 5, 10, 10, 10);
  SetEntry(two, 6, 8, 8, 8);
  EXPECT_EQ(two.Nearest(9, 9, 9), 5);
}

TEST(Palette, NearestOfBlackWithoutBlackIsTheDarkestLowestEntry) {
  Palette palette;
  for (int i = 0; i < 256; ++i) SetEntry(palette, i, 255, 255, 255);
  SetEntry(palette, 40, 0, 3, 4);   // distance 25
  SetEntry(palette, 30, 5, 0, 0);   // distance 25, lower index
  SetEntry(palette, 20, 6, 0, 0);   // distance 36
  // Entry 20 loses with 36 despite its lower index: distance decides before index.
  EXPECT_EQ(palette.Nearest(0, 0, 0), 30);
}
