// The title menu's backgrounds, a torch-lit hall whose window shows the
// castle picture the title draws over it, and the game-over screen's
// night over a grave.

#include <algorithm>
#include <cmath>

#include "tools/MonsterArtParts.h"
#include "tools/ScreenArtParts.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr i32 kScreenW = 176;

// --- The title's hall ----------------------------------------------------

// Where the title draws the castle picture: the window's opening.
constexpr i32 kWindowX = 40, kWindowW = 76, kWindowH = 72;
// The two torches, in the upper picture's rows (the lower picture sees them
// 110 rows higher).
constexpr double kTorchX[2] = {19, 157}, kTorchY = 64;

double TorchLight(double x, double y) {
  double light = 0;
  for (double tx : kTorchX) {
    const double d = std::hypot(x - tx, (y - kTorchY) * 1.2);
    light = std::max(light, 1.0 - d / 70);
  }
  return std::clamp(light, 0.0, 1.0);
}

double UpperHallLight(i32 x, i32 y) { return TorchLight(x, y); }
double LowerHallLight(i32 x, i32 y) { return TorchLight(x, y + 110); }

// A window sill and jambs of dressed stone round the opening, deeper in
// shadow toward the inside.
void WindowFrame(ArtCanvas& c) {
  const i32 left = kWindowX - 5, right = kWindowX + kWindowW + 5, bottom = kWindowH;
  for (i32 y = 0; y < bottom; ++y) {
    for (i32 i = 0; i < 5; ++i) {
      c.Set(left + i, y, Tone(kMatStone, 5 + i));            // the left jamb catches the light
      c.Set(right - 1 - i, y, Tone(kMatStone, 7 - i));       // the right one turns away
    }
    if (y % 12 == 11) {
      c.Rect(left, y, 5, 1, Tone(kMatStone, 3));
      c.Rect(right - 5, y, 5, 1, Tone(kMatStone, 2));
    }
  }
  // The sill: a lit top, its face, and the shadow under it.
  c.Rect(left - 3, bottom, right - left + 6, 1, Tone(kMatStone, 11));
  c.Rect(left - 3, bottom + 1, right - left + 6, 4, Tone(kMatStone, 7));
  c.Rect(left - 3, bottom + 5, right - left + 6, 1, Tone(kMatStone, 3));
  c.Rect(left - 2, bottom + 6, right - left + 4, 2, Tone(kMatStone, 2));
  c.Rect(kWindowX, 0, kWindowW, kWindowH, {0, 0, 0});
}

// A red banner hanging from a rod, a gold tower on it, its foot cut in a
// swallow-tail.
void Banner(ArtCanvas& c, i32 x, i32 w, i32 length) {
  ArtCanvas layer = LayerLike(c);
  const double cx = x + w / 2.0;
  layer.Polygon({{(double)x, 3}, {(double)x + w, 3}, {(double)x + w, (double)length}, {cx, length - 7.0}, {(double)x, (double)length}},
                Tone(kMatRed, 7));
  for (i32 y = 3; y < length; ++y)
    for (i32 i = 0; i < w; ++i) {
      if (!layer.Opaque(x + i, y)) continue;
      const double across = (i + 0.5) / w;  // folds: light and shade in vertical bands
      const int level = 5 + (int)std::lround(3 * std::sin(across * kPi * 3) + 2 * (1 - across));
      layer.Set(x + i, y, Tone(kMatRed, level));
    }
  layer.Rect(x + 1, 5, w - 2, 1, Tone(kMatGold, 10));
  layer.Rect(x + 1, length - 12, w - 2, 1, Tone(kMatGold, 8));
  // The emblem: a tower with a lit window and battlements.
  const i32 tx = (i32)cx - 4, ty = 14;
  layer.Rect(tx, ty + 4, 8, 20, Tone(kMatGold, 10));
  layer.Rect(tx - 1, ty, 2, 4, Tone(kMatGold, 11));
  layer.Rect(tx + 3, ty, 2, 4, Tone(kMatGold, 11));
  layer.Rect(tx + 7, ty, 2, 4, Tone(kMatGold, 11));
  layer.Rect(tx - 1, ty + 3, 10, 2, Tone(kMatGold, 12));
  layer.Rect(tx + 5, ty + 6, 3, 18, Tone(kMatGold, 7));
  layer.Rect(tx + 3, ty + 9, 2, 3, Tone(kMatRed, 3));
  layer.Rect(tx + 2, ty + 19, 4, 5, Tone(kMatRed, 3));
  PutLayer(c, layer, Ink());
  c.Rect(x - 3, 1, w + 6, 2, Tone(kMatWood, 5));
  c.Set(x - 3, 1, Tone(kMatGold, 12));
  c.Set(x + w + 2, 1, Tone(kMatGold, 12));
}

