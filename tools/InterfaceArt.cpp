#include "tools/InterfaceArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "adventure/ConversationScreen.h"
#include "platform/Blob.h"
#include "platform/RecordIds.h"
#include "tools/DataBuilder.h"
#include "tools/ImageEncoder.h"
#include "tools/PaletteBuilder.h"

namespace {

struct Colour {
  int r, g, b;
};

Colour Scale(Colour c, double f) {
  auto ch = [f](int v) {
    int s = (int)std::lround(v * f);
    return s < 0 ? 0 : (s > 255 ? 255 : s);
  };
  return {ch(c.r), ch(c.g), ch(c.b)};
}

// Skin darkens as skin does: red holds longest and blue goes first, so a
// shaded cheek stays a warm skin tone and never greys toward beige.
Colour ShadeSkin(Colour c, double f) {
  auto ch = [](int v, double k) {
    int s = (int)std::lround(v * k);
    return s < 0 ? 0 : (s > 255 ? 255 : s);
  };
  return {ch(c.r, 1 - (1 - f) * 0.6), ch(c.g, f), ch(c.b, 1 - (1 - f) * 1.3)};
}

Colour Mix(Colour a, Colour b, double t) {
  return {(int)std::lround(a.r + (b.r - a.r) * t), (int)std::lround(a.g + (b.g - a.g) * t),
          (int)std::lround(a.b + (b.b - a.b) * t)};
}

const Colour kInk = {28, 22, 18};  // outlines

// Draws into an ArtPicture. White is the transparent key of the game's
// pictures, so no painted pixel is ever pure white.
class Painter {
 public:
  Painter(i32 w, i32 h) {
    pic.width = w;
    pic.height = h;
    pic.rgba.assign((size_t)w * h * 4, 0);
  }

  bool Inside(i32 x, i32 y) const { return x >= 0 && y >= 0 && x < pic.width && y < pic.height; }
  bool Opaque(i32 x, i32 y) const { return Inside(x, y) && pic.rgba[((size_t)y * pic.width + x) * 4 + 3] != 0; }
  Colour At(i32 x, i32 y) const {
    const u8* p = &pic.rgba[((size_t)y * pic.width + x) * 4];
    return {p[0], p[1], p[2]};
  }

  void Set(i32 x, i32 y, Colour c) {
    if (!Inside(x, y)) return;
    if (c.r >= 255 && c.g >= 255 && c.b >= 255) c = {250, 250, 246};
    u8* p = &pic.rgba[((size_t)y * pic.width + x) * 4];
    p[0] = (u8)c.r;
    p[1] = (u8)c.g;
    p[2] = (u8)c.b;
    p[3] = 255;
  }
  void Clear(i32 x, i32 y) {
    if (Inside(x, y)) pic.rgba[((size_t)y * pic.width + x) * 4 + 3] = 0;
  }

  void Rect(i32 x, i32 y, i32 w, i32 h, Colour c) {
    for (i32 j = y; j < y + h; ++j)
      for (i32 i = x; i < x + w; ++i) Set(i, j, c);
  }

  // A filled ellipse lit from the upper left.
  void Ball(double cx, double cy, double rx, double ry, Colour c, double light = 0.35) {
    BallShaded(cx, cy, rx, ry, c, light, Scale);
  }
  // A ball of skin, shaded as skin darkens.
  void SkinBall(double cx, double cy, double rx, double ry, Colour c, double light = 0.35) {
    BallShaded(cx, cy, rx, ry, c, light, ShadeSkin);
  }

  void BallShaded(double cx, double cy, double rx, double ry, Colour c, double light, Colour (*shade)(Colour, double)) {
    for (i32 y = (i32)(cy - ry - 1); y <= (i32)(cy + ry + 1); ++y)
      for (i32 x = (i32)(cx - rx - 1); x <= (i32)(cx + rx + 1); ++x) {
        const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
        const double d = nx * nx + ny * ny;
        if (d > 1.0) continue;
        Set(x, y, shade(c, 1.0 + light * (-0.55 * nx - 0.75 * ny) - 0.18 * d));
      }
  }

