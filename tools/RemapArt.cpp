/*
 * Computes 256-byte colour remap tables over the base palette and hands them to the data builder
 * as records. Two kinds of table are made: a named rule changes a colour's hue, saturation and
 * lightness, while a haze table darkens each channel and blends it toward one fixed colour. Both
 * finish with the same nearest-colour search, so results are palette indices, and both map the
 * white key to itself. AddRemapArt builds the palette once and uses it for all the tables.
 */
#include "tools/RemapArt.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include "mapobjects/MapObjectRegistry.h"
#include "platform/RecordIds.h"
#include "tools/DataBuilder.h"

namespace {

constexpr int kKeyIndex = 1;  // white

struct Hsl {
  double h, s, l;
};

Hsl ToHsl(const Rgb& c) {
  const double r = c.r / 255.0, g = c.g / 255.0, b = c.b / 255.0;
  const double mx = std::fmax(r, std::fmax(g, b)), mn = std::fmin(r, std::fmin(g, b));
  Hsl out = {0, 0, (mx + mn) / 2};
  const double d = mx - mn;
  // A grey has no hue: it leaves here with hue and saturation 0, before the divisions by d and by
  // the saturation's denominator could hit zero.
  if (d < 1e-9) return out;
  out.s = out.l > 0.5 ? d / (2 - mx - mn) : d / (mx + mn);
  // Adding 6 before fmod keeps the hue from going negative when blue exceeds green: (255, 0, 255)
  // gives -1 + 6 = 5, which is 300 degrees.
  if (mx == r) out.h = std::fmod((g - b) / d + 6, 6);
  else if (mx == g) out.h = (b - r) / d + 2;
  else out.h = (r - g) / d + 4;
  out.h *= 60;
  return out;
}

// Here t is a fraction of a turn. One wrap each way is enough, since the hue passed in lies within
// one turn and is shifted by at most a third.
double HueChannel(double p, double q, double t) {
  if (t < 0) t += 1;
  if (t > 1) t -= 1;
  if (t < 1.0 / 6) return p + (q - p) * 6 * t;
  if (t < 0.5) return q;
  if (t < 2.0 / 3) return p + (q - p) * (2.0 / 3 - t) * 6;
  return p;
}

void FromHsl(const Hsl& c, double& r, double& g, double& b) {
  if (c.s <= 0) {
    r = g = b = c.l;
    return;
  }
  const double q = c.l < 0.5 ? c.l * (1 + c.s) : c.l + c.s - c.l * c.s, p = 2 * c.l - q, h = c.h / 360.0;
  r = HueChannel(p, q, h + 1.0 / 3);
  g = HueChannel(p, q, h);
  b = HueChannel(p, q, h - 1.0 / 3);
}

// Takes channels on the 0..255 scale, unrounded. The strict comparison lets the lowest index win a
// tie, so a colour the palette holds twice resolves to its first entry.
u8 NearestNotKey(const PaletteColours& palette, double r, double g, double b) {
  int best = 0;
  double bestDistance = 1e30;
  for (int i = 0; i < 256; ++i) {
    if (i == kKeyIndex) continue;
    const double dr = palette.entries[i].r - r, dg = palette.entries[i].g - g, db = palette.entries[i].b - b;
    // Weighted toward the eye's sensitivity, so tones keep their brightness.
    const double distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = i;
    }
  }
  return (u8)best;
}

double Clamp01(double v) { return v < 0 ? 0 : (v > 1 ? 1 : v); }

struct NamedRule {
  const char* name;
  ColourRule rule;
};

// Rules that keep the hue (-1) all have a target saturation of 0. A grey reads as hue 0, so a
// higher target there would tint it red.
const NamedRule kRules[] = {
    {"green", {105, 0.55, 0.8, 1.0, 0}},      {"brown", {28, 0.45, 0.8, 0.92, 0}},
    {"gray", {-1, 0, 1, 1.0, 0}},             {"blue", {215, 0.55, 0.8, 1.0, 0}},
    {"red", {2, 0.65, 0.8, 0.95, 0}},         {"yellow", {52, 0.7, 0.8, 1.05, 0.05}},
    {"gold", {42, 0.7, 0.85, 1.05, 0}},       {"purple", {280, 0.5, 0.8, 0.95, 0}},
    {"blue-gray", {215, 0.18, 1, 1.0, 0}},    {"brown-gray", {30, 0.16, 1, 0.95, 0}},
    {"green-gray", {100, 0.16, 1, 0.97, 0}},  {"blood", {355, 0.8, 0.9, 0.7, 0}},
    {"dark", {-1, 0, 0, 0.6, 0}},             {"light", {-1, 0, 0, 1.15, 0.25}},
    {"poison", {85, 0.7, 0.85, 0.95, 0}},     {"black", {-1, 0, 0.7, 0.32, 0}},
    {"lightblue", {200, 0.5, 0.8, 1.1, 0.2}}, {"lightgray", {-1, 0, 1, 1.1, 0.25}},
    {"dark!", {-1, 0, 0.3, 0.35, 0}},
    // Two more of the monsters' colours.
    {"magenta", {315, 0.6, 0.8, 1.0, 0}},     {"darkbrown", {26, 0.45, 0.8, 0.62, 0}},
};

}  // namespace