// A torch in an iron bracket, its flame and the glow round it.
void Torch(ArtCanvas& c, double x, double y) {
  ArtCanvas flame(c.Width(), c.Height());
  flame.Ellipse(x, y - 5, 3.5, 5.5, Tone(kMatFire, 9));
  flame.Polygon({{x - 3, y - 6}, {x + 3, y - 6}, {x + 0.5, y - 15}}, Tone(kMatFire, 9));
  flame.Ellipse(x, y - 5, 2.2, 3.8, Tone(kMatFire, 12));
  flame.Ellipse(x, y - 4, 1.2, 2, Tone(kMatFire, 15));
  ArtCanvas glow = flame;
  GlowAround(glow, kMatFire, 4, 5);
  for (i32 j = 0; j < c.Height(); ++j)
    for (i32 i = 0; i < c.Width(); ++i)
      if (glow.Opaque(i, j) && !flame.Opaque(i, j)) {
        // The glow only lightens the wall under it.
        const Rgb g = glow.At(i, j), w = c.At(i, j);
        if (g.r + g.g + g.b > w.r + w.g + w.b) c.Set(i, j, g);
      }
  ArtCanvas iron = LayerLike(c);
  ShadedPolygon(iron, {{x - 3, y}, {x + 3, y}, {x + 1.5, y + 9}, {x - 1.5, y + 9}}, kMatWood, 3, 8);
  iron.Rect((i32)x - 4, (i32)y, 9, 2, Tone(kMatMetal, 6));
  iron.Rect((i32)x - 1, (i32)y + 9, 3, 5, Tone(kMatMetal, 4));
  iron.Rect((i32)x - 3, (i32)y + 12, 7, 2, Tone(kMatMetal, 5));
  PutLayer(c, iron, Ink());
  c.Stamp(flame, 0, 0);
}

// Two swords crossed behind a round shield, hung on the wall.
void Trophy(ArtCanvas& c, double cx, double cy) {
  ArtCanvas layer = LayerLike(c);
  Sword(layer, {cx - 16, cy + 18}, {cx + 17, cy - 20}, 1.8);
  Sword(layer, {cx + 16, cy + 18}, {cx - 17, cy - 20}, 1.8);
  PutLayer(c, layer, Ink());
  ArtCanvas shield = LayerLike(c);
  RoundShield(shield, cx, cy, 12, kMatRed);
  shield.Rect((i32)cx - 1, (i32)cy - 9, 3, 18, Tone(kMatGold, 10));
  shield.Rect((i32)cx - 8, (i32)cy - 1, 17, 3, Tone(kMatGold, 10));
  shield.ShadedEllipse(cx, cy, 2.5, 2.5, kMatGold, 7, 15);
  PutLayer(c, shield, Ink());
}

// The hall's floor of flagstones from row y down, darker toward the front.
void Flagstones(ArtCanvas& c, i32 top) {
  for (i32 y = top; y < c.Height(); ++y) {
    const i32 row = y - top;
    const i32 courseH = 4 + row / 6, course = row / courseH;
    for (i32 x = 0; x < c.Width(); ++x) {
      const i32 w = 22 + course * 6;
      const bool joint = (row % courseH == 0) || ((x + course * 11) % w == 0);
      const double light = LowerHallLight(x, y);
      const int level = (joint ? 2 : 4) + (int)std::lround(light * 4) + (ArtHash(x / 3, y, 5) % 11 == 0 ? -1 : 0);
      c.Set(x, y, Tone(kMatSand, level - 1));
    }
  }
  c.Rect(0, top, c.Width(), 1, Tone(kMatStone, 2));
}