  void Line(i32 x0, i32 y0, i32 x1, i32 y1, Colour c) {
    i32 dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    i32 sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
    for (;;) {
      Set(x0, y0, c);
      if (x0 == x1 && y0 == y1) break;
      i32 e2 = 2 * err;
      if (e2 >= dy) { err += dy; x0 += sx; }
      if (e2 <= dx) { err += dx; y0 += sy; }
    }
  }

  // A dark line round everything painted, on the transparent side.
  void Outline(Colour c = kInk) {
    std::vector<u8> alpha(pic.rgba.size() / 4);
    for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = pic.rgba[i * 4 + 3];
    for (i32 y = 0; y < pic.height; ++y)
      for (i32 x = 0; x < pic.width; ++x) {
        if (alpha[(size_t)y * pic.width + x]) continue;
        auto on = [&](i32 i, i32 j) { return Inside(i, j) && alpha[(size_t)j * pic.width + i]; };
        if (on(x - 1, y) || on(x + 1, y) || on(x, y - 1) || on(x, y + 1)) Set(x, y, c);
      }
  }

  // Paints this picture's opaque pixels over another.
  void Over(Painter& below) const {
    for (i32 y = 0; y < pic.height; ++y)
      for (i32 x = 0; x < pic.width; ++x)
        if (Opaque(x, y)) below.Set(x, y, At(x, y));
  }