std::vector<u8> MakeColourRemap(const PaletteColours& palette, const ColourRule& rule) {
  std::vector<u8> table(256);
  for (int i = 0; i < 256; ++i) {
    if (i == kKeyIndex) {
      table[i] = (u8)i;
      continue;
    }
    Hsl c = ToHsl(palette.entries[i]);
    if (rule.hue >= 0) c.h = rule.hue;
    // Greys take on colour here too: under "green" a grey goes from saturation 0 to 0.55 * 0.8 =
    // 0.44.
    c.s = Clamp01(c.s + (rule.saturation - c.s) * rule.saturationMix);
    c.l = Clamp01(c.l * rule.lightness);
    // The clamp above keeps 1 - c.l from being negative. Under "light", 0.4 becomes 0.46, then
    // 0.46 + 0.54 * 0.25 * 0.8 = 0.568.
    c.l = Clamp01(c.l + (1 - c.l) * rule.lift * 0.8);
    double r, g, b;
    FromHsl(c, r, g, b);
    table[i] = NearestNotKey(palette, r * 255, g * 255, b * 255);
  }
  return table;
}

ColourRule ColourRuleForName(const char* name) {
  // A null name matches nothing and gets the neutral rule below, as an unknown one does.
  for (const NamedRule& named : kRules)
    if (name && !std::strcmp(named.name, name)) return named.rule;
  return {-1, 0, 0, 1.0, 0};
}

std::vector<u8> MakeHazeRemap(const PaletteColours& palette, double darken, Rgb haze, double hazeAmount) {
  std::vector<u8> table(256);
  for (int i = 0; i < 256; ++i) {
    if (i == kKeyIndex) {
      table[i] = (u8)i;
      continue;
    }
    const Rgb& c = palette.entries[i];
    // Only the palette colour is darkened, not the haze, so far tables converge on the haze colour
    // itself.
    auto channel = [&](u8 v, u8 h) { return v * darken * (1 - hazeAmount) + h * hazeAmount; };
    table[i] = NearestNotKey(palette, channel(c.r, haze.r), channel(c.g, haze.g), channel(c.b, haze.b));
  }
  return table;
}

namespace {

// How the seven shading sets fade with distance: each table one depth
// farther than the last, darker and nearer the set's haze.
struct ShadingRule {
  Rgb haze;
  double darkenPerStep;
  double hazePerStep;
};

const ShadingRule kShading[7] = {
    {{0, 0, 0}, 0.13, 0.0},          // 0: dungeons, into the dark
    {{150, 168, 190}, 0.03, 0.09},   // 1: the town by day, fronts
    {{130, 146, 168}, 0.06, 0.09},   // 2: the town by day, side faces
    {{10, 14, 34}, 0.1, 0.12},       // 3: the town at night, fronts
    {{8, 10, 28}, 0.13, 0.12},       // 4: the town at night, side faces
    {{30, 54, 28}, 0.07, 0.1},       // 5: the forest's green gloom
    {{112, 122, 96}, 0.05, 0.13},    // 6: the swamp's fog
};

}  // namespace

int AddRemapArt(DataBuilder& builder) {
  const PaletteColours palette = MakeBasePalette();
  int ok = 1;
  char what[64];
  for (int set = 0; set < 7; ++set) {
    const ShadingRule& rule = kShading[set];
    for (int k = 0; k < 5; ++k) {
      const double steps = k + 1;
      // The steps compound, and the nearest table is already one step faded: set 0 keeps 0.87 of
      // the brightness at k = 0 and about 0.50 at k = 4.
      const double darken = std::pow(1.0 - rule.darkenPerStep, steps);
      const double haze = 1.0 - std::pow(1.0 - rule.hazePerStep, steps);
      std::snprintf(what, sizeof(what), "shading set %d, depth table %d", set, k);
      ok &= builder.Add((u16)(ShadingSetRecord(set) + k), MakeHazeRemap(palette, darken, rule.haze, haze), what);
    }
  }
  for (int n = 1; n < MapObjectRegistry::kColourSlots; ++n) {
    std::snprintf(what, sizeof(what), "map-object colour %d \"%s\"", n, ColourVariantName(n));
    ok &= builder.Add((u16)ColourVariantRecord(n), MakeColourRemap(palette, ColourRuleForName(ColourVariantName(n))),
                      what);
  }
  // Rain streaks lighten what they cross, the long near ones most.
  const double strength[kRainStreakCount] = {0.5, 0.38, 0.26};
  for (int s = 0; s < kRainStreakCount; ++s) {
    std::snprintf(what, sizeof(what), "rain streak table %d", 5 - s);
    // With darken at 1.0 this is a plain blend: at strength 0.5 a red of 100 becomes 50 + 88 =
    // 138. The label counts down from 5 while the record ids count up.
    ok &= builder.Add((u16)(kRainStreakFirstRecord + s), MakeHazeRemap(palette, 1.0, {176, 190, 210}, strength[s]), what);
  }
  return ok;
}
