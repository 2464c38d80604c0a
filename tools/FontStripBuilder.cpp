#include "tools/FontStripBuilder.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstring>

#include "platform/FontGlyphTable.h"
#include "platform/Palette.h"
#include "platform/RecordIds.h"
#include "tools/DataBuilder.h"
#include "tools/ImageEncoder.h"
#include "tools/InterfaceArt.h"

namespace {

// The pixel size the text is rendered at and the glyph row of its
// baseline: capitals take rows 1-8, descenders rows 9-11. The boxes put a
// line's top a few rows under their frame and its cell's bottom on their
// lower edge, so the ink sits high in the cell and the line looks centred
// in its box. An accented capital is drawn smaller until its accent fits.
constexpr int kPixelSize = 11;
constexpr int kSmallestAccentedSize = 8;
constexpr int kSmallDigitSize = 8;
constexpr int kBaselineRow = 9;

// Glyphs drawn by hand: '#' black, '+' grey 83, '.' grey 171, anything else
// paper. Rows start at glyph row 0.
struct HandGlyph {
  u8 code;
  const char* rows[13];
};

// Each fills its columns from the first to the last, as the rendered
// glyphs do, so that text spacing alone parts it from its neighbours.
const HandGlyph kHandGlyphs[] = {
    {9,  // the coin, on the text's baseline
     {"   ####   ", " ##+..+## ", "#+..##..+#", "#..#..#..#", "#..#.....#", "#..#..#..#", "#+..##..+#",
      " ##+..+## ", "   ####   ", "", "", "", ""}},
    {12,  // the wide symbol: an ornamental rule with a diamond
     {"", "", "            ##            ", "           #..#           ", "+########+#.##.#+########+",
      "           #..#           ", "            ##            ", "", "", "", "", "", ""}},
    {101,  // 'e' in five columns, so "denied" fits the mini map's square: the face narrowed that far blurs its bar
     {"", "", "", ".###.", "#. .#", "#####", "#.   ", "#.   ", ".####", "", "", "", ""}},
    {206,  // I with a circumflex, which the face draws narrower than its columns at the size it fits in
     {" .#. ", "#+ +#", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "", "", "", ""}},
    // The spell book's item icons, by the item's equipment slot.
    {176,  // a shield
     {"", "#############", "#.....#.....#", "#.....#.....#", "#.....#.....#", "#######.....#", "#....+#.....#",
      " #...+#....# ", " #...+#....# ", "  #..+#...#  ", "   #.+#..#   ", "    #####    ", ""}},
    {177,  // a gem
     {"", "", "  #########  ", " #..+...+..# ", "#...........#", " #.........# ", "  #.......#  ",
      "   #.....#   ", "    #...#    ", "     #.#     ", "      #      ", "", ""}},
    {178,  // a ring with its stone
     {"", "     ###     ", "    #...#    ", "     #+#     ", "   ##+#+##   ", "  #.#   #.#  ", " #.#     #.# ",
      "#.#       #.#", "#.#       #.#", " #.#     #.# ", "  ##.....##  ", "    #####    ", ""}},
    {179,  // an amulet on its cord
     {"#           #", " #         # ", "  #       #  ", "   #     #   ", "    #####    ", "   #.....#   ",
      "  #..+++..#  ", "  #..+.+..#  ", "  #..+++..#  ", "   #.....#   ", "    #####    ", "", ""}},
    {180,  // a necklace of beads
     {"", "#           #", "#.         .#", " #.       .# ", " #.       .# ", "  #.     .#  ", "  ##.   .##  ",
      "   ##. .##   ", "    ##.##    ", "     #.#     ", "    #...#    ", "     #.#     ", "      #      "}},
    {181,  // a rolled scroll
     {"", "  #########  ", " #........## ", " #.++++++.#.#", " #........## ", " #.++++++.#  ", " #........#  ",
      " #.++++++.#  ", "## .......#  ", "#.#........# ", " ########### ", "", ""}},
    {182,  // a weapon: a sword
     {"           ##", "          #.#", "         #.# ", "        #.#  ", "       #.#   ", "      #.#    ",
      " #   #.#     ", "  # #.#      ", "   #.#       ", "   ##        ", "  #  #       ", " #           ",
      "#            "}},
};

const HandGlyph* FindHandGlyph(u8 code) {
  for (const HandGlyph& glyph : kHandGlyphs)
    if (glyph.code == code) return &glyph;
  return nullptr;
}

u8 InkOf(char c) {
  switch (c) {
    case '#': return kInkBlack;
    case '+': return kInkMid;
    case '.': return kInkLight;
    default: return kInkPaper;
  }
}

// The Unicode character each code of the game's coding shows: Windows-1252
// at 128-159, Latin-1 above; the codes that code page leaves empty carry
// arrows.
u32 CodePoint(u8 code) {
  switch (code) {
    case 138: return 0x160;
    case 140: return 0x152;
    case 141: return 0x2190;
    case 142: return 0x17d;
    case 143: return 0x2192;
    case 145: return 0x2018;
    case 146: return 0x2019;
    case 147: return 0x201c;
    case 148: return 0x201d;
    case 154: return 0x161;
    case 156: return 0x153;
    case 157: return 0x2191;
    case 158: return 0x17e;
    case 159: return 0x178;
    default: return code;
  }
}

u8 QuantiseCoverage(u8 coverage) {
  if (coverage >= 160) return kInkBlack;
  if (coverage >= 96) return kInkMid;
  if (coverage >= 40) return kInkLight;
  return kInkPaper;
}

class StripRenderer {
 public:
  StripRenderer() : inks_((size_t)kMediumStripWidth * kMediumStripHeight, kInkPaper) {}
  ~StripRenderer() {
    if (regular_) FT_Done_Face(regular_);
    if (bold_) FT_Done_Face(bold_);
    if (library_) FT_Done_FreeType(library_);
  }

