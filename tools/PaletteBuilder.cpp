#include "tools/PaletteBuilder.h"

#include <cmath>
#include <cstdio>

#include "platform/RecordIds.h"
#include "platform/RecordStream.h"
#include "tools/DataBuilder.h"

const u8 kFlatGreys[5] = {0x3f, 0x3e, 0x3b, 0x37, 0x33};

namespace {

// The palette is sixteen rows of sixteen entries.
//
// Row 0 holds the colours the interface asks for by value: black at 0 and
// white at 1 (the order of the game's shared colours; white is also the
// transparent key of sprites), then the shared colours and the title
// menu's colours exactly, so that every one of them finds itself.
//
// Row 3 (0x30-0x3f) is the neutral grey ramp, darkest first. It carries the
// exact (83,83,83) and (171,171,171) the text shading looks for, the other
// shared greys (43, 51, 71, 200) and the box greys (63, 159), and the five
// levels of the flat distance set: 0x3f, 0x3e, 0x3b, 0x37 and 0x33 fade from
// a light grey near the party to a dark one five cells away. Black and white
// are left to row 0 so that each exists once.
//
// The other rows are ramps of the materials the art is drawn in, each from
// nearly black to its highlight, so shading and distance remaps find a
// darker step of the same hue. They are tinted on purpose: no ramp repeats
// a pure grey, which keeps the four exact greys unique.
const Rgb kFixedColours[16] = {
    {0, 0, 0},       {255, 255, 255}, {255, 255, 0}, {79, 232, 240}, {0, 152, 160},  {21, 93, 99},
    {157, 119, 96},  {255, 0, 0},     {227, 71, 19}, {99, 167, 227}, {103, 211, 87}, {255, 207, 0},
    {33, 32, 33},    {183, 123, 63},  {107, 7, 0},   {74, 130, 198},
};

const u8 kGreyLevels[16] = {14, 24, 34, 43, 51, 63, 71, 83, 99, 115, 131, 143, 159, 171, 200, 228};

// A ramp's key colours at their positions 0..15; the entries between two
// keys are interpolated in a straight line.
struct RampKey {
  u8 at;
  Rgb colour;
};

struct Ramp {
  const char* material;
  RampKey keys[5];
  int keyCount;
};

const Ramp kRamps[] = {
    // row 1, 0x10: cool blue-grey stone of walls and dungeon floors
    {"stone", {{0, {18, 20, 26}}, {6, {70, 74, 84}}, {12, {150, 154, 164}}, {15, {206, 210, 218}}}, 4},
    // row 2, 0x20: warm sandstone, earth and paths
    {"sandstone", {{0, {28, 24, 20}}, {6, {96, 86, 72}}, {11, {170, 156, 132}}, {15, {226, 214, 188}}}, 4},
    // row 4, 0x40: wood of doors, shelves, barrels and trunks
    {"wood", {{0, {24, 14, 6}}, {5, {78, 48, 22}}, {10, {140, 94, 50}}, {15, {208, 166, 112}}}, 4},
    // row 5, 0x50: reddish wood and leather
    {"leather", {{0, {30, 12, 8}}, {5, {92, 40, 24}}, {10, {156, 86, 54}}, {15, {218, 160, 120}}}, 4},
    // row 6, 0x60: foliage, grass and herbs
    {"foliage", {{0, {6, 20, 6}}, {5, {22, 64, 18}}, {10, {60, 120, 36}}, {15, {150, 200, 90}}}, 4},
    // row 7, 0x70: moss, olive cloth and swamp
    {"moss", {{0, {18, 22, 8}}, {5, {58, 66, 26}}, {10, {110, 118, 52}}, {15, {186, 190, 118}}}, 4},
    // row 8, 0x80: skin of people and portraits
    {"skin", {{0, {48, 24, 14}}, {5, {120, 70, 46}}, {10, {196, 136, 100}}, {15, {252, 216, 188}}}, 4},
    // row 9, 0x90: deep water to foam
    {"water", {{0, {4, 10, 30}}, {6, {12, 40, 90}}, {11, {40, 100, 160}}, {15, {140, 200, 230}}}, 4},
    // row 10, 0xa0: sky, ice and magic light
    {"sky", {{0, {30, 40, 70}}, {6, {80, 110, 170}}, {11, {150, 180, 230}}, {15, {220, 236, 250}}}, 4},
    // row 11, 0xb0: fire from embers through flame to its white-hot core
    {"fire",
     {{0, {40, 4, 0}}, {4, {140, 20, 0}}, {8, {230, 90, 10}}, {12, {255, 180, 30}}, {15, {255, 244, 170}}},
     5},
    // row 12, 0xc0: steel of weapons and armour, a cold tint with a bright edge
    {"metal", {{0, {14, 16, 20}}, {5, {60, 66, 76}}, {10, {130, 138, 150}}, {15, {220, 226, 236}}}, 4},
    // row 13, 0xd0: gold, brass and coins
    {"gold", {{0, {36, 24, 4}}, {5, {110, 76, 16}}, {10, {190, 146, 40}}, {15, {252, 230, 140}}}, 4},
    // row 14, 0xe0: blood, red cloth and roofs
    {"red", {{0, {30, 0, 2}}, {5, {100, 8, 10}}, {10, {180, 30, 30}}, {15, {248, 140, 130}}}, 4},
    // row 15, 0xf0: purple of magic and poison
    {"purple", {{0, {20, 6, 30}}, {5, {70, 24, 100}}, {10, {140, 70, 180}}, {15, {220, 170, 250}}}, 4},
};

// Rows in index order: -1 the fixed colours, -2 the greys, else a ramp.
const int kRowSources[16] = {-1, 0, 1, -2, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};

u8 Between(u8 from, u8 to, int step, int steps) {
  return (u8)((from * (steps - step) + to * step + steps / 2) / steps);
}

void FillRamp(const Ramp& ramp, Rgb* row) {
  for (int k = 0; k + 1 < ramp.keyCount; ++k) {
    const RampKey& a = ramp.keys[k];
    const RampKey& b = ramp.keys[k + 1];
    int steps = b.at - a.at;
    for (int s = 0; s <= steps; ++s) {
      row[a.at + s] = {Between(a.colour.r, b.colour.r, s, steps), Between(a.colour.g, b.colour.g, s, steps),
                       Between(a.colour.b, b.colour.b, s, steps)};
    }
  }
}

u8 Luminance(const Rgb& c) { return (u8)((299 * c.r + 587 * c.g + 114 * c.b + 500) / 1000); }

int IsGrey(const Rgb& c) { return c.r == c.g && c.g == c.b; }

int CountOf(const PaletteColours& palette, u8 level) {
  int count = 0;
  for (const Rgb& c : palette.entries) count += IsGrey(c) && c.r == level;
  return count;
}

}  // namespace