  ArtPicture pic;
};

// --- Soft keys and frames ---

const Colour kPanel = {92, 64, 40};
const Colour kPanelLight = {170, 128, 78};
const Colour kPanelDark = {46, 30, 20};

Colour PanelAt(i32 y, i32 height) { return Mix(Scale(kPanel, 1.12), Scale(kPanel, 0.8), (double)y / height); }

// A wooden label panel: light top edge, dark side edge on the side that
// faces the middle of the screen, the corner there rounded off.
ArtPicture SoftKeyPanel(i32 w, i32 h, bool edgeOnRight, bool edgeOnLeft) {
  Painter p(w, h);
  for (i32 y = 0; y < h; ++y)
    for (i32 x = 0; x < w; ++x) {
      Colour c = PanelAt(y, h < 14 ? 14 : h);
      // Grain: a thin darker line every few rows, broken at fixed places.
      if (y % 5 == 3 && (x / 9) % 3 != 1) c = Scale(c, 0.9);
      p.Set(x, y, c);
    }
  for (i32 x = 0; x < w; ++x) {
    p.Set(x, 0, kPanelDark);
    p.Set(x, 1, kPanelLight);
  }
  auto side = [&](i32 x, i32 inward) {
    for (i32 y = 0; y < h; ++y) {
      p.Set(x, y, kPanelDark);
      p.Set(x + inward, y, Scale(kPanel, 0.7));
    }
    // Rounded corner.
    p.Clear(x, 0);
    p.Clear(x, 1);
    p.Clear(x + inward, 0);
    p.Set(x + inward, 1, kPanelDark);
    p.Set(x, 2, kPanelDark);
  };
  if (edgeOnRight) side(w - 1, -1);
  if (edgeOnLeft) side(0, 1);
  return p.pic;
}

ArtPicture FrameTile() {
  // Dark stone blocks, two courses to the tile, lit from the upper left.
  // Even the lit edges stay dark enough for the conversation's light blue
  // text to keep a contrast of 4.5:1 on every pixel of it.
  Painter p(16, 16);
  const Colour stone = {40, 39, 46};
  for (i32 y = 0; y < 16; ++y)
    for (i32 x = 0; x < 16; ++x) {
      const i32 course = y / 8, yy = y % 8;
      const i32 xx = (x + course * 8) % 16;
      Colour c = stone;
      if (yy == 7 || xx == 15) c = Scale(stone, 0.55);              // mortar
      else if (yy == 0 || xx == 0) c = Scale(stone, 1.3);           // lit edges
      else if (yy == 6 || xx == 14) c = Scale(stone, 0.8);          // shaded edges
      else if ((xx + yy * 3 + course) % 11 == 0) c = Scale(stone, 0.9);  // pits in the stone
      p.Set(x, y, c);
    }
  return p.pic;
}

// Both edge strips: the top three rows are the horizontal edge, the left
// three columns the vertical one; either image serves either use.
ArtPicture FrameEdge(bool warm) {
  const i32 w = 176, h = 226;
  Painter p(w, h);
  const Colour dark = warm ? Colour{92, 58, 18} : Colour{80, 54, 20};
  const Colour bright = {232, 192, 96};
  const Colour mid = {168, 118, 44};
  for (i32 x = 0; x < w; ++x) {
    const bool rivet = x % 16 == 8;
    p.Set(x, 0, dark);
    p.Set(x, 1, rivet ? Colour{250, 232, 160} : bright);
    p.Set(x, 2, mid);
  }
  for (i32 y = 0; y < h; ++y) {
    const bool rivet = y % 16 == 8;
    p.Set(0, y, dark);
    p.Set(1, y, rivet ? Colour{250, 232, 160} : bright);
    p.Set(2, y, mid);
  }
  return p.pic;
}

// --- List arrows and school icons ---

ArtPicture Arrow(bool up, bool bright) {
  Painter p(15, 12);
  const Colour fill = bright ? Colour{240, 196, 60} : Colour{128, 124, 120};
  for (i32 row = 0; row < 8; ++row) {
    const i32 y = up ? 2 + row : 9 - row;
    for (i32 x = 7 - row; x <= 7 + row; ++x) p.Set(x, y, Scale(fill, 1.15 - 0.05 * row - (x > 7 ? 0.15 : 0.0)));
  }
  p.Outline(bright ? Colour{90, 50, 10} : Colour{60, 60, 60});
  return p.pic;
}

void Heart(Painter& p, Colour c) {
  p.Ball(5.5, 6, 3.5, 3.5, c);
  p.Ball(10.5, 6, 3.5, 3.5, c);
  for (i32 row = 0; row < 6; ++row)
    for (i32 x = 2 + row; x <= 13 - row; ++x) p.Set(x, 7 + row, Scale(c, 0.95 - 0.05 * row));
  p.Rect(7, 5, 2, 6, {250, 236, 230});
  p.Rect(5, 7, 6, 2, {250, 236, 230});
}

void Shield(Painter& p, Colour c) {
  for (i32 y = 2; y < 14; ++y) {
    const i32 half = y < 9 ? 6 : 6 - (y - 8);
    for (i32 x = 8 - half; x < 8 + half; ++x) p.Set(x, y, Scale(c, x < 8 ? 1.15 : 0.85));
  }
  p.Rect(7, 3, 2, 10, {232, 200, 90});
  p.Rect(3, 6, 10, 2, {232, 200, 90});
}

void Skull(Painter& p, Colour c) {
  p.Ball(8, 6.5, 5.5, 5, c, 0.3);
  p.Rect(5, 10, 7, 3, Scale(c, 0.85));
  p.Rect(5, 6, 2, 2, kInk);
  p.Rect(9, 6, 2, 2, kInk);
  p.Set(8, 9, kInk);
  p.Set(6, 12, kInk);
  p.Set(8, 12, kInk);
  p.Set(10, 12, kInk);
}

void Flame(Painter& p) {
  p.Ball(8, 10, 5, 4.5, {220, 60, 20});
  for (i32 y = 1; y < 10; ++y) {
    const i32 half = y / 2;
    for (i32 x = 8 - half; x <= 8 + half; ++x) p.Set(x + (y < 5 ? 1 : 0), y, {236, 110, 30});
  }
  p.Ball(8, 11, 2.5, 2.5, {255, 220, 90}, 0.1);
}

void Potion(Painter& p, Colour c) {
  p.Ball(8, 10, 5, 4.5, c);
  p.Rect(7, 2, 3, 4, {170, 200, 210});
  p.Rect(6, 1, 5, 2, {140, 90, 50});
  p.Set(6, 8, {230, 250, 230});
  p.Set(6, 9, {200, 240, 200});
}

ArtPicture SchoolIcon(int school, bool selected) {
  Painter figure(16, 16);
  switch (school) {
    case 0: Heart(figure, {210, 40, 48}); break;
    case 1: Shield(figure, {48, 96, 200}); break;
    case 2: Skull(figure, {170, 150, 196}); break;
    case 3: Flame(figure); break;
    default: Potion(figure, {60, 176, 80}); break;
  }
  figure.Outline();
  if (!selected) return figure.pic;
  // The current school stands on a golden disc.
  Painter p(16, 16);
  p.Ball(7.5, 7.5, 8, 8, {244, 200, 70}, 0.5);
  p.Ball(7.5, 7.5, 6.6, 6.6, {255, 236, 150}, 0.2);
  figure.Over(p);
  return p.pic;
}

// --- Portraits ---

const Colour kSkins[6] = {{247, 208, 176}, {232, 182, 140}, {204, 148, 104}, {168, 112, 72}, {124, 80, 52}, {238, 196, 160}};
const Colour kHairs[8] = {{40, 28, 20},  {92, 56, 28},   {160, 100, 44}, {208, 168, 88},
                          {178, 64, 30}, {120, 120, 124}, {214, 214, 206}, {24, 24, 30}};
const Colour kClothes[7] = {{140, 36, 36}, {40, 80, 150}, {48, 110, 56}, {110, 70, 140},
                            {150, 110, 50}, {70, 70, 80}, {30, 110, 120}};
const Colour kBackdrops[8] = {{70, 90, 120}, {96, 70, 60}, {60, 96, 72}, {100, 84, 120},
                              {120, 100, 60}, {60, 84, 100}, {110, 64, 64}, {80, 80, 90}};

// The bartender's shirt, which the inn's pictures of him wear too.
const Colour kBartenderShirt = kClothes[2];

struct Face {
  Colour skin, hair, clothes, backdrop;
  int female;
  int hairStyle;  // 0 short, 1 long, 2 bald, 3 bun, 4 curly
  int beard;      // 0 none, 1 full, 2 moustache, 3 goatee
  int headgear;   // 0 none, 1 iron helm, 2 hood, 3 crown, 4 headband
  int eyes;       // eye colour
};

// Who each portrait shows, portrait 1 first: m a man, w a woman. The faces
// are drawn from it, and the hirelings, the people of the worlds and the
// defaults (a new man 1, a new woman 3, the bartender 38) are held to it.
const char kPortraitSexes[] = "mmwwwmwwwmwmmwwwmwwwmwmwmmwwmmwmmmwwmmmwwmwmmmwwmmwmmmwwwmmwm";
static_assert(sizeof(kPortraitSexes) == kPortraitCount + 1, "one letter a portrait");

Face FaceOf(int index) {
  Face f;
  f.female = PortraitShowsWoman(index + 1);
  f.skin = kSkins[(index * 5 + index / 6) % 6];
  // Backdrop and hair together tell every one of the 61 faces apart.
  f.hair = kHairs[(index / 8 + index * 3) % 8];
  f.clothes = kClothes[(index * 2 + index / 7) % 7];
  f.backdrop = kBackdrops[index % 8];
  f.hairStyle = f.female ? ((index / 4) % 2 ? 1 : 3) : (index / 2 + index / 5) % 5;
  if (f.female && index % 12 == 3) f.hairStyle = 4;
  f.beard = f.female ? 0 : (index / 3 + index) % 4;
  const int gear = (index * 7 / 3) % 9;
  f.headgear = gear < 5 ? 0 : gear - 4;  // about half wear something
  if (f.female && f.headgear == 1) f.headgear = 4;
  f.eyes = index % 3;
  if (index + 1 == ConversationScreen::kBartenderPortrait) {
    // The bartender is the man the open room of an inn shows: dark hair,
    // a full moustache, bare-headed, in his green shirt.
    f.skin = kSkins[2];
    f.clothes = kBartenderShirt;
    f.hair = kHairs[0];
    f.hairStyle = 0;
    f.beard = 2;
    f.headgear = 0;
  }
  return f;
}

ArtPicture Portrait(int index) {
  const Face f = FaceOf(index);
  Painter p(36, 36);
  for (i32 y = 0; y < 36; ++y)
    for (i32 x = 0; x < 36; ++x) {
      const double dx = (x - 17.5) / 24.0, dy = (y - 14.0) / 26.0;
      p.Set(x, y, Scale(f.backdrop, 1.1 - (dx * dx + dy * dy) * 0.8));
    }

  Painter figure(36, 36);
  const Colour hair = f.hair;
  // Hair that falls behind the head and shoulders.
  if (f.hairStyle == 1) {
    figure.Ball(18, 18, 11, 13, Scale(hair, 0.9));
    figure.Rect(8, 18, 20, 10, Scale(hair, 0.8));
  }
  if (f.headgear == 2) figure.Ball(18, 17, 12, 14, Scale(f.clothes, 0.9));  // hood
  // Shoulders and neck.
  figure.Ball(18, 38, 16, 10, f.clothes, 0.4);
  figure.Rect(15, 24, 6, 6, ShadeSkin(f.skin, 0.78));
  if (f.hairStyle == 3) figure.Ball(18, 5, 4, 3.5, hair);  // bun
  // Head and ears.
  figure.SkinBall(9.5, 17.5, 2, 3, ShadeSkin(f.skin, 0.92));
  figure.SkinBall(26.5, 17.5, 2, 3, ShadeSkin(f.skin, 0.92));
  figure.SkinBall(18, 16.5, 8, 10, f.skin, 0.3);
  // Hair on top of the head.
  if (f.hairStyle != 2 && f.headgear != 2) {
    for (i32 y = 5; y < 14; ++y)
      for (i32 x = 9; x < 28; ++x) {
        const double nx = (x + 0.5 - 18) / 9.0, ny = (y + 0.5 - 15) / 10.0;
        if (nx * nx + ny * ny > 1.0) continue;
        const int fringe = f.hairStyle == 4 ? 12 - ((x / 2) % 2) * 2 : 10 + ((x * 7) % 3 == 0 ? 1 : 0);
        if (y <= fringe || x < 11 || x > 25) figure.Set(x, y, Scale(hair, 1.15 - (y - 5) * 0.03 - (x > 18 ? 0.12 : 0)));
      }
    if (f.hairStyle == 4)  // curls over the ears
      for (i32 k = 0; k < 3; ++k) {
        figure.Ball(10, 11 + k * 4, 2, 2, hair);
        figure.Ball(26, 11 + k * 4, 2, 2, hair);
      }
  }
  if (f.hairStyle == 2) {  // a bald head keeps its sides
    figure.Rect(10, 14, 2, 4, hair);
    figure.Rect(25, 14, 2, 4, hair);
  }
  // Headgear.
  if (f.headgear == 1) {
    const Colour iron = {150, 156, 166};
    for (i32 y = 4; y < 13; ++y)
      for (i32 x = 8; x < 29; ++x) {
        const double nx = (x + 0.5 - 18) / 10.0, ny = (y + 0.5 - 14) / 10.0;
        if (nx * nx + ny * ny <= 1.0) figure.Set(x, y, Scale(iron, 1.25 - 0.5 * (nx + 1) * 0.5 - (y - 4) * 0.02));
      }
    figure.Rect(8, 12, 21, 2, Scale(iron, 0.75));
    figure.Rect(17, 13, 2, 6, Scale(iron, 0.95));
  } else if (f.headgear == 3) {
    const Colour gold = {236, 190, 60};
    figure.Rect(10, 8, 17, 3, gold);
    for (i32 k = 0; k < 5; ++k) {
      figure.Set(10 + k * 4, 7, gold);
      figure.Set(10 + k * 4, 6, Scale(gold, 1.1));
    }
    figure.Set(18, 9, {200, 30, 40});
  } else if (f.headgear == 4) {
    figure.Rect(10, 10, 17, 2, Scale(f.clothes, 1.2));
  }
  figure.Outline();
  figure.Over(p);

  // The face itself, inside the outline.
  const Colour white = {240, 236, 228};
  const Colour iris[3] = {{50, 90, 160}, {80, 56, 30}, {60, 120, 70}};
  for (i32 side = 0; side < 2; ++side) {
    const i32 ex = side ? 21 : 13;
    p.Rect(ex, 17, 3, 2, white);
    p.Set(ex + 1, 17, iris[f.eyes]);
    p.Set(ex + 1, 18, kInk);
    const Colour brow = f.hairStyle == 2 ? ShadeSkin(f.skin, 0.6) : Scale(hair, 0.8);
    p.Rect(ex, 15, 3, 1, brow);
  }
  p.Set(18, 19, ShadeSkin(f.skin, 0.8));
  p.Set(18, 20, ShadeSkin(f.skin, 0.8));
  p.Set(17, 21, ShadeSkin(f.skin, 0.7));
  p.Set(19, 21, ShadeSkin(f.skin, 0.75));
  const Colour lips = f.female ? Colour{190, 60, 70} : ShadeSkin(f.skin, 0.6);
  p.Rect(16, 23, 5, 1, lips);
  if (f.female) p.Set(18, 24, Scale(lips, 1.1));
  if (f.beard == 1) {
    for (i32 y = 20; y < 28; ++y)
      for (i32 x = 10; x < 27; ++x) {
        const double nx = (x + 0.5 - 18) / 8.0, ny = (y + 0.5 - 16.5) / 10.5;
        if (nx * nx + ny * ny > 1.0 || (y == 23 && x >= 16 && x <= 20)) continue;
        if (y >= 22 || x < 12 || x > 24) p.Set(x, y, Scale(hair, 1.0 - (y - 20) * 0.04));
      }
  } else if (f.beard == 2) {
    p.Rect(15, 22, 7, 1, hair);
    p.Set(15, 23, hair);
    p.Set(21, 23, hair);
  } else if (f.beard == 3) {
    p.Rect(16, 22, 5, 1, hair);
    p.Rect(17, 25, 3, 2, hair);
  }
  // Shirt collar.
  p.Rect(14, 30, 8, 1, Scale(f.clothes, 0.6));
  p.Set(17, 31, Scale(f.clothes, 0.6));
  p.Set(18, 31, Scale(f.clothes, 0.6));
  return p.pic;
}

ArtPicture DeadPortrait() {
  Painter p(36, 36);
  for (i32 y = 0; y < 36; ++y)
    for (i32 x = 0; x < 36; ++x) p.Set(x, y, Mix(Colour{48, 44, 52}, Colour{20, 18, 24}, y / 36.0));
  Painter figure(36, 36);
  // A tombstone with a cross on a grassy mound.
  figure.Ball(18, 12, 10, 8, {150, 150, 156}, 0.35);
  figure.Rect(8, 12, 21, 18, {140, 140, 146});
  for (i32 y = 12; y < 30; ++y) {
    figure.Set(8, y, {176, 176, 182});
    figure.Set(28, y, {104, 104, 112});
  }
  figure.Rect(17, 9, 3, 14, {84, 84, 92});
  figure.Rect(13, 13, 11, 3, {84, 84, 92});
  figure.Ball(18, 34, 17, 5, {56, 92, 48}, 0.3);
  figure.Outline();
  figure.Over(p);
  return p.pic;
}

// --- The intro picture: a castle on a hill under the moon ---

ArtPicture IntroPicture() {
  const i32 w = 76, h = 72;
  Painter p(w, h);
  for (i32 y = 0; y < h; ++y)
    for (i32 x = 0; x < w; ++x) p.Set(x, y, Mix(Colour{20, 24, 60}, Colour{96, 70, 110}, y / (double)h));
  const i32 stars[][2] = {{6, 5}, {15, 12}, {28, 4}, {40, 9}, {49, 3}, {66, 14}, {9, 22}, {71, 6}, {34, 17}, {58, 24}};
  for (const auto& s : stars) p.Set(s[0], s[1], {236, 232, 200});
  p.Ball(58, 14, 7, 7, {240, 228, 170}, 0.2);
  p.Ball(55, 12, 1.5, 1.5, {210, 196, 140}, 0);
  p.Ball(60, 17, 1, 1, {210, 196, 140}, 0);
  // The hill.
  for (i32 x = 0; x < w; ++x) {
    const double t = (x - 38) / 40.0;
    const i32 top = 50 + (i32)(t * t * 22);
    for (i32 y = top; y < h; ++y) p.Set(x, y, Mix(Colour{44, 70, 40}, Colour{18, 30, 20}, (y - top) / 20.0));
  }
  // The castle: a keep between two towers, battlements, lit windows.
  Painter castle(w, h);
  const Colour wall = {70, 66, 84};
  castle.Rect(24, 34, 28, 18, wall);
  castle.Rect(18, 24, 9, 28, Scale(wall, 1.1));
  castle.Rect(49, 24, 9, 28, Scale(wall, 0.9));
  castle.Rect(32, 18, 12, 18, wall);
  for (i32 k = 0; k < 3; ++k) {
    castle.Rect(18 + k * 3, 22, 2, 2, Scale(wall, 1.1));
    castle.Rect(49 + k * 3, 22, 2, 2, Scale(wall, 0.9));
    castle.Rect(32 + k * 4, 16, 2, 2, wall);
  }
  for (i32 k = 0; k < 7; ++k) castle.Rect(24 + k * 4, 32, 2, 2, wall);
  castle.Outline({16, 14, 24});
  // Pennant.
  castle.Line(38, 10, 38, 16, {40, 36, 40});
  castle.Rect(39, 10, 4, 2, {200, 40, 40});
  castle.Over(p);
  const Colour lit = {250, 210, 90};
  p.Rect(21, 30, 2, 3, lit);
  p.Rect(52, 30, 2, 3, lit);
  p.Rect(37, 24, 2, 3, lit);
  p.Rect(29, 40, 2, 2, lit);
  p.Rect(45, 40, 2, 2, lit);
  p.Rect(35, 44, 6, 8, {30, 22, 18});  // gate
  p.Ball(38, 44, 3, 2, {30, 22, 18}, 0);
  return p.pic;
}

}  // namespace

