#include <cmath>
#include <vector>

#include "tools/FrameArtParts.h"

namespace {

constexpr i32 kIconSize = 16;

// A star of spikes round (cx, cy): radii alternate between outer and
// inner, each outer point pushed out or in a little by the hash so the
// shape looks thrown rather than drawn with a compass.
std::vector<ArtPoint> Burst(double cx, double cy, int spikes, double outer, double inner, double jitter, u32 seed) {
  std::vector<ArtPoint> points;
  for (int i = 0; i < spikes * 2; ++i) {
    const double a = i * kFramePi / spikes - kFramePi / 2;
    double r = (i % 2 == 0) ? outer : inner;
    if (i % 2 == 0) r -= jitter * (double)(ArtHash((u32)i, seed) % 100) / 100.0;
    points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return points;
}

// Bless: a golden halo over a radiant light.
ArtCanvas Bless() {
  ArtCanvas c(kIconSize, kIconSize);
  for (int k = 0; k < 8; ++k) {
    const double a = k * kFramePi / 4 + kFramePi / 8;
    c.ThickLine(8, 10, 8 + 5.6 * std::cos(a), 10 + 5.0 * std::sin(a), 0.5, Tone(kMatGold, 11));
  }
  c.ShadedEllipse(8, 10, 3.1, 3.1, kMatGold, 10, 15);
  c.Ellipse(8, 3, 5.6, 2.3, Tone(kMatGold, 13));
  c.Ellipse(8, 3.2, 3.4, 1.0, Tone(kMatGold, 7));
  c.Set(4, 2, Tone(kMatGold, 15));
  c.Outline(Ink());
  return c;
}

// Firewall: flames rising from a wall of bricks.
ArtCanvas Firewall() {
  ArtCanvas c(kIconSize, kIconSize);
  const struct { double x, top, half; } tongues[] = {{4, 3, 2.6}, {8.5, 0.5, 3.0}, {12, 4, 2.4}};
  for (const auto& t : tongues) {
    c.Polygon(
        {{t.x - t.half, 10}, {t.x - t.half * 0.6, 6}, {t.x, t.top}, {t.x + t.half * 0.7, 5.5}, {t.x + t.half, 10}},
        Tone(kMatFire, 8));
    c.Polygon({{t.x - t.half * 0.5, 10}, {t.x, t.top + 3}, {t.x + t.half * 0.5, 10}}, Tone(kMatFire, 12));
  }
  for (i32 y = 9; y < 15; ++y)
    for (i32 x = 1; x < 15; ++x) {
      const i32 course = (y - 9) / 3, yy = (y - 9) % 3;
      const bool joint = yy == 2 || (x + course * 3) % 6 == 0;
      c.Set(x, y, joint ? Tone(kMatStone, 4) : Tone(kMatRed, yy == 0 ? 10 : 8));
    }
  c.Outline(Ink());
  return c;
}

// Stone skin: a head and shoulders of cracked grey stone.
ArtCanvas StoneSkin() {
  ArtCanvas c(kIconSize, kIconSize);
  c.ShadedEllipse(8, 16, 6.8, 6.5, kMatStone, 5, 12);
  c.ShadedEllipse(8, 5.5, 3.6, 4.1, kMatStone, 6, 13);
  c.Line(6, 3, 7, 6, Tone(kMatStone, 3));
  c.Line(7, 6, 6, 8, Tone(kMatStone, 3));
  c.Line(10, 11, 12, 13, Tone(kMatStone, 3));
  c.Line(12, 13, 11, 15, Tone(kMatStone, 3));
  c.Line(4, 12, 5, 14, Tone(kMatStone, 4));
  c.Outline(Ink());
  return c;
}

// Berzerker: a double-bitted axe, outlined on its own so it stands clear
// of the red burst of rage behind it.
ArtCanvas Berzerker() {
  ArtCanvas axe(kIconSize, kIconSize);
  const double hx = 0.6, hy = -0.8;  // up the haft
  const double px = 0.8, py = 0.6;   // across it
  axe.ThickLine(3.5, 14.5, 10.5, 5, 0.85, Tone(kMatWood, 10));
  const double cx = 10.2, cy = 4.8;
  auto at = [&](double along, double across) {
    return ArtPoint{cx + hx * along + px * across, cy + hy * along + py * across};
  };
  axe.Polygon(
      {at(1, 0.8), at(3.0, 4.2), at(-3.0, 4.2), at(-1, 0.8), at(-1, -0.8), at(-3.0, -4.2), at(3.0, -4.2), at(1, -0.8)},
      Tone(kMatMetal, 11));
  for (double side : {4.0, -4.0}) {
    const ArtPoint a = at(2.8, side), b = at(-2.8, side);
    axe.ThickLine(a.x, a.y, b.x, b.y, 0.45, Tone(kMatMetal, 15));
  }
  axe.Outline(Ink());
  ArtCanvas c(kIconSize, kIconSize);
  c.Polygon(Burst(8, 8.5, 9, 7.8, 4.6, 1.4, 5), Tone(kMatRed, 7));
  c.Polygon(Burst(8, 8.5, 9, 5.2, 3.2, 0.8, 6), Tone(kMatRed, 10));
  c.Outline(Ink());
  c.Stamp(axe, 0, 0);
  return c;
}

// Mental shield: a violet shield with a watchful eye.
ArtCanvas MentalShield() {
  ArtCanvas c(kIconSize, kIconSize);
  for (i32 y = 1; y < 15; ++y) {
    const i32 half = y < 9 ? 7 : 7 - (y - 8);
    for (i32 x = 8 - half; x < 8 + half; ++x) c.Set(x, y, Tone(kMatPurple, x < 8 ? 10 : 8));
  }
  c.Rect(1, 1, 14, 1, Tone(kMatPurple, 13));
  c.Ellipse(8, 7.5, 5.0, 2.4, Tone(kMatSky, 15));
  c.Ellipse(8, 7.5, 2.0, 2.0, Tone(kMatSky, 7));
  c.Rect(7, 7, 2, 1, Tone(kMatSky, 0));
  c.Set(7, 6, Tone(kMatSky, 15));
  c.Outline(Ink());
  return c;
}

// Curse: a violet skull over crossed bones.
ArtCanvas Curse() {
  ArtCanvas c(kIconSize, kIconSize);
  const Rgb bone = Tone(kMatSand, 13);
  c.ThickLine(2.5, 10.5, 13.5, 14.5, 0.9, bone);
  c.ThickLine(2.5, 14.5, 13.5, 10.5, 0.9, bone);
  for (const ArtPoint& end : {ArtPoint{2, 10}, ArtPoint{14, 10}, ArtPoint{2, 15}, ArtPoint{14, 15}})
    c.Ellipse(end.x, end.y, 1.4, 1.4, bone);
  c.ShadedEllipse(8, 6, 5, 4.8, kMatPurple, 8, 14);
  c.Rect(5, 9, 6, 3, Tone(kMatPurple, 9));
  c.Rect(5, 5, 2, 2, Ink());
  c.Rect(9, 5, 2, 2, Ink());
  c.Set(8, 8, Ink());
  c.Set(6, 11, Ink());
  c.Set(8, 11, Ink());
  c.Set(10, 11, Ink());
  c.Outline(Ink());
  return c;
}

}  // namespace

ArtCanvas PartyEffectIcon(int effect) {
  switch (effect) {
    case 0: return Bless();
    case 1: return Firewall();
    case 2: return StoneSkin();
    case 3: return Berzerker();
    case 4: return MentalShield();
    case 5: return Curse();
    default: return ArtCanvas();
  }
}

ArtCanvas HitMark() {
  constexpr i32 n = 36;
  ArtCanvas c(n, n);
  c.Polygon(Burst(18, 17.5, 14, 18.5, 11.0, 5.0, 11), Tone(kMatRed, 8));
  c.Polygon(Burst(18, 17.5, 14, 15.5, 10.0, 3.5, 12), Tone(kMatRed, 11));
  // Drops flung off the splash.
  const struct { double x, y, r; } drops[] = {{3, 4, 1.3}, {33, 5, 1.0}, {2, 31, 1.0}, {33.5, 31, 1.3}};
  for (const auto& d : drops) c.Ellipse(d.x, d.y, d.r, d.r, Tone(kMatRed, 9));
  c.Outline(Tone(kMatRed, 2));
  // The dark plate the damage is written on, its corners cut, with a
  // darker red rim between it and the splash.
  c.Rect(5, 12, 28, 11, Tone(kMatRed, 4));
  c.Rect(6, 10, 26, 15, Tone(kMatRed, 4));
  c.Rect(6, 12, 26, 11, Tone(kMatRed, 0));
  c.Rect(7, 11, 24, 13, Tone(kMatRed, 0));
  c.Rect(8, 10, 22, 1, Tone(kMatRed, 3));
  return c;
}

ArtCanvas PoisonMark() {
  constexpr i32 w = 36, h = 16;
  ArtCanvas c(w, h);
  for (i32 x = 0; x < w; ++x) {
    const i32 top = 11 + (i32)std::lround(1.4 * std::sin(x * 0.62));
    for (i32 y = top; y < h; ++y) c.Set(x, y, Tone(kMatLeaf, y == top ? 13 : 10 - (y - top) / 2));
  }
  const struct {
    double x, y, r;
  } bubbles[] = {{5, 7, 2.5}, {13, 3.5, 1.6}, {20.5, 7.5, 2.9}, {27, 3, 1.7}, {31.5, 8.5, 1.5}};
  // Rings, open in the middle so the face shows through, each with a glint.
  for (const auto& b : bubbles) {
    c.Ellipse(b.x, b.y, b.r, b.r, Tone(kMatLeaf, 12));
    for (i32 y = (i32)(b.y - b.r); y <= (i32)(b.y + b.r); ++y)
      for (i32 x = (i32)(b.x - b.r); x <= (i32)(b.x + b.r); ++x) {
        const double dx = x + 0.5 - b.x, dy = y + 0.5 - b.y, inner = b.r - 1.1;
        if (inner > 0.4 && dx * dx + dy * dy < inner * inner) c.Clear(x, y);
      }
    c.Set((i32)(b.x - b.r * 0.45), (i32)(b.y - b.r * 0.45), Tone(kMatLeaf, 15));
  }
  c.Outline(Tone(kMatLeaf, 1));
  return c;
}
