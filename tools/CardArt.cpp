#include "tools/CardArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "platform/RecordIds.h"
#include "tools/CardArtParts.h"
#include "tools/InterfaceArt.h"

namespace {

constexpr i32 kCardWidth = 32, kCardHeight = 60;
constexpr i32 kFigureWidth = 33, kFigureHeight = 36;
constexpr i32 kMarkSize = 12;
constexpr double kPi = 3.14159265358979323846;

// The status texts' background: the splashes' plate is this colour so the
// number written over it shows no box.
Rgb StatusBrown() { return {111, 59, 15}; }

// A card-shaped frame: rounded by one pixel at each corner.
bool CardCorner(i32 x, i32 y, i32 w, i32 h) { return (x == 0 || x == w - 1) && (y == 0 || y == h - 1); }

// --- The card's face --------------------------------------------------------

// The back's emblem in the picture window: a lattice of lozenges in two
// browns round a rosette, which greyed reads as the patterned back of a
// playing card; every card's picture covers it on the face.
void BackEmblem(ArtCanvas& c, i32 x0, i32 y0) {
  for (i32 y = 0; y < kCardPictureHeight; ++y)
    for (i32 x = 0; x < kCardPictureWidth; ++x) {
      const i32 u = (x + y) % 6, v = (x - y + 60) % 6;
      const bool line = u == 0 || v == 0;
      c.Set(x0 + x, y0 + y, line ? Tone(kMatWood, 4) : Tone(kMatWood, (u + v) % 2 ? 7 : 8));
    }
  const double cx = x0 + kCardPictureWidth / 2.0, cy = y0 + kCardPictureHeight / 2.0;
  for (int k = 0; k < 8; ++k) {
    const double a = k * kPi / 4;
    c.Ellipse(cx + 4.2 * std::cos(a), cy + 4.2 * std::sin(a), 1.7, 1.7, Tone(kMatGold, k % 2 ? 8 : 11));
  }
  c.Ellipse(cx, cy, 3.0, 3.0, Tone(kMatRed, 6));
  c.Ellipse(cx - 0.6, cy - 0.6, 1.4, 1.4, Tone(kMatRed, 10));
  // The window's frame, a thin dark line round the lattice but for its
  // foot, where the label's band begins.
  for (i32 x = -1; x <= kCardPictureWidth; ++x) c.Set(x0 + x, y0 - 1, Tone(kMatWood, 3));
  for (i32 y = 0; y < kCardPictureHeight; ++y) {
    c.Set(x0 - 1, y0 + y, Tone(kMatWood, 3));
    c.Set(x0 + kCardPictureWidth, y0 + y, Tone(kMatWood, 3));
  }
}

ArtCanvas CardFace() {
  const i32 w = kCardWidth, h = kCardHeight;
  ArtCanvas c(w, h);
  for (i32 y = 0; y < h; ++y)
    for (i32 x = 0; x < w; ++x) {
      if (CardCorner(x, y, w, h)) continue;
      const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      c.Set(x, y, edge ? Ink() : CardParchment());
    }
  // A gilt line inside the edge, lit on its upper left.
  for (i32 x = 2; x < w - 2; ++x) {
    c.Set(x, 1, Tone(kMatGold, 11));
    c.Set(x, h - 2, Tone(kMatGold, 6));
  }
  for (i32 y = 2; y < h - 2; ++y) {
    c.Set(1, y, Tone(kMatGold, 10));
    c.Set(w - 2, y, Tone(kMatGold, 6));
  }
  BackEmblem(c, (w - kCardPictureWidth) / 2, 2);
  return c;
}

// The empty pile: the card's outline pressed into the baize, a dark line
// with a lit one inside it; the table shows through.
ArtCanvas EmptyPile() {
  const i32 w = kCardWidth, h = kCardHeight;
  ArtCanvas c(w, h);
  for (i32 y = 0; y < h; ++y)
    for (i32 x = 0; x < w; ++x) {
      if (CardCorner(x, y, w, h)) continue;
      const bool edge = x == 0 || y == 0 || x == w - 1 || y == h - 1;
      const bool inner = !edge && (x == 1 || y == 1 || x == w - 2 || y == h - 2);
      if (edge) c.Set(x, y, Tone(kMatLeaf, 2));
      if (inner) c.Set(x, y, Tone(kMatLeaf, 7));
    }
  return c;
}

// The table: green baize, a speckle of two darker and one lighter shade
// picked by a hash of each pixel, so any tile meets its neighbours without
// a seam.
ArtCanvas TableTile() {
  ArtCanvas c(16, 16);
  for (i32 y = 0; y < 16; ++y)
    for (i32 x = 0; x < 16; ++x) {
      const u32 roll = ArtHash((u32)x, (u32)y, 8352) % 16;
      const int level = roll < 2 ? 3 : (roll < 5 ? 4 : (roll == 15 ? 6 : 5));
      c.Set(x, y, Tone(kMatLeaf, level));
    }
  return c;
}

// --- The duellists ----------------------------------------------------------

// The bust's backdrop: a dark alcove brightening toward its middle.
void Backdrop(ArtCanvas& c, ArtMaterial material) {
  for (i32 y = 0; y < kFigureHeight; ++y)
    for (i32 x = 0; x < kFigureWidth; ++x) {
      const double dx = (x + 0.5 - 16.5) / 16.5, dy = (y + 0.5 - 14) / 22;
      const int level = 4 - (int)std::lround(3 * std::min(1.0, dx * dx + dy * dy));
      c.Set(x, y, Tone(material, level));
    }
  for (i32 x = 0; x < kFigureWidth; ++x) {
    c.Set(x, 0, Tone(material, 0));
    c.Set(x, kFigureHeight - 1, Tone(material, 0));
  }
  for (i32 y = 0; y < kFigureHeight; ++y) {
    c.Set(0, y, Tone(material, 0));
    c.Set(kFigureWidth - 1, y, Tone(material, 0));
  }
}

// A head, its neck and shoulders in a coat of the given ramp; the face's
// features are the caller's.
ArtCanvas Bust(ArtMaterial coat, ArtMaterial skin, int skinLow, int skinHigh) {
  ArtCanvas b(kFigureWidth, kFigureHeight);
  b.ShadedEllipse(16.5, 37, 15, 12, coat, 4, 10);
  b.ShadedColumn(13, 18, 7, 8, skin, skinLow, skinHigh);
  b.ShadedEllipse(16.5, 13.5, 6.2, 7.6, skin, skinLow, skinHigh);
  b.Rim(skin, skinLow);
  return b;
}

void Eyes(ArtCanvas& c, Rgb iris) {
  c.Set(14, 13, iris);
  c.Set(19, 13, iris);
  c.Set(13, 12, Tone(kMatStone, 2));
  c.Set(14, 12, Tone(kMatStone, 2));
  c.Set(19, 12, Tone(kMatStone, 2));
  c.Set(20, 12, Tone(kMatStone, 2));
}

// The human: a duellist with brown hair and a short beard, in a blue
// doublet with a white collar.
ArtCanvas HumanFigure() {
  ArtCanvas c(kFigureWidth, kFigureHeight);
  Backdrop(c, kMatWood);
  ArtCanvas b = Bust(kMatWater, kMatSkin, 6, 11);
  // Hair: a cap over the crown and down to the ears.
  b.Polygon({{10, 12}, {10.5, 7}, {13, 4.5}, {17, 4}, {21, 5}, {23, 8}, {23, 12}, {21.5, 9}, {17, 7.5}, {12, 9}},
            Tone(kMatLeather, 6));
  b.Line(13, 6, 18, 5, Tone(kMatLeather, 9));
  // Beard along the jaw.
  b.Polygon({{11.5, 16}, {13, 20}, {16.5, 21.5}, {20, 20}, {21.5, 16}, {19, 18.5}, {14, 18.5}},
            Tone(kMatLeather, 5));
  Eyes(b, Tone(kMatWater, 8));
  b.Line(15, 16, 18, 16, Tone(kMatSkin, 4));
  b.Set(16, 14, Tone(kMatSkin, 5));
  // The doublet's white collar and a row of gold buttons.
  b.Polygon({{11, 25}, {16.5, 30}, {22, 25}, {19, 24}, {16.5, 26}, {14, 24}}, Tone(kMatSand, 14));
  for (i32 y = 31; y < 36; y += 2) b.Set(16, y, Tone(kMatGold, 12));
  b.Outline(Ink());
  c.Stamp(b, 0, 0);
  return c;
}

// The vampire: a pale face with red eyes and fangs, black hair swept to a
// widow's peak, in a black cape whose high collar, lined red, rises
// behind the head.
ArtCanvas VampireFigure() {
  ArtCanvas c(kFigureWidth, kFigureHeight);
  Backdrop(c, kMatPurple);
  ArtCanvas collar(kFigureWidth, kFigureHeight);
  collar.Polygon({{2, 35}, {3, 11}, {8, 15}, {12, 24}, {21, 24}, {25, 15}, {30, 11}, {31, 35}}, Tone(kMatRed, 5));
  collar.Polygon({{5, 35}, {5.5, 16}, {9, 19}, {12, 25}, {21, 25}, {24, 19}, {27.5, 16}, {28, 35}},
                 Tone(kMatRed, 8));
  collar.Outline(Ink());
  c.Stamp(collar, 0, 0);
  ArtCanvas b = Bust(kMatGrey, kMatGrey, 9, 14);
  // The cape over the shoulders, black with a sheen.
  b.Polygon({{3, 36}, {6, 27}, {12, 24.5}, {16.5, 30}, {21, 24.5}, {27, 27}, {30, 36}}, Tone(kMatStone, 2));
  b.Line(7, 29, 11, 26, Tone(kMatStone, 5));
  b.Polygon({{14, 27}, {16.5, 30}, {19, 27}, {16.5, 36}}, Tone(kMatSand, 13));
  b.Set(16, 31, Tone(kMatRed, 9));
  // Hair: black, slicked back, with a widow's peak.
  b.Polygon({{10.2, 12}, {10.5, 7}, {13, 4.5}, {17, 4}, {21, 4.5}, {23, 7}, {22.8, 12}, {21.5, 8}, {18, 7.5},
             {16.5, 10}, {15, 7.5}, {11.5, 8}},
            Tone(kMatStone, 1));
  b.Line(13, 5, 16, 5, Tone(kMatStone, 5));
  Eyes(b, Tone(kMatRed, 13));
  // Brows drawn down, a thin dark mouth and two white fangs below it.
  b.Line(12, 11, 15, 12, Tone(kMatStone, 1));
  b.Line(21, 11, 18, 12, Tone(kMatStone, 1));
  b.Line(14, 17, 19, 17, Tone(kMatRed, 3));
  b.Set(15, 18, Tone(kMatGrey, 15));
  b.Set(18, 18, Tone(kMatGrey, 15));
  b.Set(15, 19, Tone(kMatGrey, 13));
  b.Set(18, 19, Tone(kMatGrey, 13));
  b.Set(16, 15, Tone(kMatGrey, 8));
  b.Outline(Ink());
  c.Stamp(b, 0, 0);
  return c;
}

// --- The splashes over a figure ---------------------------------------------

// A star of spikes, each outer point pulled in a little by the hash.
std::vector<ArtPoint> Burst(double cx, double cy, int spikes, double outer, double inner, double jitter, u32 seed) {
  std::vector<ArtPoint> points;
  for (int i = 0; i < spikes * 2; ++i) {
    const double a = i * kPi / spikes - kPi / 2;
    double r = (i % 2 == 0) ? outer : inner;
    if (i % 2 == 0) r -= jitter * (double)(ArtHash((u32)i, seed) % 100) / 100.0;
    points.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
  }
  return points;
}

// The plate the number is written on, rows 9 to 18 across the middle:
// the status texts' brown, so the number's own background merges with it.
void NumberPlate(ArtCanvas& c, Rgb rim) {
  c.Rect(6, 9, 21, 10, rim);
  c.Rect(5, 10, 23, 8, rim);
  c.Rect(7, 10, 19, 8, StatusBrown());
  c.Rect(6, 11, 21, 6, StatusBrown());
}

ArtCanvas HitSplash() {
  ArtCanvas c(kFigureWidth, kFigureHeight);
  c.Polygon(Burst(16.5, 14, 13, 16.5, 9.5, 4.0, 5141), Tone(kMatRed, 8));
  c.Polygon(Burst(16.5, 14, 13, 13.5, 8.5, 3.0, 5142), Tone(kMatRed, 11));
  const struct { double x, y, r; } drops[] = {{4, 31, 1.5}, {12, 33, 1.1}, {24, 32, 1.4}, {29, 29, 1.0}};
  for (const auto& d : drops) c.Ellipse(d.x, d.y, d.r, d.r * 1.3, Tone(kMatRed, 9));
  c.Outline(Tone(kMatRed, 2));
  NumberPlate(c, Tone(kMatRed, 3));
  return c;
}

// Poison: a green splat with bubbles rising off it.
ArtCanvas PoisonSplash() {
  ArtCanvas c(kFigureWidth, kFigureHeight);
  c.Polygon(Burst(16.5, 15, 9, 15.5, 10.5, 3.0, 5143), Tone(kMatLeaf, 9));
  c.Polygon(Burst(16.5, 15, 9, 12.5, 9.5, 2.0, 5144), Tone(kMatLeaf, 12));
  const struct { double x, y, r; } bubbles[] = {{5, 30, 2.2}, {12, 33, 1.5}, {22, 32, 2.0}, {29, 28, 1.5}};
  for (const auto& b : bubbles) {
    c.Ellipse(b.x, b.y, b.r, b.r, Tone(kMatLeaf, 11));
    c.Set((i32)(b.x - b.r * 0.4), (i32)(b.y - b.r * 0.4), Tone(kMatLeaf, 15));
  }
  c.Outline(Tone(kMatLeaf, 1));
  NumberPlate(c, Tone(kMatLeaf, 3));
  return c;
}

// --- The side's marks -------------------------------------------------------

// A mark's dark tile with a lit rim, the symbol drawn on it by the caller.
ArtCanvas MarkTile(ArtMaterial material) {
  ArtCanvas c(kMarkSize, kMarkSize);
  c.Rect(0, 0, kMarkSize, kMarkSize, Ink());
  c.Rect(1, 1, kMarkSize - 2, kMarkSize - 2, Tone(material, 2));
  c.Rect(1, 1, kMarkSize - 2, 1, Tone(material, 5));
  c.Rect(1, 1, 1, kMarkSize - 2, Tone(material, 5));
  return c;
}

ArtCanvas CurseMark() {
  ArtCanvas c = MarkTile(kMatPurple);
  ArtCanvas s(kMarkSize, kMarkSize);
  s.ShadedEllipse(6, 5, 3.6, 3.4, kMatSand, 9, 15);
  s.Rect(4, 7, 4, 3, Tone(kMatSand, 11));
  s.Rect(4, 4, 1, 2, Ink());
  s.Rect(7, 4, 1, 2, Ink());
  s.Set(5, 9, Ink());
  s.Set(6, 9, Tone(kMatSand, 13));
  c.Stamp(s, 0, 0);
  return c;
}

ArtCanvas ShieldMark() {
  ArtCanvas c = MarkTile(kMatSky);
  for (i32 y = 2; y < 11; ++y) {
    const i32 half = y < 6 ? 4 : 4 - (y - 6) * 4 / 5;
    for (i32 x = 6 - half; x < 6 + half; ++x) c.Set(x, y, Tone(kMatMetal, x < 6 ? 13 : 9));
  }
  c.Rect(5, 3, 2, 6, Tone(kMatSky, 8));
  c.Rect(3, 5, 6, 1, Tone(kMatSky, 8));
  return c;
}

ArtCanvas PoisonDropMark() {
  ArtCanvas c = MarkTile(kMatLeaf);
  c.Polygon({{6, 1.5}, {3.2, 7}, {8.8, 7}}, Tone(kMatLeaf, 11));
  c.ShadedEllipse(6, 7.5, 3, 3, kMatLeaf, 8, 14);
  c.Set(5, 6, Tone(kMatLeaf, 15));
  return c;
}

}  // namespace

