// The logo's two pictures, the maker sign's pieces, and the lettering
// both are made of.

#include <algorithm>
#include <cmath>

#include "tools/MonsterArtParts.h"
#include "tools/ScreenArtParts.h"

namespace {

constexpr double kTau = 6.283185307179586;

// A stroke of a letter in the letter's unit box: a straight line, or an
// elliptic arc from angle a0 to a1 (radians, 0 to the right, growing
// downward) when rx is set.
struct Stroke {
  double x0, y0, x1, y1;
  double rx = 0, ry = 0, a0 = 0, a1 = 0;
};

std::vector<Stroke> StrokesOf(char letter) {
  const double q = kTau / 4;
  switch (letter) {
    case 'A': return {{0, 1, 0.5, 0}, {1, 1, 0.5, 0}, {0.22, 0.64, 0.78, 0.64}};
    case 'E': return {{0, 0, 0, 1}, {0, 0, 1, 0}, {0, 0.5, 0.78, 0.5}, {0, 1, 1, 1}};
    case 'K': return {{0, 0, 0, 1}, {1, 0, 0, 0.62}, {0.36, 0.4, 1, 1}};
    case 'N': return {{0, 1, 0, 0}, {0, 0, 1, 1}, {1, 1, 1, 0}};
    case 'O': return {{0.5, 0.5, 0, 0, 0.5, 0.5, 0, kTau}};
    case 'R':
      return {{0, 0, 0, 1},
              {0, 0, 0.5, 0},
              {0, 0.52, 0.5, 0.52},
              {0.5, 0.26, 0, 0, 0.5, 0.26, -q, q},
              {0.42, 0.52, 1, 1}};
    case 'T': return {{0, 0, 1, 0}, {0.5, 0, 0.5, 1}};
    case 'V': return {{0, 0, 0.5, 1}, {1, 0, 0.5, 1}};
    default: return {};
  }
}

// The logo's word, its letters cast in one piece: cold iron in the first
// picture, gold lit by fire behind it in the second.
constexpr char kLogoWord[] = "VARNOK";
constexpr i32 kLogoWidth = 150, kLogoHeight = 50;

ArtCanvas LogoWordMask(double radius) {
  ArtCanvas mask(kLogoWidth, kLogoHeight);
  const double letterW = 19, letterH = 26, gap = 4.6, top = 6;
  const double total = 6 * letterW + 5 * gap;
  double x = (kLogoWidth - total) / 2;
  for (const char* p = kLogoWord; *p; ++p) {
    LetterMask(mask, *p, x, top, letterW, letterH, radius);
    x += letterW + gap;
  }
  return mask;
}

// A blade lying under the word, point to the right, its hilt at the left.
void UnderlineSword(ArtCanvas& c, ArtMaterial blade, int low, int high) {
  ArtCanvas layer = LayerLike(c);
  const i32 y = 38;
  layer.Rect(26, y - 1, 108, 3, Tone(blade, high));
  layer.Rect(26, y + 1, 108, 1, Tone(blade, low));
  layer.Polygon({{134, y - 1.5}, {142, y + 0.5}, {134, y + 2.5}}, Tone(blade, (low + high) / 2));
  layer.Rect(21, y - 4, 3, 9, Tone(kMatGold, 10));
  layer.Rect(22, y - 4, 1, 9, Tone(kMatGold, 13));
  layer.Rect(12, y - 1, 9, 3, Tone(kMatLeather, 5));
  layer.Ellipse(10, y + 0.5, 2.2, 2.2, Tone(kMatGold, 11));
  PutLayer(c, layer, Ink());
}

}  // namespace

