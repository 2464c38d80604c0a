#pragma once
#include <vector>

#include "platform/Types.h"
#include "tools/PaletteBuilder.h"

class DataBuilder;

// A colour change applied to every palette entry: the hue is replaced
// (hue < 0 keeps it), the saturation moves toward saturation by
// saturationMix (0 keeps it, 1 replaces it), and the lightness is scaled
// and then raised by lift (0..1 of the way to white).
struct ColourRule {
  double hue;            // degrees 0..360, or < 0
  double saturation;     // 0..1
  double saturationMix;  // 0..1
  double lightness;      // factor
  double lift;           // 0..1
};

// The 256-byte remap table of a rule over a palette: byte i is the entry
// nearest to entry i changed by the rule. White, the transparent key,
// stays itself and no other colour becomes it.
std::vector<u8> MakeColourRemap(const PaletteColours& palette, const ColourRule& rule);

// The rule a colour variant's name stands for ("green", "blue-gray",
// "dark!", ...); an unknown name leaves the colours as they are.
ColourRule ColourRuleForName(const char* name);

// One table of distance shading: the colours darkened by darken (1 keeps
// them) and blended toward haze by hazeAmount (0..1).
std::vector<u8> MakeHazeRemap(const PaletteColours& palette, double darken, Rgb haze, double hazeAmount);

// Adds the seven shading sets (five tables each, nearest depth first), the
// 172 map-object colour variants and the rain's three streak tables.
int AddRemapArt(DataBuilder& builder);