Rgb CardParchment() { return {135, 99, 79}; }

ArtCanvas DrawCardPicture(u16 id) {
  switch (id) {
    case kCardFaceRecord: return CardFace();
    case kEmptyPileRecord: return EmptyPile();
    case kCardTableTileRecord: return TableTile();
    case kHumanFigureRecord: return HumanFigure();
    case kVampireFigureRecord: return VampireFigure();
    case kHitSplashRecord: return HitSplash();
    case kPoisonSplashRecord: return PoisonSplash();
    case kCardMarkFirstRecord: return CurseMark();
    case kCardMarkFirstRecord + 1: return ShieldMark();
    case kCardMarkFirstRecord + 2: return PoisonDropMark();
    default: return CardSpellPicture(id - kCardPictureFirstRecord);
  }
}

std::vector<u16> CardPictureIds() {
  std::vector<u16> ids = {kCardFaceRecord,    kEmptyPileRecord,     kCardTableTileRecord, kHumanFigureRecord,
                          kVampireFigureRecord, kHitSplashRecord, kPoisonSplashRecord};
  for (u16 i = 0; i < kCardMarkCount; ++i) ids.push_back((u16)(kCardMarkFirstRecord + i));
  for (u16 i = 0; i < kCardPictureCount; ++i) ids.push_back((u16)(kCardPictureFirstRecord + i));
  return ids;
}

int AddCardArt(DataBuilder& builder) {
  char what[40];
  for (u16 id : CardPictureIds()) {
    const ArtCanvas picture = DrawCardPicture(id);
    snprintf(what, sizeof what, "card game picture %u", id);
    if (!AddArtRgba(builder, id, picture.Rgba(), picture.Width(), picture.Height(), what)) return 0;
  }
  return 1;
}