void LetterMask(ArtCanvas& mask, char letter, double x, double y, double w, double h, double radius) {
  // The strokes' middle lines keep inside the box by their radius.
  const double ix = x + radius, iy = y + radius, iw = w - 2 * radius, ih = h - 2 * radius;
  auto px = [&](double u) { return ix + u * iw; };
  auto py = [&](double v) { return iy + v * ih; };
  for (const Stroke& s : StrokesOf(letter)) {
    if (s.rx == 0) {
      mask.ThickLine(px(s.x0), py(s.y0), px(s.x1), py(s.y1), radius, Ink());
      continue;
    }
    const int steps = 40;
    for (int i = 0; i < steps; ++i) {
      const double a = s.a0 + (s.a1 - s.a0) * i / steps, b = s.a0 + (s.a1 - s.a0) * (i + 1) / steps;
      mask.ThickLine(px(s.x0 + s.rx * std::cos(a)), py(s.y0 + s.ry * std::sin(a)), px(s.x0 + s.rx * std::cos(b)),
                     py(s.y0 + s.ry * std::sin(b)), radius, Ink());
    }
  }
}

void BevelMask(ArtCanvas& c, const ArtCanvas& mask, ArtMaterial m, int low, int high) {
  for (i32 y = 0; y < mask.Height(); ++y)
    for (i32 x = 0; x < mask.Width(); ++x) {
      if (!mask.Opaque(x, y)) continue;
      const double down = (double)y / std::max(1, mask.Height() - 1);
      int level = high - 1 - (int)std::lround(down * (high - low - 3));
      if (!mask.Opaque(x - 1, y) || !mask.Opaque(x, y - 1)) level = high;
      else if (!mask.Opaque(x + 1, y) || !mask.Opaque(x, y + 1)) level = low;
      c.Set(x, y, Tone(m, level));
    }
}

void GlowAround(ArtCanvas& c, ArtMaterial m, int reach, int brightest) {
  const ArtCanvas before = c;
  for (i32 y = 0; y < c.Height(); ++y)
    for (i32 x = 0; x < c.Width(); ++x) {
      if (before.Opaque(x, y)) continue;
      double nearest = reach + 1;
      for (i32 dy = -reach; dy <= reach; ++dy)
        for (i32 dx = -reach; dx <= reach; ++dx)
          if (before.Opaque(x + dx, y + dy)) nearest = std::min(nearest, std::hypot(dx, dy));
      if (nearest > reach) continue;
      // Dithered between two levels so the fall-off keeps clean bands.
      const double level = brightest * (1.0 - (nearest - 1) / reach);
      const int step = (int)level + (((x + y) & 1) && level - (int)level > 0.5 ? 1 : 0);
      if (step > 0) c.Set(x, y, Tone(m, step));
    }
}

void FillBlack(ArtCanvas& c) { c.Rect(0, 0, c.Width(), c.Height(), {0, 0, 0}); }

ArtCanvas DrawLogoPicture(bool second) {
  ArtCanvas c(kLogoWidth, kLogoHeight);
  const ArtCanvas mask = LogoWordMask(2.9);
  if (second) {
    BevelMask(c, mask, kMatGold, 4, 15);
    UnderlineSword(c, kMatMetal, 7, 14);
    c.Outline(Tone(kMatRed, 2));
    GlowAround(c, kMatFire, 4, 5);
  } else {
    BevelMask(c, mask, kMatMetal, 3, 11);
    UnderlineSword(c, kMatMetal, 4, 9);
    c.Outline(Ink());
  }
  // Behind everything the screen's black: the first picture is revealed
  // over black and the second follows a white flash onto black.
  ArtCanvas picture(kLogoWidth, kLogoHeight);
  FillBlack(picture);
  picture.Stamp(c, 0, 0);
  return picture;
}

// The maker sign spells TAVOVERO: the pieces are T, A, V, O, E and R.
ArtCanvas DrawMakerSignPiece(int piece) {
  static const char kPieces[] = "TAVOER";
  if (piece < 0 || piece >= 6) return ArtCanvas();
  // 16 wide with the spacing in the last column: the eight places take 128
  // of the 140 pixels the row may use.
  ArtCanvas c(16, 18);
  ArtCanvas mask = LayerLike(c);
  LetterMask(mask, kPieces[piece], 1, 1, 13, 16, 1.25);
  BevelMask(c, mask, kMatGold, 5, 14);
  c.Outline(Tone(kMatWood, 2));
  return c;
}
