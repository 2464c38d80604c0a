#pragma once
#include <string>
#include <vector>

#include "platform/Types.h"

class DataBuilder;

// The inks of a font strip before they become palette indices.
enum FontInk : u8 { kInkPaper = 0, kInkLight = 1, kInkMid = 2, kInkBlack = 3 };

// Renders the medium font's strip, kMediumStripWidth x kMediumStripHeight
// inks, row 0 blank: every glyph of the shared glyph table drawn into its
// own columns, rows 1 to 13, from DejaVu Sans (fontPath) through FreeType,
// the anti-aliasing quantised to black and the two greys, each glyph's ink
// reaching from the first of its columns to the last (a narrower one is
// drawn wider), so that the spacing alone parts letters. The symbol
// glyphs (coin, wide symbol, spell-book icons), 'e' and one accented
// capital are drawn by code. Empty
// with a message in error when the font cannot be read.
std::vector<u8> RenderMediumStrip(const char* fontPath, std::string& error);

// The strip as palette indices of the base palette: paper white (the key),
// grey 171, grey 83 and black.
std::vector<u8> StripIndices(const std::vector<u8>& inks);

// Adds the medium font's strip (kMediumFontRecord). Needs the scramble pad
// in the builder already. 0 with a message on stderr on failure.
int AddFontRecords(DataBuilder& builder);

constexpr const char* kDejaVuSansPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kDejaVuSansBoldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