// --- The game-over night ------------------------------------------------

// The night sky from deep blue at the top to black toward the fields.
void NightSky(ArtCanvas& c, i32 rows) {
  for (i32 y = 0; y < rows; ++y)
    for (i32 x = 0; x < c.Width(); ++x) {
      const double t = (double)y / rows;
      const double level = 4.5 * (1 - t) + 0.5;
      const int step = (int)level + ((((x + y) & 1) && level - (int)level > 0.5) ? 1 : 0);
      c.Set(x, y, step <= 0 ? Rgb{0, 0, 0} : Tone(kMatWater, step));
    }
  for (u32 k = 0; k < 36; ++k) {
    const i32 x = (i32)(ArtHash(k, 1) % (u32)c.Width()), y = (i32)(ArtHash(k, 2) % (u32)(rows * 2 / 3));
    c.Set(x, y, Tone(kMatGrey, 8 + (int)(ArtHash(k, 3) % 6)));
  }
}

// A pale moon behind thin cloud.
void Moon(ArtCanvas& c, double cx, double cy) {
  ArtCanvas moon = LayerLike(c);
  moon.ShadedEllipse(cx, cy, 11, 11, kMatSand, 8, 15);
  moon.Ellipse(cx + 3, cy - 3, 2.5, 2, Tone(kMatSand, 10));
  moon.Ellipse(cx - 4, cy + 4, 3, 2.2, Tone(kMatSand, 10));
  moon.Ellipse(cx + 4, cy + 5, 1.5, 1.2, Tone(kMatSand, 11));
  c.Stamp(moon, 0, 0);
  // Two long clouds drifting across its lower half, lit along their tops.
  ArtCanvas cloud = LayerLike(c);
  cloud.Ellipse(cx - 6, cy + 7, 20, 2.6, Tone(kMatWater, 3));
  cloud.Ellipse(cx + 14, cy + 12, 16, 2.2, Tone(kMatWater, 3));
  for (i32 y = 0; y < c.Height(); ++y)
    for (i32 x = 0; x < c.Width(); ++x)
      if (cloud.Opaque(x, y) && !cloud.Opaque(x, y - 1)) cloud.Set(x, y, Tone(kMatWater, 6));
  c.Stamp(cloud, 0, 0);
}

// The Tower far away on its crag, one window lit.
void DistantTower(ArtCanvas& c, double cx, double base) {
  ArtCanvas s = LayerLike(c);
  const Rgb dark = Tone(kMatStone, 1);
  s.Polygon({{cx - 26, base + 2}, {cx - 8, base - 8}, {cx + 9, base - 6}, {cx + 30, base + 2}}, dark);
  s.Rect((i32)cx - 4, (i32)base - 40, 9, 34, dark);
  s.Rect((i32)cx - 6, (i32)base - 44, 13, 5, dark);
  for (i32 k = 0; k < 4; ++k) s.Rect((i32)cx - 6 + k * 4, (i32)base - 47, 2, 3, dark);
  s.Polygon({{cx - 5, base - 47}, {cx + 6, base - 47}, {cx + 0.5, base - 58}}, dark);
  s.Set((i32)cx, (i32)base - 34, Tone(kMatFire, 12));
  s.Set((i32)cx, (i32)base - 33, Tone(kMatFire, 9));
  c.Stamp(s, 0, 0);
}

// Hills of the far fields, the nearer darker.
void Hills(ArtCanvas& c, i32 top, int level, u32 seed) {
  for (i32 x = 0; x < c.Width(); ++x) {
    const double h = 6 * std::sin(x * 0.035 + seed) + 3 * std::sin(x * 0.11 + seed * 2);
    for (i32 y = top + (i32)h; y < c.Height(); ++y) c.Set(x, y, level <= 0 ? Rgb{0, 0, 0} : Tone(kMatMoss, level));
  }
}

