// The builder's font strip and interface pictures, decoded the way the game
// reads them.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "platform/FontGlyphTable.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/LzwDecoder.h"
#include "platform/Palette.h"
#include "platform/RecordIds.h"
#include "support/BuiltArtFixture.h"
#include "support/LzwTestStream.h"
#include "tools/DataBuilder.h"
#include "tools/FontStripBuilder.h"
#include "tools/InterfaceArt.h"

namespace {

using InterfaceData = InterfaceArtFixture;

const FontGlyph* Glyph(u8 code) {
  for (const FontGlyph& g : kMediumGlyphs)
    if (g.code == code) return &g;
  return nullptr;
}

TEST(FontGlyphTable, KeepsTheLayoutTheTextDependsOn) {
  struct Row {
    u8 code;
    u16 start, end;
  };
  const Row telling[] = {{97, 0, 5},      {105, 60, 62},    {109, 82, 90},    {65, 194, 203},  {87, 453, 464},
                         {49, 504, 508},  {48, 580, 588},   {46, 610, 613},   {32, 662, 664},  {11, 662, 664},
                         {176, 666, 679}, {9, 790, 800},    {14, 804, 811},   {23, 873, 880},  {12, 882, 908},
                         {37, 991, 1000}, {254, 1762, 1768}, {42, 1780, 1787}};
  for (const Row& row : telling) {
    const FontGlyph* g = Glyph(row.code);
    ASSERT_NE(g, nullptr) << (int)row.code;
    EXPECT_EQ(g->start, row.start) << (int)row.code;
    EXPECT_EQ(g->end, row.end) << (int)row.code;
  }
  for (u8 c = 15; c < 23; ++c) {
    const int width = Glyph(c)->end - Glyph(c)->start;
    EXPECT_TRUE(width == 7 || width == 8) << (int)c;
  }

  // Exactly the listed codes have glyphs, each once, in code order.
  std::set<int> listed = {9, 11, 12, 32, 33, 35, 37, 61, 138, 154, 185, 186, 188};
  auto span = [&](int a, int b) {
    for (int c = a; c <= b; ++c) listed.insert(c);
  };
  span(14, 23), span(39, 59), span(63, 90), span(97, 122), span(140, 143), span(145, 148), span(156, 170);
  span(175, 182), span(191, 214), span(216, 246), span(248, 254);
  ASSERT_EQ(listed.size(), (size_t)kMediumGlyphCount);
  std::set<int> seen;
  for (int i = 0; i < kMediumGlyphCount; ++i) {
    const FontGlyph& g = kMediumGlyphs[i];
    EXPECT_TRUE(listed.count(g.code)) << (int)g.code;
    EXPECT_TRUE(seen.insert(g.code).second) << (int)g.code;
    if (i > 0) {
      EXPECT_LT(kMediumGlyphs[i - 1].code, g.code);
    }
    EXPECT_LT(g.start, g.end);
    EXPECT_LE(g.end, kMediumStripWidth);
  }

  // The bands: a-z in order inside 0-193, A-Z inside 194-500, 1-9 then 0
  // inside 504-587, the letters and symbols from 138 on after the per cent
  // sign (the spell-book icons stand among the symbols).
  auto inOrder = [&](const std::vector<u8>& codes, int lo, int hi) {
    int last = lo;
    for (u8 c : codes) {
      const FontGlyph* g = Glyph(c);
      EXPECT_GE(g->start, last) << (int)c;
      EXPECT_LE(g->end, hi + 1) << (int)c;
      last = g->end;
    }
  };
  std::vector<u8> lower, upper, digits = {'1', '2', '3', '4', '5', '6', '7', '8', '9', '0'};
  for (u8 c = 'a'; c <= 'z'; ++c) lower.push_back(c);
  for (u8 c = 'A'; c <= 'Z'; ++c) upper.push_back(c);
  inOrder(lower, 0, 193);
  inOrder(upper, 194, 500);
  inOrder(digits, 504, 587);
  for (const FontGlyph& g : kMediumGlyphs) {
    if (g.code >= 138 && (g.code < 176 || g.code > 182)) {
      EXPECT_GE(g.start, 1000) << (int)g.code;
    }
    if (g.code < 138 && g.code != '*') {
      EXPECT_LT(g.start, 1000) << (int)g.code;
    }
  }

  // Glyphs never share columns, except space and code 11, the same blank.
  for (const FontGlyph& a : kMediumGlyphs)
    for (const FontGlyph& b : kMediumGlyphs) {
      if (&a == &b || (a.start == 662 && b.start == 662)) continue;
      EXPECT_TRUE(a.end <= b.start || b.end <= a.start) << (int)a.code << " and " << (int)b.code;
    }
}

TEST_F(InterfaceData, FontStripHoldsEveryGlyphInItsColumns) {
  ASSERT_TRUE(fontsAdded);
  std::unique_ptr<Image> strip = Load(kMediumFontRecord);
  ASSERT_NE(strip, nullptr);
  ASSERT_EQ(strip->width, kMediumStripWidth);
  ASSERT_EQ(strip->height, kMediumStripHeight);
  const u8 paper = palette.Nearest(255, 255, 255);
  const std::set<u8> inks = {paper, palette.Nearest(0, 0, 0), palette.Nearest(83, 83, 83),
                             palette.Nearest(171, 171, 171)};
  std::vector<int> owner(kMediumStripWidth, -1);
  for (const FontGlyph& g : kMediumGlyphs)
    for (int c = g.start; c < g.end; ++c) owner[c] = g.code;
  for (int y = 0; y < strip->height; ++y)
    for (int x = 0; x < strip->width; ++x) {
      const u8 index = strip->pixels[y * strip->width + x];
      ASSERT_TRUE(inks.count(index)) << x << "," << y;
      // Row 0 is never drawn, and ink only stands inside a glyph's columns.
      if (y == 0 || owner[x] < 0) {
        ASSERT_EQ(index, paper) << x << "," << y;
      }
    }
  for (const FontGlyph& g : kMediumGlyphs) {
    if (g.code == ' ' || g.code == 11) continue;
    int ink = 0;
    for (int y = 1; y < strip->height; ++y)
      for (int x = g.start; x < g.end; ++x) ink += strip->pixels[y * strip->width + x] != paper;
    EXPECT_GT(ink, 0) << "glyph " << (int)g.code << " is empty";
  }
}

TEST_F(InterfaceData, PicturesHaveTheirSizesAndShowSomething) {
  ASSERT_TRUE(artAdded);
  struct Size {
    u16 id;
    i32 minWidth, minHeight;
  };
  const Size sizes[] = {{kSoftKeyLeftRecord, 176, 200}, {kSoftKeyCentreRecord, 100, 14},
                        {kSoftKeyRightRecord, 176, 14}, {kFrameEdgeBRecord, 176, 226},
                        {kFrameEdgeARecord, 176, 226},  {kFrameFillRecord, 8, 8},
                        {kListUpRecord, 15, 12},        {kDeadPortraitRecord, 36, 36}};
  for (const Size& s : sizes) {
    std::unique_ptr<Image> image = Load(s.id);
    ASSERT_NE(image, nullptr) << s.id;
    EXPECT_GE(image->width, s.minWidth) << s.id;
    EXPECT_GE(image->height, s.minHeight) << s.id;
  }
  // Every portrait a different face of 36 x 36.
  std::vector<std::vector<u8>> faces;
  for (u16 id = kPortraitFirstRecord; id < kPortraitFirstRecord + kPortraitCount; ++id) {
    std::unique_ptr<Image> face = Load(id);
    ASSERT_NE(face, nullptr) << id;
    ASSERT_EQ(face->width, 36);
    ASSERT_EQ(face->height, 36);
    std::vector<u8> pixels(face->pixels, face->pixels + 36 * 36);
    for (size_t earlier = 0; earlier < faces.size(); ++earlier)
      EXPECT_NE(faces[earlier], pixels) << id << " shows the face of " << kPortraitFirstRecord + earlier;
    faces.push_back(std::move(pixels));
  }
  // Each picture uses more than a couple of colours (no plain boxes), and
  // every school icon differs from its selected form.
  for (u16 id : InterfacePictureIds()) {
    std::unique_ptr<Image> image = Load(id);
    ASSERT_NE(image, nullptr) << id;
    std::set<u8> colours(image->pixels, image->pixels + image->width * image->height);
    EXPECT_GE(colours.size(), 3u) << id;
  }
  for (u16 id = kSchoolIconFirstRecord; id < kSchoolIconFirstRecord + kSchoolIconCount; id += 2) {
    std::unique_ptr<Image> normal = Load(id), selected = Load(id + 1);
    EXPECT_NE(std::vector<u8>(normal->pixels, normal->pixels + normal->width * normal->height),
              std::vector<u8>(selected->pixels, selected->pixels + selected->width * selected->height));
  }
}

// A woman's cheeks, nose and chin, below the eyes, are skin in light and
// shade: every pixel there is warm (its red leads its green by at least as
// much as the green leads the blue), so a shaded cheek never comes out the
// grey beige of stubble. The lips' red and the outline's ink are left out.
TEST_F(InterfaceData, WomensFacesAreShadedInWarmSkinTones) {
  for (int portrait = 1; portrait <= (int)kPortraitCount; ++portrait) {
    if (!PortraitShowsWoman(portrait)) continue;
    std::unique_ptr<Image> face = Load((u16)(kPortraitFirstRecord + portrait - 1));
    ASSERT_NE(face, nullptr) << portrait;
    for (i32 y = 19; y <= 27; ++y)
      for (i32 x = 12; x <= 24; ++x) {
        const double nx = (x + 0.5 - 18) / 8.0, ny = (y + 0.5 - 16.5) / 10.0;
        if (nx * nx + ny * ny > 0.8) continue;
        const u8 index = At(*face, x, y);
        const int r = palette.Red(index), g = palette.Green(index), b = palette.Blue(index);
        const bool lips = r > 2 * g, ink = r < 60;
        if (lips || ink) continue;
        EXPECT_GE(r - g, g - b) << "portrait " << portrait << " at " << x << "," << y << ": (" << r << "," << g
                                << "," << b << ") is no skin tone";
      }
  }
}

}  // namespace
