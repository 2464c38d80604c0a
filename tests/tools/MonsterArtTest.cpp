// The monster pictures fit the rules that place them in the view, and the
// monster colours re-hue them as their names say.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/RecordIds.h"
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

}  // namespace