// A bare dead tree at the left, its branches against the sky.
void DeadTree(ArtCanvas& c, double x, double base) {
  ArtCanvas t = LayerLike(c);
  const Rgb bark = Tone(kMatWood, 1);
  t.ThickLine(x, base, x + 2, base - 50, 2.4, bark);
  t.ThickLine(x + 1, base - 30, x + 16, base - 44, 1.2, bark);
  t.ThickLine(x + 14, base - 42, x + 20, base - 58, 0.8, bark);
  t.ThickLine(x + 2, base - 44, x - 12, base - 60, 1.1, bark);
  t.ThickLine(x - 8, base - 55, x - 16, base - 57, 0.6, bark);
  t.ThickLine(x + 2, base - 50, x + 6, base - 66, 0.9, bark);
  t.ThickLine(x + 1, base - 20, x - 10, base - 30, 1, bark);
  c.Stamp(t, 0, 0);
}

// A crow on the wing: two dark strokes.
void Crow(ArtCanvas& c, i32 x, i32 y) {
  const Rgb d = Tone(kMatStone, 1);
  c.Line(x - 4, y - 2, x, y, d);
  c.Line(x, y, x + 4, y - 2, d);
  c.Set(x, y + 1, d);
}

// A weathered headstone, round-topped, standing on the ground line.
void Headstone(ArtCanvas& c, double cx, double ground, double w, double h, bool cross) {
  ArtCanvas s = LayerLike(c);
  if (cross) {
    ShadedPolygon(s, {{cx - 2, ground - h}, {cx + 2, ground - h}, {cx + 2, ground}, {cx - 2, ground}}, kMatGrey, 3, 9);
    ShadedPolygon(s, {{cx - w / 2, ground - h * 0.72}, {cx + w / 2, ground - h * 0.72}, {cx + w / 2, ground - h * 0.58},
                      {cx - w / 2, ground - h * 0.58}}, kMatGrey, 3, 9);
  } else {
    s.ShadedEllipse(cx, ground - h + w / 2, w / 2, w / 2, kMatGrey, 3, 10);
    ShadedPolygon(s, {{cx - w / 2, ground - h + w / 2}, {cx + w / 2, ground - h + w / 2}, {cx + w / 2, ground},
                      {cx - w / 2, ground}}, kMatGrey, 3, 10);
    s.Rect((i32)(cx - w / 4), (i32)(ground - h + w / 2 + 2), (i32)(w / 2) + 1, 1, Tone(kMatGrey, 2));
    s.Rect((i32)(cx - w / 4), (i32)(ground - h + w / 2 + 5), (i32)(w / 2) + 1, 1, Tone(kMatGrey, 2));
  }
  PutLayer(c, s, Ink());
}

// The fallen hero's grave: a mound with his sword planted in it, his
// helm and shield laid beside it.
void HeroGrave(ArtCanvas& c, double cx, double ground) {
  ArtCanvas mound = LayerLike(c);
  mound.ShadedEllipse(cx, ground + 4, 30, 9, kMatWood, 2, 6);
  PutLayer(c, mound, Ink());
  ArtCanvas sword = LayerLike(c);
  Sword(sword, {cx, ground - 36}, {cx, ground + 2}, 2);
  PutLayer(c, sword, Ink());
  // A great helm: a domed top, a flat face with the eye slit and breaths.
  const double hx = cx + 17, hy = ground + 2;
  ArtCanvas helm = LayerLike(c);
  helm.ShadedEllipse(hx, hy - 10, 7, 5, kMatMetal, 5, 13);
  ShadedPolygon(helm, {{hx - 7, hy - 10}, {hx + 7, hy - 10}, {hx + 6, hy}, {hx - 6, hy}}, kMatMetal, 4, 12);
  helm.Rect((i32)hx - 6, (i32)hy - 8, 13, 1, Tone(kMatStone, 1));
  helm.Rect((i32)hx, (i32)hy - 8, 1, 7, Tone(kMatMetal, 6));
  for (i32 k = 0; k < 3; ++k) helm.Set((i32)hx + 3, (i32)hy - 5 + k * 2, Tone(kMatStone, 1));
  PutLayer(c, helm, Ink());
  ArtCanvas shield = LayerLike(c);
  RoundShield(shield, cx - 18, ground - 4, 9, kMatRed);
  PutLayer(c, shield, Ink());
}

