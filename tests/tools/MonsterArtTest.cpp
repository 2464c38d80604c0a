// The monster pictures fit the rules that place them in the view, and the
// monster colours re-hue them as their names say. With VARNOK_MONSTERS_PNG
// set to a path, the contact sheet of every kind in its three poses and a
// few colours, drawn from the built data, is written there (the one kept
// in docs/).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "kit/Png.h"
#include "platform/Blob.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/ImageLoader.h"
#include "platform/RecordIds.h"
#include "support/BuiltDataFixture.h"
#include "tools/MonsterArt.h"
#include "tools/PaletteBuilder.h"

namespace {

// What the game asks of each kind's pictures: whether it floats, and the
// talk position its kind is set up with (the conversation shows the 36 x 36
// part at six tenths of it).
struct KindNeeds {
  const char* name;
  bool floats;
  i32 talkX, talkY;
};

const KindNeeds kKinds[26] = {
    {"", false, 0, 0},          {"Spawn", false, 22, 30},    {"Lich", false, 25, 0},      {"Barbarian", false, 20, 0},
    {"Druid", false, 36, 0},    {"Dragon", false, 80, 60},   {"Ghost", true, 10, 0},      {"Elemental", false, 28, 0},
    {"Ogre", false, 44, 0},     {"Mage", false, 17, 2},      {"Knight", false, 22, 0},    {"Medusa", false, 8, 2},
    {"Monk", false, 8, 0},      {"Zombie", false, 21, 0},    {"Wolf", false, 13, 22},     {"Bandit", false, 10, 0},
    {"Amazon", false, 13, 0},   {"Lizard", false, 8, 5},     {"Lizard man", false, 7, 0}, {"Evil Eye", true, 43, 22},
    {"Gnome", false, 26, 3},    {"Spider", false, 30, 2},    {"Sorceress", false, 26, 0}, {"SoulGrabber", true, 33, 10},
    {"Behemoth", false, 27, 0}, {"Cacodemon", false, 45, 0},
};

constexpr int kDragon = 5, kLich = 2;
constexpr i32 kFaceWidth = 168, kFaceHeight = 102;  // the nearest face that shows monsters

int RunOf(int kind) { return kMonsterImageBase[kind + 1] - kMonsterImageBase[kind]; }

bool RowPainted(const ArtCanvas& p, i32 y) {
  for (i32 x = 0; x < p.Width(); ++x)
    if (p.Opaque(x, y)) return true;
  return false;
}

TEST(MonsterArt, EveryRecordOfTheRunIsDrawnAndNoOther) {
  for (u16 id = kMonsterImageFirstRecord; id < kMonsterImageFirstRecord + kMonsterImageCount; ++id)
    EXPECT_FALSE(DrawMonsterPicture(id).Empty()) << id;
  EXPECT_TRUE(DrawMonsterPicture(kMonsterImageFirstRecord - 1).Empty());
  EXPECT_TRUE(DrawMonsterPicture(kMonsterImageFirstRecord + kMonsterImageCount).Empty());
}

TEST(MonsterArt, PicturesFitTheFaceAndCoverTheTalkPart) {
  for (int kind = 1; kind <= 25; ++kind) {
    const KindNeeds& needs = kKinds[kind];
    const ArtCanvas normal = DrawMonsterPicture(kMonsterImageBase[kind]);
    // Two monsters share a cell side by side; only the Dragon fills one.
    EXPECT_LE(normal.Width(), kind == kDragon ? kFaceWidth : kFaceWidth / 2) << needs.name;
    EXPECT_LE(normal.Height(), kFaceHeight) << needs.name;
    EXPECT_GE(normal.Width(), needs.talkX * 6 / 10 + 36) << needs.name;
    EXPECT_GE(normal.Height(), needs.talkY * 6 / 10 + 36) << needs.name;
    // The second frame and the attack are drawn where the normal one is.
    for (int k = 1; k < RunOf(kind); ++k) {
      const ArtCanvas other = DrawMonsterPicture((u16)(kMonsterImageBase[kind] + k));
      EXPECT_EQ(other.Width(), normal.Width()) << needs.name << " record " << k;
      EXPECT_EQ(other.Height(), normal.Height()) << needs.name << " record " << k;
    }
  }
  // The brightness preview shows the top-left 64 x 98 of the Lich's attack.
  const ArtCanvas lichAttack = DrawMonsterPicture((u16)(kMonsterImageBase[kLich] + 1));
  EXPECT_GE(lichAttack.Width(), 64);
  EXPECT_GE(lichAttack.Height(), 98);
}

TEST(MonsterArt, FloorKindsStandOnTheBottomRowAndFloatersHover) {
  for (int kind = 1; kind <= 25; ++kind) {
    const KindNeeds& needs = kKinds[kind];
    for (int k = 0; k < RunOf(kind); ++k) {
      const ArtCanvas p = DrawMonsterPicture((u16)(kMonsterImageBase[kind] + k));
      if (needs.floats) {
        // Centred in the face, a floater leaves a clear gap above the floor.
        EXPECT_GE((kFaceHeight - p.Height()) / 2, 6) << needs.name << " record " << k;
      } else {
        EXPECT_TRUE(RowPainted(p, p.Height() - 1)) << needs.name << " record " << k << " does not reach the floor";
      }
    }
  }
}

// --- Colours ------------------------------------------------------------

struct Hsl {
  double h, s, l;
};

Hsl HslOf(const Rgb& c) {
  const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
  const double mx = std::max({r, g, b}), mn = std::min({r, g, b}), d = mx - mn;
  Hsl out = {0, 0, (mx + mn) / 2};
  if (d < 1e-9) return out;
  out.s = out.l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
  if (mx == r) out.h = std::fmod((g - b) / d + 6, 6) * 60;
  else if (mx == g) out.h = ((b - r) / d + 2) * 60;
  else out.h = ((r - g) / d + 4) * 60;
  return out;
}

double HueDistance(double a, double b) {
  const double d = std::fabs(a - b);
  return std::min(d, 360 - d);
}

int WhiteIndex(const PaletteColours& palette) {
  for (int i = 0; i < 256; ++i)
    if (palette.entries[i].r == 255 && palette.entries[i].g == 255 && palette.entries[i].b == 255) return i;
  return -1;
}

TEST(MonsterArt, EveryColourKeepsTheTransparentKey) {
  const PaletteColours palette = MakeBasePalette();
  const int white = WhiteIndex(palette);
  ASSERT_GE(white, 0);
  EXPECT_TRUE(MakeMonsterColourRemap(0).empty()) << "entry 0 has no record";
  EXPECT_TRUE(MakeMonsterColourRemap(kMonsterColourCount).empty());
  for (int colour = 1; colour < kMonsterColourCount; ++colour) {
    const std::vector<u8> table = MakeMonsterColourRemap(colour);
    ASSERT_EQ(table.size(), 256u) << colour;
    EXPECT_EQ(table[white], white) << colour;
    for (int i = 0; i < 256; ++i) {
      if (i != white) {
        EXPECT_NE(table[i], white) << "colour " << colour << " paints " << i << " as the key";
      }
    }
  }
}

TEST(MonsterArt, ColoursMoveMidTonesToTheirNamedHue) {
  const PaletteColours palette = MakeBasePalette();
  // Mid tones of the materials the monsters are drawn in.
  const ArtMaterial materials[] = {kMatSkin, kMatLeaf, kMatWater, kMatRed, kMatLeather, kMatGrey};
  struct Case {
    int colour;
    const char* name;
    double hue;  // < 0: no hue is asked, only the lightness below
    double hueSlack;
    double minLightness, maxLightness;
  };
  // The palette has no magenta ramp: magenta lands between its purple and
  // its red.
  const Case cases[] = {
      {2, "blue", 215, 30, 0.2, 0.8},     {3, "brown", 28, 30, 0.2, 0.8},    {4, "gold", 42, 30, 0.2, 0.85},
      {6, "red", 2, 30, 0.15, 0.8},       {7, "green", 105, 30, 0.2, 0.8},   {10, "yellow", 52, 30, 0.2, 0.9},
      {18, "magenta", 310, 40, 0.2, 0.8}, {38, "purple", 280, 30, 0.2, 0.8}, {68, "darkbrown", 26, 30, 0.05, 0.4},
      {1, "gray", -1, 0, 0.2, 0.8},       {5, "dark", -1, 0, 0.05, 0.45},    {88, "dark!", -1, 0, 0.0, 0.25},
  };
  for (const Case& c : cases) {
    ASSERT_STREQ(kMonsterColours[c.colour].name, c.name);
    const std::vector<u8> table = MakeMonsterColourRemap(c.colour);
    for (ArtMaterial m : materials) {
      const Hsl to = HslOf(palette.entries[table[m + 8]]);
      if (c.hue >= 0) {
        EXPECT_LE(HueDistance(to.h, c.hue), c.hueSlack) << c.name << " from material " << (int)m;
        EXPECT_GE(to.s, 0.2) << c.name << " from material " << (int)m;
      } else if (c.colour == 1) {
        EXPECT_LE(to.s, 0.12) << c.name << " from material " << (int)m;
      }
      EXPECT_GE(to.l, c.minLightness) << c.name << " from material " << (int)m;
      EXPECT_LE(to.l, c.maxLightness) << c.name << " from material " << (int)m;
    }
  }
}

// --- The contact sheet --------------------------------------------------

class MonsterSheet : public BuiltDataFixture {};

TEST_F(MonsterSheet, WritesTheContactSheetWhenAsked) {
  const char* path = std::getenv("VARNOK_MONSTERS_PNG");
  if (!path || !*path) GTEST_SKIP() << "VARNOK_MONSTERS_PNG not set";
  StartGame();
  Canvas* canvas = game.canvas;
  const ColourValue key = game.colours[1].Value();
  auto rgb = [&](u8 r, u8 g, u8 b) { return MakeColourValue(r, g, b, canvas->NearestColour(r, g, b)); };
  const ColourValue back = rgb(44, 42, 52), floorLine = rgb(90, 86, 100), ink = rgb(230, 220, 200);
  const i32 labelH = 13, cellH = kFaceHeight + 2 + labelH, gap = 4, sheetW = 1040;

  // One cell: the picture as the view stands it (on the floor line, or
  // centred when it floats), through a colour, its label under it.
  struct Cell {
    u16 id;
    int kind;
    bool mirror;
    int colour;
    std::string label;
  };
  std::vector<std::vector<Cell>> blocks;
  for (int kind = 1; kind <= 25; ++kind) {
    const u16 base = kMonsterImageBase[kind];
    const bool mirrored = RunOf(kind) == 2;
    blocks.push_back({{base, kind, false, 0, std::to_string(kind) + " " + kKinds[kind].name},
                      {mirrored ? base : (u16)(base + 1), kind, mirrored, 0, mirrored ? "mirrored" : "frame 1"},
                      {(u16)(base + RunOf(kind) - 1), kind, false, 0, "attack"}});
  }
  // A few colours, drawn through their remap records.
  const struct {
    int kind;
    int colours[4];
  } variants[] = {{14, {32, 0, 33, -1}}, {5, {13, 12, 47, 49}}, {8, {21, 50, 20, 51}}, {22, {72, 68, 69, -1}}};
  for (const auto& v : variants) {
    std::vector<Cell> block;
    for (int colour : v.colours)
      if (colour >= 0)
        block.push_back({kMonsterImageBase[v.kind], v.kind, false, colour,
                         std::string(kMonsterColours[colour].name) + " " + std::to_string(colour)});
    blocks.push_back(block);
  }

  // A cell is as wide as its picture, and a block's first cell wide enough
  // for the kind's number and name.
  auto widthOf = [](const Image* image, size_t n) { return std::max<i32>(image->width + 6, n ? 60 : 96); };
  struct Placed {
    i32 x, y;
  };
  std::vector<std::vector<Placed>> places;
  std::vector<std::vector<std::unique_ptr<Image>>> images;
  i32 x = gap, y = gap;
  for (const std::vector<Cell>& block : blocks) {
    std::vector<std::unique_ptr<Image>> loaded;
    i32 blockW = 0;
    for (const Cell& cell : block) {
      loaded.emplace_back(game.imageLoader->Load(cell.id));
      ASSERT_NE(loaded.back(), nullptr) << cell.id;
      blockW += widthOf(loaded.back().get(), loaded.size() - 1);
    }
    if (x + blockW > sheetW) {
      x = gap;
      y += cellH + gap;
    }
    std::vector<Placed> at;
    for (size_t n = 0; n < loaded.size(); ++n) {
      at.push_back({x, y});
      x += widthOf(loaded[n].get(), n);
    }
    x += 3 * gap;
    places.push_back(at);
    images.push_back(std::move(loaded));
  }
  const i32 sheetH = y + cellH + gap;
  std::vector<u8> sheet((size_t)sheetW * sheetH * 3, 30);

  for (size_t b = 0; b < blocks.size(); ++b)
    for (size_t n = 0; n < blocks[b].size(); ++n) {
      const Cell& cell = blocks[b][n];
      const Image* image = images[b][n].get();
      const i32 w = widthOf(image, n);
      canvas->Clear(back);
      canvas->HLine(0, w - 1, kFaceHeight, floorLine);
      const i32 py = kKinds[cell.kind].floats ? (kFaceHeight - image->height) / 2 : kFaceHeight - image->height;
      std::unique_ptr<Blob> remap;
      if (cell.colour > 0) {
        remap.reset(canvas->GetRecord(kMonsterColours[cell.colour].id));
        ASSERT_NE(remap, nullptr) << cell.colour;
        ASSERT_GE(remap->size, 256u);
        canvas->SetRemap(remap->data);
      }
      canvas->BlitTransparent(image, (w - image->width) / 2, py, key, cell.mirror ? 1 : 0);
      canvas->ResetRemap();
      game.fonts->Select(Fonts::kMedium, ink, game.colours[0].Value());
      game.fonts->DrawTextBox(2, kFaceHeight + 2, w, cellH, cell.label.c_str(), 0, 0, nullptr, nullptr);
      const Placed at = places[b][n];
      for (i32 j = 0; j < cellH; ++j)
        for (i32 i = 0; i < w && i < Canvas::kWidth; ++i)
          std::memcpy(&sheet[((size_t)(at.y + j) * sheetW + at.x + i) * 3],
                      &canvas->currentPalette[canvas->frameBuffer[j * Canvas::kWidth + i] * 3], 3);
    }
  ASSERT_TRUE(kit::WritePngRgb(path, sheet.data(), sheetW, sheetH));
}

}  // namespace