Palette BaseArtPalette() {
  const PaletteColours colours = MakeBasePalette();
  Palette palette;
  for (int i = 0; i < 256; ++i) {
    palette.entries[i][0] = colours.entries[i].r;
    palette.entries[i][1] = colours.entries[i].g;
    palette.entries[i][2] = colours.entries[i].b;
  }
  return palette;
}

namespace {

int PrepareEncoder(DataBuilder& builder, ImageEncoder& encoder, const Palette& palette) {
  const std::vector<u8>* pad = builder.Find(kScramblePadRecord);
  if (!pad || pad->size() < 1000) {
    fprintf(stderr, "varnok-databuild: pictures need the scramble pad (record %u) first\n",
            (unsigned)kScramblePadRecord);
    return 0;
  }
  encoder.Init(&palette, palette.Nearest(255, 255, 255), pad->data());
  return 1;
}

}  // namespace

int AddArtIndexed(DataBuilder& builder, u16 id, const u8* indices, i32 width, i32 height, const char* what) {
  const Palette palette = BaseArtPalette();
  ImageEncoder encoder;
  if (!PrepareEncoder(builder, encoder, palette)) return 0;
  std::vector<u8> record = encoder.EncodeIndexedBytes(id, indices, width, height);
  if (record.empty()) {
    fprintf(stderr, "varnok-databuild: %s (%u) cannot be encoded\n", what, (unsigned)id);
    return 0;
  }
  return builder.Add(id, record, what);
}