  int Open(const char* regularPath, std::string& error) {
    if (FT_Init_FreeType(&library_)) {
      error = "FreeType does not start";
      return 0;
    }
    if (FT_New_Face(library_, regularPath, 0, &regular_)) {
      error = std::string("cannot read the font ") + regularPath;
      return 0;
    }
    // The bold face gives the alternative digits; without it they come
    // from the regular face.
    if (FT_New_Face(library_, kDejaVuSansBoldPath, 0, &bold_)) bold_ = nullptr;
    return 1;
  }

  void Render(const FontGlyph& glyph) {
    const i32 cellWidth = glyph.end - glyph.start;
    if (cellWidth <= 0 || glyph.code == ' ' || glyph.code == 11) return;
    if (const HandGlyph* hand = FindHandGlyph(glyph.code)) {
      DrawHand(*hand, glyph.start, cellWidth);
      return;
    }
    FT_Face face = regular_;
    int size = kPixelSize;
    u32 codePoint = CodePoint(glyph.code);
    if (glyph.code >= 14 && glyph.code <= 23) {
      face = bold_ ? bold_ : regular_;
      codePoint = '0' + (glyph.code - 14);
    } else if (glyph.code >= 160 && glyph.code <= 169) {
      face = bold_ ? bold_ : regular_;
      size = kSmallDigitSize;
      codePoint = '0' + (glyph.code - 160);
    }
    // Shrunk until its top stands inside the cell: only accented capitals
    // rise that high.
    while (size > kSmallestAccentedSize && Load(face, size, codePoint, 1.0) && face->glyph->bitmap_top > kBaselineRow)
      --size;
    DrawOutline(face, size, codePoint, glyph.start, cellWidth);
  }

  std::vector<u8> Take() { return std::move(inks_); }

 private:
  void Put(i32 column, i32 glyphRow, u8 ink) {
    const i32 row = glyphRow + 1;
    if (column < 0 || column >= kMediumStripWidth || row < 1 || row >= kMediumStripHeight) return;
    u8& at = inks_[(size_t)row * kMediumStripWidth + column];
    if (ink > at) at = ink;
  }

  void DrawHand(const HandGlyph& hand, i32 start, i32 cellWidth) {
    for (int r = 0; r < 13; ++r) {
      const char* row = hand.rows[r];
      for (i32 c = 0; row[c] && c < cellWidth; ++c) Put(start + c, r, InkOf(row[c]));
    }
  }

  // Renders the character at horizontal scale sx; 0 when it has no
  // outline in the face.
  // shift moves the outline right by that many 64ths of a pixel.
  int Load(FT_Face face, int size, u32 codePoint, double sx, int shift = 0) {
    FT_Set_Pixel_Sizes(face, 0, (FT_UInt)size);
    FT_Matrix matrix = {(FT_Fixed)(sx * 65536.0), 0, 0, 0x10000};
    FT_Vector delta = {shift, 0};
    FT_Set_Transform(face, &matrix, &delta);
    const FT_UInt index = FT_Get_Char_Index(face, codePoint);
    if (index == 0) return 0;
    return FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0;
  }