PaletteColours MakeBasePalette() {
  PaletteColours palette = {};
  for (int row = 0; row < 16; ++row) {
    Rgb* entries = palette.entries + row * 16;
    int source = kRowSources[row];
    if (source == -1) {
      for (int i = 0; i < 16; ++i) entries[i] = kFixedColours[i];
    } else if (source == -2) {
      for (int i = 0; i < 16; ++i) entries[i] = {kGreyLevels[i], kGreyLevels[i], kGreyLevels[i]};
    } else {
      FillRamp(kRamps[source], entries);
    }
  }
  return palette;
}

PaletteColours MakeGammaPalette(const PaletteColours& base, u32 percent) {
  u8 curve[256];
  double exponent = 100.0 / (double)(percent ? percent : 100);
  for (int c = 0; c < 256; ++c) curve[c] = (u8)std::lround(255.0 * std::pow(c / 255.0, exponent));
  PaletteColours out;
  for (int i = 0; i < 256; ++i) {
    const Rgb& c = base.entries[i];
    out.entries[i] = {curve[c.r], curve[c.g], curve[c.b]};
  }
  return out;
}

std::vector<u8> EncodePaletteRecord(const PaletteColours& palette) {
  RecordStream stream;
  stream.OpenForWrite(nullptr, nullptr, 0);
  stream.Bytes(nullptr, kPaletteRecordHeader);
  for (const Rgb& c : palette.entries) {
    u8 r = c.r, g = c.g, b = c.b, spare = 0;
    stream.U8(r);
    stream.U8(g);
    stream.U8(b);
    stream.U8(spare);
  }
  return std::vector<u8>(stream.Start(), stream.Start() + stream.Position());
}

int DecodePaletteRecord(const u8* data, u32 size, PaletteColours& palette) {
  if (!data || size < kPaletteRecordBytes) return 0;
  for (int i = 0; i < 256; ++i) {
    const u8* entry = data + kPaletteRecordHeader + 4 * i;
    palette.entries[i] = {entry[0], entry[1], entry[2]};
  }
  return 1;
}

std::vector<u8> MakeGreyRemap(const PaletteColours& palette, u32 numerator, u32 denominator) {
  std::vector<u8> remap(256);
  for (int i = 0; i < 256; ++i) {
    int level = Luminance(palette.entries[i]) * (int)numerator / (int)denominator;
    int best = 0, bestDistance = 1 << 30;
    for (int g = 0; g < 256; ++g) {
      const Rgb& c = palette.entries[g];
      if (!IsGrey(c)) continue;
      int distance = std::abs(c.r - level);
      if (distance < bestDistance) {
        bestDistance = distance;
        best = g;
      }
    }
    remap[i] = (u8)best;
  }
  return remap;
}

int CheckBasePalette(const PaletteColours& palette) {
  static const u8 kUniqueGreys[4] = {0, 83, 171, 255};
  int ok = 1;
  for (u8 level : kUniqueGreys) {
    if (CountOf(palette, level) != 1) {
      fprintf(stderr, "varnok-databuild: the palette must hold (%d,%d,%d) exactly once\n", level, level, level);
      ok = 0;
    }
  }
  for (u8 index : kFlatGreys) {
    if (!IsGrey(palette.entries[index])) {
      fprintf(stderr, "varnok-databuild: palette entry 0x%02x must be a grey\n", index);
      ok = 0;
    }
  }
  return ok;
}

int AddPaletteRecords(DataBuilder& builder) {
  PaletteColours base = MakeBasePalette();
  if (!CheckBasePalette(base)) return 0;
  int ok = builder.Add(kBasePaletteRecord, EncodePaletteRecord(base), "base palette");
  for (const GammaPalette& gamma : kGammaPalettes)
    ok &= builder.Add(gamma.recordId, EncodePaletteRecord(MakeGammaPalette(base, gamma.percent)), "gamma palette");
  ok &= builder.Add(kAllGrayRecord, MakeGreyRemap(base, 1, 1), "remap allgray");
  ok &= builder.Add(kAllDarkGrayRecord, MakeGreyRemap(base, 1, 2), "remap alldarkgray");
  return ok;
}
