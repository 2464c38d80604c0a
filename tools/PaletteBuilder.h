#pragma once
#include <vector>

#include "platform/Types.h"

class DataBuilder;

// One colour of a palette being built.
struct Rgb {
  u8 r, g, b;
};

// A whole palette: 256 colours in index order.
struct PaletteColours {
  Rgb entries[256];
};

// The indices the flat distance set paints every colour with, nearest view
// depth first; they must be greys, lighter near, darker far.
extern const u8 kFlatGreys[5];

// Palette records: a 24-byte header that nobody reads, then 256 entries of
// red, green, blue and a spare byte.
constexpr u32 kPaletteRecordHeader = 24;
constexpr u32 kPaletteRecordBytes = kPaletteRecordHeader + 256 * 4;

// The game's base palette, built from the ramps described in the .cpp.
PaletteColours MakeBasePalette();
// The same palette through the display gamma curve of that percentage:
// 255 * (c / 255) ^ (100 / percent), so above 100 brightens the darks.
PaletteColours MakeGammaPalette(const PaletteColours& base, u32 percent);
std::vector<u8> EncodePaletteRecord(const PaletteColours& palette);
// The palette a record holds; 0 when it is too short.
int DecodePaletteRecord(const u8* data, u32 size, PaletteColours& palette);

// 256 bytes mapping every index to the grey of the palette whose level is
// nearest to the colour's luminance times numerator / denominator.
std::vector<u8> MakeGreyRemap(const PaletteColours& palette, u32 numerator, u32 denominator);

// The palette's own checks: each of black, (83,83,83), (171,171,171) and
// white exactly once, and the flat greys grey. 0 with a message otherwise.
int CheckBasePalette(const PaletteColours& palette);

// Adds the base palette, its gamma variants and the two grey remaps.
int AddPaletteRecords(DataBuilder& builder);
