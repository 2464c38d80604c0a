/*
 * Checks the tables that recolour or darken palette indices, built from the base palette. Each
 * table has one entry per palette index and is judged by looking its results up in the same
 * palette. The colour variants and the distance shading share one check that white stays where it
 * is.
 */
#include <gtest/gtest.h>

#include "tools/PaletteBuilder.h"
#include "tools/RemapArt.h"

namespace {

// The weights add up to 1000 and are not divided out, so white gives 255000. A sum over 256
// entries is at most 65280000, which fits a 32-bit long.
int Luminance(const Rgb& c) { return 299 * c.r + 587 * c.g + 114 * c.b; }

int WhiteIndex(const PaletteColours& palette) {
  for (int i = 0; i < 256; ++i)
    if (palette.entries[i].r == 255 && palette.entries[i].g == 255 && palette.entries[i].b == 255) return i;
  return -1;
}

// White is the transparent key of every sprite: a remap that moved it, or
// turned a painted colour into it, would punch holes in the pictures.
void ExpectKeyKept(const PaletteColours& palette, const std::vector<u8>& table, const char* what) {
  const int white = WhiteIndex(palette);
  // The size comes first because the checks below index the table up to 255.
  ASSERT_EQ(table.size(), 256u) << what;
  EXPECT_EQ(table[white], white) << what;
  for (int i = 0; i < 256; ++i)
    if (i != white) {
      EXPECT_NE(table[i], white) << what << " maps " << i << " onto the key";
    }
}

TEST(RemapArt, ColourVariantsKeepTheTransparentKey) {
  const PaletteColours palette = MakeBasePalette();
  ASSERT_GE(WhiteIndex(palette), 0);
  for (const char* name : {"green", "blue", "red", "gray", "dark!", "gold", "no such colour"})
    ExpectKeyKept(palette, MakeColourRemap(palette, ColourRuleForName(name)), name);
}

TEST(RemapArt, AnUnknownColourNameChangesNothing) {
  const PaletteColours palette = MakeBasePalette();
  const std::vector<u8> table = MakeColourRemap(palette, ColourRuleForName("no such colour"));
  for (int i = 0; i < 256; ++i) {
    const Rgb& from = palette.entries[i];
    // Colours are compared, not indices, so an entry may move to another index that holds the same
    // colour.
    const Rgb& to = palette.entries[table[i]];
    EXPECT_EQ(from.r == to.r && from.g == to.g && from.b == to.b, true) << i;
  }
}

TEST(RemapArt, DistanceShadingDarkensWithDepth) {
  const PaletteColours palette = MakeBasePalette();
  const Rgb black = {0, 0, 0};
  std::vector<u8> nearer = MakeHazeRemap(palette, 1.0, black, 0.0);
  ExpectKeyKept(palette, nearer, "depth 0");
  long nearerSum = 0;
  for (int i = 0; i < 256; ++i) nearerSum += Luminance(palette.entries[nearer[i]]);
  for (int depth = 1; depth < 5; ++depth) {
    // Depth 1 uses 0.85 and 0.1, depth 4 uses 0.4 and 0.4. Each sum must fall below that of the
    // depth just before, not merely below depth 0.
    std::vector<u8> farther = MakeHazeRemap(palette, 1.0 - 0.15 * depth, black, 0.1 * depth);
    ExpectKeyKept(palette, farther, "a farther depth");
    long fartherSum = 0;
    for (int i = 0; i < 256; ++i) fartherSum += Luminance(palette.entries[farther[i]]);
    EXPECT_LT(fartherSum, nearerSum) << "depth " << depth;
    nearerSum = fartherSum;
  }
}

}  // namespace