void GrassTufts(ArtCanvas& c, i32 ground, u32 seed) {
  for (u32 k = 0; k < 40; ++k) {
    const i32 x = (i32)(ArtHash(k, seed) % (u32)c.Width());
    const i32 y = ground + (i32)(ArtHash(k, seed, 1) % (u32)std::max(1, c.Height() - ground));
    const int level = 3 + (int)(ArtHash(k, seed, 2) % 4);
    c.Line(x, y, x - 1, y - 3, Tone(kMatMoss, level));
    c.Line(x + 1, y, x + 2, y - 4, Tone(kMatMoss, level + 1));
  }
}

}  // namespace

void StoneCourses(ArtCanvas& c, i32 x, i32 y, i32 w, i32 h, i32 courseH, i32 blockW, double (*light)(i32, i32)) {
  for (i32 j = y; j < y + h; ++j)
    for (i32 i = x; i < x + w; ++i) {
      const i32 course = (j - y) / courseH, yy = (j - y) % courseH;
      const i32 xx = (i - x + course * (blockW / 2) + (i32)(ArtHash(course, 9) % 5)) % blockW;
      const i32 block = (i - x + course * (blockW / 2)) / blockW;
      int level = 3 + (int)(ArtHash((u32)block, (u32)course, 4) % 2);
      if (yy == courseH - 1 || xx == blockW - 1) level = 1;     // mortar
      else if (yy == 0 || xx == 0) level += 2;                   // lit edges
      else if (ArtHash((u32)i, (u32)j, 3) % 17 == 0) level -= 1;  // pits
      const double l = light ? light(i, j) : 0;
      c.Set(i, j, Tone(kMatStone, level + (int)std::lround(l * 6)));
    }
}

ArtCanvas DrawTitleBackground(bool lower) {
  if (!lower) {
    ArtCanvas c(kScreenW, 110);
    StoneCourses(c, 0, 0, kScreenW, 110, 9, 18, UpperHallLight);
    WindowFrame(c);
    Banner(c, 9, 21, 50);
    Banner(c, 146, 21, 50);
    Torch(c, kTorchX[0], kTorchY);
    Torch(c, kTorchX[1], kTorchY);
    return c;
  }
  ArtCanvas c(kScreenW, 95);
  // The wall goes on under the upper picture (its courses meet: 110 rows
  // are not a whole number of 9-row courses, so the pattern starts anew
  // behind a moulding).
  StoneCourses(c, 0, 3, kScreenW, 60, 9, 18, LowerHallLight);
  c.Rect(0, 0, kScreenW, 1, Tone(kMatStone, 8));
  c.Rect(0, 1, kScreenW, 1, Tone(kMatStone, 5));
  c.Rect(0, 2, kScreenW, 1, Tone(kMatStone, 2));
  Trophy(c, 31, 36);
  Flagstones(c, 63);
  return c;
}

ArtCanvas DrawGameOverPicture(bool lower) {
  if (!lower) {
    ArtCanvas c(kScreenW, 100);
    NightSky(c, 100);
    Moon(c, 132, 26);
    DistantTower(c, 66, 78);
    Hills(c, 78, 2, 1);
    Hills(c, 86, 0, 4);
    DeadTree(c, 18, 88);
    Crow(c, 100, 30);
    Crow(c, 112, 40);
    Crow(c, 92, 44);
    // The band the message is typed over stays black.
    c.Rect(0, 86, kScreenW, 14, {0, 0, 0});
    return c;
  }
  ArtCanvas c(kScreenW, 100);
  FillBlack(c);
  // The ground rises out of the dark below the message.
  const i32 ground = 78;
  for (i32 y = 42; y < 100; ++y)
    for (i32 x = 0; x < kScreenW; ++x) {
      const double level = std::min(4.0, (y - 42) / 9.0);
      const int step = (int)level + ((((x + y) & 1) && level - (int)level > 0.5) ? 1 : 0);
      if (step > 0) c.Set(x, y, Tone(kMatMoss, step));
    }
  Headstone(c, 28, ground - 4, 14, 24, false);
  Headstone(c, 148, ground - 3, 16, 28, true);
  Headstone(c, 122, ground - 8, 10, 16, false);
  Headstone(c, 52, ground - 10, 8, 14, true);
  HeroGrave(c, 88, ground + 9);
  GrassTufts(c, ground - 6, 7);
  return c;
}