  void DrawOutline(FT_Face face, int size, u32 codePoint, i32 start, i32 cellWidth) {
    double sx = 1.0;
    if (!Load(face, size, codePoint, sx)) return;
    // A glyph wider than its columns is narrowed until it fits.
    for (int attempt = 0; attempt < 8 && (i32)face->glyph->bitmap.width > cellWidth; ++attempt) {
      sx *= (double)cellWidth / (double)face->glyph->bitmap.width * 0.98;
      Load(face, size, codePoint, sx);
    }
    const FT_GlyphSlot slot = face->glyph;
    const i32 width = (i32)slot->bitmap.width;
    if (width > cellWidth) return;
    const i32 natural = width > (slot->advance.x >> 6) - 1 ? width : (i32)(slot->advance.x >> 6) - 1;
    i32 offset = slot->bitmap_left + (cellWidth - natural) / 2;
    if (offset > cellWidth - width) offset = cellWidth - width;
    if (offset < 0) offset = 0;
    const InkSpan ink = InkColumns(slot->bitmap);
    if (ink.Empty() || (offset + ink.first == 0 && offset + ink.last == cellWidth - 1)) {
      Blit(slot, start + offset);
      return;
    }
    // Blank columns at a side would widen the gap inside a word: the ink
    // is drawn wider until it fills the columns.
    // Scales step by 1/2 per cent, each at four places within a pixel,
    // and keeps the first that fills the columns, else the widest that fits.
    double fitScale = sx;
    int fitShift = 0, fitWidth = ink.last - ink.first + 1;
    for (int step = 1; step <= 120 && fitWidth < cellWidth; ++step) {
      const double wider = sx * (1.0 + 0.005 * step);
      for (int shift = 0; shift < 64 && fitWidth < cellWidth; shift += 16) {
        Load(face, size, codePoint, wider, shift);
        const InkSpan span = InkColumns(face->glyph->bitmap);
        const int spanWidth = span.last - span.first + 1;
        if (spanWidth > fitWidth && spanWidth <= cellWidth) {
          fitScale = wider;
          fitShift = shift;
          fitWidth = spanWidth;
        }
      }
    }
    Load(face, size, codePoint, fitScale, fitShift);
    Blit(face->glyph, start - InkColumns(face->glyph->bitmap).first);
  }

  // The columns of a rendered glyph that keep ink once quantised.
  struct InkSpan {
    i32 first, last;
    bool Empty() const { return last < first; }
  };
  static InkSpan InkColumns(const FT_Bitmap& bitmap) {
    InkSpan span = {(i32)bitmap.width, -1};
    for (u32 r = 0; r < bitmap.rows; ++r)
      for (i32 c = 0; c < (i32)bitmap.width; ++c)
        if (QuantiseCoverage(bitmap.buffer[r * bitmap.pitch + c]) != kInkPaper) {
          if (c < span.first) span.first = c;
          if (c > span.last) span.last = c;
        }
    return span;
  }

  void Blit(const FT_GlyphSlot slot, i32 left) {
    const FT_Bitmap& bitmap = slot->bitmap;
    const i32 top = kBaselineRow - slot->bitmap_top;
    for (u32 r = 0; r < bitmap.rows; ++r)
      for (i32 c = 0; c < (i32)bitmap.width; ++c)
        Put(left + c, top + (i32)r, QuantiseCoverage(bitmap.buffer[r * bitmap.pitch + c]));
  }

  FT_Library library_ = nullptr;
  FT_Face regular_ = nullptr;
  FT_Face bold_ = nullptr;
  std::vector<u8> inks_;
};

}  // namespace

std::vector<u8> RenderMediumStrip(const char* fontPath, std::string& error) {
  StripRenderer renderer;
  if (!renderer.Open(fontPath, error)) return {};
  for (const FontGlyph& glyph : kMediumGlyphs) renderer.Render(glyph);
  return renderer.Take();
}

std::vector<u8> StripIndices(const std::vector<u8>& inks) {
  const Palette palette = BaseArtPalette();
  const u8 index[4] = {palette.Nearest(255, 255, 255), palette.Nearest(171, 171, 171), palette.Nearest(83, 83, 83),
                       palette.Nearest(0, 0, 0)};
  std::vector<u8> out(inks.size());
  for (size_t i = 0; i < inks.size(); ++i) out[i] = index[inks[i] & 3];
  return out;
}

int AddFontRecords(DataBuilder& builder) {
  std::string error;
  std::vector<u8> inks = RenderMediumStrip(kDejaVuSansPath, error);
  if (inks.empty()) {
    fprintf(stderr, "varnok-databuild: font strip: %s\n", error.c_str());
    return 0;
  }
  std::vector<u8> indices = StripIndices(inks);
  return AddArtIndexed(builder, kMediumFontRecord, indices.data(), kMediumStripWidth, kMediumStripHeight,
                       "medium font strip");
}
