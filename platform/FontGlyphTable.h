#pragma once
#include "platform/Types.h"

// One character of the medium font: its code and the strip columns of its
// glyph, start inclusive, end exclusive.
struct FontGlyph {
  u8 code;
  u16 start;
  u16 end;
};

// The medium font's glyph table, in code order. The game lays text out
// from it and the data builder renders the strip (kMediumFontRecord) into
// the very same columns, so the two can never disagree.
constexpr int kMediumGlyphCount = 191;
extern const FontGlyph kMediumGlyphs[kMediumGlyphCount];

constexpr u16 kMediumLineHeight = 13;
constexpr u32 kMediumSpacing = 1;
// Columns 0 to kMediumStripWidth - 1 hold glyphs; row 0 is never drawn, rows
// 1 to the line height are.
constexpr i32 kMediumStripWidth = 1787;
constexpr i32 kMediumStripHeight = kMediumLineHeight + 1;

// The start and end columns of all 256 codes: a code without a glyph starts
// at 0 and ends at 5, so it shows the first five columns.
void MediumGlyphColumns(u16 starts[256], u16 ends[256]);