int AddArtRgba(DataBuilder& builder, u16 id, const std::vector<u8>& rgba, i32 width, i32 height, const char* what) {
  const Palette palette = BaseArtPalette();
  ImageEncoder encoder;
  if (!PrepareEncoder(builder, encoder, palette)) return 0;
  std::vector<u8> indices = encoder.Quantise(rgba.data(), width, height);
  if (indices.empty()) return 0;
  std::vector<u8> record = encoder.EncodeIndexedBytes(id, indices.data(), width, height);
  if (record.empty()) return 0;
  return builder.Add(id, record, what);
}

ArtPicture DrawInterfacePicture(u16 id) {
  switch (id) {
    case kSoftKeyLeftRecord: return SoftKeyPanel(176, 216, true, false);
    case kSoftKeyCentreRecord: return SoftKeyPanel(100, 14, true, true);
    case kSoftKeyRightRecord: return SoftKeyPanel(176, 14, false, true);
    case kFrameFillRecord: return FrameTile();
    case kFrameEdgeBRecord: return FrameEdge(false);
    case kFrameEdgeARecord: return FrameEdge(true);
    case kListUpRecord: return Arrow(true, true);
    case kListDownRecord: return Arrow(false, true);
    case kListUpOffRecord: return Arrow(true, false);
    case kListDownOffRecord: return Arrow(false, false);
    case kDeadPortraitRecord: return DeadPortrait();
    case kIntroPictureRecord: return IntroPicture();
    default: break;
  }
  const int icon = id - kSchoolIconFirstRecord, portrait = id - kPortraitFirstRecord;
  if (icon >= 0 && icon < kSchoolIconCount) return SchoolIcon(icon / 2, icon % 2 == 1);
  if (portrait >= 0 && portrait < kPortraitCount) return Portrait(portrait);
  return ArtPicture();
}

std::vector<u16> InterfacePictureIds() {
  // The records the game reads that this stage draws: the rest of them
  // (palettes, pad, font) are other stages' work.
  std::vector<u16> ids;
  for (const RecordRun& run : kRecordsTheGameReads)
    for (u16 i = 0; i < run.count; ++i)
      if (DrawInterfacePicture((u16)(run.first + i)).width > 0) ids.push_back((u16)(run.first + i));
  std::sort(ids.begin(), ids.end());
  return ids;
}

int AddInterfaceArt(DataBuilder& builder) {
  for (u16 id : InterfacePictureIds()) {
    ArtPicture picture = DrawInterfacePicture(id);
    char what[40];
    std::snprintf(what, sizeof(what), "interface picture %u", (unsigned)id);
    // What fails one picture (the pad, the encoder) fails them all: say it once.
    if (!AddArtRgba(builder, id, picture.rgba, picture.width, picture.height, what)) return 0;
  }
  return 1;
}

int PortraitShowsWoman(int number) {
  return number >= 1 && number <= kPortraitCount && kPortraitSexes[number - 1] == 'w' ? 1 : 0;
}
