// Walls, brick doors, backdrops and roads: the pictures that fill the view
// cell by cell. They are drawn as flat textures and projected into the
// shapes the view geometry gives their faces.

#include <algorithm>
#include <cmath>

#include "platform/RecordIds.h"
#include "tools/MapObjectArtParts.h"

namespace {

// One cell of wall is 168 texture pixels long and 102 high, as its front
// face one cell ahead; textures are two cells long and wrap.
constexpr i32 kCell = 168;
constexpr i32 kTexW = 2 * kCell;
constexpr i32 kTexH = 102;
// The vanishing point of the view, where the walls' top and bottom lines
// and the floor's lines meet.
constexpr double kEyeX = 96.0;
constexpr double kEyeY = 23.0;

enum WallStyle { kBlueBricks, kBrownBricks, kGranular, kGreenBricks, kTimbered, kAshlar, kPlanks };

// Bricks in courses, every other course shifted half a brick. Each brick
// has its own tone, a lit top and left edge, a shaded bottom and right.
void Bricks(ArtCanvas& t, ArtMaterial m, int base, i32 brickW, i32 brickH, int shift, u32 seed, i32 y0 = 0,
            i32 y1 = kTexH) {
  for (i32 y = y0; y < y1; ++y) {
    const i32 course = (y - y0) / brickH, yy = (y - y0) % brickH;
    for (i32 x = 0; x < kTexW; ++x) {
      const i32 xs = x + (course % 2) * brickW / 2;
      const i32 brick = xs / brickW, xx = xs % brickW;
      int level = base + (int)(ArtHash(seed, brick % (kTexW / brickW + 1), course) % 3) - 1;
      if (yy == brickH - 1 || xx == brickW - 1) level = base - 5;  // mortar
      else if (yy == 0) level += 2;
      else if (xx == 0) level += 1;
      else if (yy == brickH - 2 || xx == brickW - 2) level -= 2;
      else if (ArtHash(seed + 7, x / 3, y / 2) % 37 == 0) level -= 2;  // pits
      t.Set(x, y, Tone(m, Clamp15(level + shift)));
    }
  }
}

// Rough irregular stones of several sizes, for the granular wall.
void Rubble(ArtCanvas& t, ArtMaterial m, int base, int shift, u32 seed) {
  const i32 rowH[] = {18, 14, 20, 16, 17, 17};
  i32 y = 0;
  for (int row = 0; y < kTexH; ++row) {
    const i32 h = rowH[row % 6];
    i32 x = -(i32)(ArtHash(seed, row) % 20);
    for (int stone = 0; x < kTexW; ++stone) {
      i32 w = 18 + (i32)(ArtHash(seed, row, stone) % 22);
      if (x + w > kTexW - 6 && x + w < kTexW) w = kTexW - x;
      const int level = base + (int)(ArtHash(seed + 1, row, stone) % 4) - 1;
      for (i32 j = 0; j < h && y + j < kTexH; ++j)
        for (i32 i = 0; i < w; ++i) {
          const i32 px = x + i;
          if (px < 0 || px >= kTexW) continue;
          // Rounded corners: mortar shows in them.
          const bool corner = (i < 2 || i > w - 3) && (j < 2 || j > h - 3);
          int l = level;
          if (corner || i == w - 1 || j == h - 1) l = base - 6;
          else if (j == 0 || (j == 1 && i > 2)) l += 2;
          else if (i == 0) l += 1;
          else if (j >= h - 3 || i >= w - 3) l -= 2;
          else if (ArtHash(seed + 3, px, y + j) % 9 == 0) l += (ArtHash(seed + 4, px, y + j) % 2) ? 1 : -2;  // grain
          t.Set(px, y + j, Tone(m, Clamp15(l + shift)));
        }
      x += w;
    }
    y += h;
  }
}

// A half-timbered house wall: white plaster between dark beams over a
// stone footing.
void Timbered(ArtCanvas& t, int shift) {
  for (i32 y = 0; y < kTexH; ++y)
    for (i32 x = 0; x < kTexW; ++x) t.Set(x, y, Tone(kMatSand, Clamp15(13 + shift - ((x * 7 + y * 3) % 23 == 0))));
  Bricks(t, kMatStone, 9, 28, 9, shift, 61, 84, kTexH);
  auto beam = [&](double x0, double y0, double x1, double y1) {
    t.ThickLine(x0, y0, x1, y1, 3.0, Tone(kMatWood, Clamp15(4 + shift)));
    t.ThickLine(x0, y0 - 1, x1, y1 - 1, 1.0, Tone(kMatWood, Clamp15(7 + shift)));
  };
  for (i32 c = 0; c < 2; ++c) {
    const double o = c * kCell;
    beam(o, 3, o + kCell, 3);
    beam(o, 44, o + kCell, 44);
    beam(o, 82, o + kCell, 82);
    for (double bx : {3.0, 84.0, 165.0}) beam(o + bx, 3, o + bx, 82);
    beam(o + 3, 44, o + 84, 3);
    beam(o + 84, 3, o + 165, 44);
    beam(o + 3, 82, o + 44, 44);
    beam(o + 165, 82, o + 124, 44);
  }
}

// Wide dressed stone blocks of a town house.
void Ashlar(ArtCanvas& t, int shift) { Bricks(t, kMatSand, 11, 42, 17, shift, 77); }

// Weathered planks standing on a stone footing.
void Planks(ArtCanvas& t, int shift) {
  for (i32 x = 0; x < kTexW; ++x) {
    const i32 plank = x / 14, xx = x % 14;
    const int base = 8 + (int)(ArtHash(91, plank) % 3) - 1;
    for (i32 y = 0; y < 86; ++y) {
      int l = base;
      if (xx == 13) l = 3;
      else if (xx == 0) l += 2;
      else if (xx == 12) l -= 2;
      else if ((ArtHash(92, plank, y / 6) % 5) == 0 && xx == 5 + (i32)(ArtHash(93, plank) % 5)) l -= 2;  // grain
      if ((y == 10 || y == 70) && (xx == 6 || xx == 7)) l = 2;  // nails
      t.Set(x, y, Tone(kMatWood, Clamp15(l + shift)));
    }
  }
  for (i32 c = 0; c < 2; ++c) {
    t.Rect(c * kCell, 8, kCell, 4, Tone(kMatWood, Clamp15(5 + shift)));
    t.Rect(c * kCell, 68, kCell, 4, Tone(kMatWood, Clamp15(5 + shift)));
    t.Rect(c * kCell, 8, kCell, 1, Tone(kMatWood, Clamp15(10 + shift)));
    t.Rect(c * kCell, 68, kCell, 1, Tone(kMatWood, Clamp15(10 + shift)));
  }
  Bricks(t, kMatStone, 8, 24, 8, shift, 95, 86, kTexH);
}

// Moss creeping up from the foot of a wall.
void Moss(ArtCanvas& t, int shift, u32 seed) {
  for (i32 x = 0; x < kTexW; ++x) {
    const i32 reach = 6 + (i32)(ArtHash(seed, x / 5) % 14) + (i32)(ArtHash(seed, x / 17) % 10);
    for (i32 y = kTexH - reach; y < kTexH; ++y)
      if (ArtHash(seed + 1, x, y) % 3) t.Set(x, y, Tone(kMatLeaf, Clamp15(6 + shift + (y % 4 == 0))));
  }
}

ArtCanvas WallTexture(WallStyle style, int shift) {
  ArtCanvas t(kTexW, kTexH);
  switch (style) {
    case kBlueBricks: Bricks(t, kMatStone, 9, 28, 12, shift, 11); break;
    case kBrownBricks: Bricks(t, kMatLeather, 8, 24, 11, shift, 12); break;
    case kGranular: Rubble(t, kMatGrey, 9, shift, 13); break;
    case kGreenBricks:
      Bricks(t, kMatMoss, 8, 32, 13, shift, 14);
      Moss(t, shift, 15);
      break;
    case kTimbered: Timbered(t, shift); break;
    case kAshlar: Ashlar(t, shift); break;
    case kPlanks: Planks(t, shift); break;
  }
  return t;
}

// A wall face in perspective on the right-hand side of the view, picture
// origin at (x0, y0) in view coordinates. The near edge is the vertical
// line at nearX from nearTop to nearBottom, the far edge the one at farX;
// texture columns are spaced by depth from the near edge (u0 at it).
ArtCanvas ProjectSide(const ArtCanvas& tex, i32 w, i32 h, i32 x0, i32 y0, double nearX, double nearTop,
                      double nearBottom, double farX, double farTop, double farBottom, double u0) {
  ArtCanvas out(w, h);
  const double nearOff = nearX - kEyeX, farOff = farX - kEyeX;
  const double farDepth = nearOff / farOff;
  for (i32 i = 0; i < w; ++i) {
    const double sx = x0 + i + 0.5;
    const double f = (sx - nearX) / (farX - nearX);
    const double depth = nearOff / (sx - kEyeX);
    double u = (depth - 1.0) / (farDepth - 1.0) * kCell + u0;
    i32 tu = (i32)std::floor(u);
    tu = ((tu % kTexW) + kTexW) % kTexW;
    const double top = nearTop + (farTop - nearTop) * f, bottom = nearBottom + (farBottom - nearBottom) * f;
    for (i32 j = 0; j < h; ++j) {
      const double sy = y0 + j + 0.5;
      if (sy < top || sy >= bottom) continue;
      i32 tv = (i32)std::floor((sy - top) / (bottom - top) * kTexH);
      if (tv >= kTexH) tv = kTexH - 1;
      out.Set(i, j, tex.At(tu, tv));
    }
  }
  return out;
}

// The six pictures of a wall kind, by offset from its image id.
ArtCanvas WallPicture(WallStyle style, int offset) {
  if (offset == 0) {
    ArtCanvas tex = WallTexture(style, 0);
    ArtCanvas face(kCell, kTexH);
    face.Stamp(tex, 0, 0);
    // The face's edges are a shade darker, so that neighbouring faces part.
    for (i32 y = 0; y < kTexH; ++y) {
      face.Set(0, y, Tone(kMatStone, 3));
      face.Set(kCell - 1, y, Tone(kMatStone, 4));
    }
    return face;
  }
  // Side faces take less light than the fronts.
  ArtCanvas side = WallTexture(style, -2);
  // The side face one cell ahead runs from the front face's edge (x 180,
  // rows 6..108) to the next one's (x 151, rows 12..79); the wall beside the
  // party continues the same lines toward the view's edge.
  switch (offset) {
    case 1: return ProjectSide(side, 12, 120, 180, 0, 180, 6, 108, 151, 12, 79, 0);
    case 2: return ProjectSide(side, 12, 120, 180, 0, 180, 6, 108, 151, 12, 79, 84);
    case 3: return ProjectSide(side, 30, 102, 150, 6, 180, 6, 108, 151, 12, 79, 0);
    case 4: return ProjectSide(side, 30, 102, 150, 6, 180, 6, 108, 151, 12, 79, 84);
    case 5: {
      // An outer column three cells ahead, from its depth-3 edge to its
      // depth-4 edge, placed at (167, 13).
      ArtCanvas far = WallTexture(style, -3);
      return ProjectSide(far, 25, 45, 167, 13, 204, 16, 61, 165, 18, 46, 0);
    }
    default: return ArtCanvas();
  }
}

// --- Brick doors ---

void Sconce(ArtCanvas& c, i32 x, i32 y) {
  // An iron bracket with a wooden torch shaft.
  c.Rect(x + 2, y + 6, 6, 2, Tone(kMatMetal, 5));
  c.Rect(x + 3, y + 8, 4, 3, Tone(kMatMetal, 3));
  c.Rect(x + 3, y, 4, 6, Tone(kMatWood, 6));
  c.Rect(x + 3, y, 1, 6, Tone(kMatWood, 9));
  c.Rect(x + 2, y - 1, 6, 2, Tone(kMatWood, 3));
}

ArtMaterial DoorMaterial(WallStyle style) {
  switch (style) {
    case kBlueBricks: return kMatStone;
    case kBrownBricks: return kMatLeather;
    case kGreenBricks: return kMatMoss;
    default: return kMatGrey;
  }
}

// The wall face with the door's opening (x 48..119, rows 15..101), a
// stone frame round it and the two torch brackets under the flames.
ArtCanvas BrickDoorFace(WallStyle style) {
  ArtCanvas face = WallPicture(style, 0);
  const ArtMaterial m = DoorMaterial(style);
  // Jambs and lintel.
  for (i32 y = 15; y < 102; y += 13) {
    Block(face, 40, y, 8, std::min(13, 102 - y), m, 10);
    Block(face, 120, y, 8, std::min(13, 102 - y), m, 10);
  }
  for (i32 x = 40; x < 128; x += 22) Block(face, x, 5, std::min(22, 128 - x), 10, m, 11);
  Block(face, 78, 3, 12, 12, m, 12);  // keystone
  face.Rect(48, 15, 72, 1, Tone(m, 2));
  face.ClearRect(48, 15, 72, 87);
  Sconce(face, 30, 29);
  Sconce(face, 130, 29);
  return face;
}

// Standing in the door's own cell: the frame round the party, the lintel
// above, a torch on the left jamb and a lamp hung from the lintel's middle.
ArtCanvas Doorway(WallStyle style) {
  ArtCanvas c(120, 120);
  const ArtMaterial m = DoorMaterial(style);
  for (i32 y = 0; y < 120; y += 15) {
    Block(c, 0, y, 18, 15, m, 9 + (y / 15) % 2);
    Block(c, 102, y, 18, 15, m, 8 + (y / 15) % 2);
  }
  for (i32 x = 0; x < 120; x += 30) Block(c, x, 0, 30, 16, m, 11);
  Sconce(c, 0, 43);
  c.Rect(59, 16, 2, 24, Tone(kMatMetal, 4));  // the lamp's chain
  Sconce(c, 52, 43);
  return c;
}

ArtCanvas TorchFlame(int frame) {
  ArtCanvas c(10, 20);
  const double sway = (frame == 1) ? 1.0 : (frame == 3 ? -1.0 : 0.0);
  const double tall = (frame % 2) ? 17 : 15;
  c.Polygon({{5 + sway * 2, 20 - tall - 2}, {9, 15}, {8, 19}, {2, 19}, {1, 15}}, Tone(kMatFire, 6));
  c.Polygon({{5 + sway * 1.5, 20 - tall + 2}, {7.5, 15}, {7, 19}, {3, 19}, {2.5, 15}}, Tone(kMatFire, 10));
  c.Ellipse(5 + sway * 0.5, 16.5, 1.8, 2.5, Tone(kMatFire, 14));
  return c;
}

// A door leaf filling the opening, 72 x 87.
ArtCanvas DoorLeaf(u16 id) {
  ArtCanvas c(72, 87);
  if (id == 7260 || id == 7742) {
    // See-through: a portcullis of iron bars, or a square grate.
    const bool grate = id == 7742;
    for (i32 x = 3; x < 72; x += 10) {
      c.Rect(x, 0, 4, 87, Tone(kMatMetal, 6));
      c.Rect(x, 0, 1, 87, Tone(kMatMetal, 10));
      c.Rect(x + 3, 0, 1, 87, Tone(kMatMetal, 3));
    }
    for (i32 y = grate ? 4 : 10; y < 87; y += grate ? 10 : 24) {
      c.Rect(0, y, 72, 3, Tone(kMatMetal, 5));
      c.Rect(0, y, 72, 1, Tone(kMatMetal, 9));
    }
    if (!grate)
      for (i32 x = 3; x < 72; x += 10) c.Polygon({{x - 0.5, 84}, {x + 4.5, 84}, {x + 2.0, 87}}, Tone(kMatMetal, 8));
    return c;
  }
  // Solid leaves: heavy planks with iron bands and an emblem.
  for (i32 x = 0; x < 72; ++x) {
    const i32 plank = x / 12, xx = x % 12;
    for (i32 y = 0; y < 87; ++y) {
      int l = 7 + (int)(ArtHash(5, plank) % 2);
      if (xx == 11) l = 3;
      else if (xx == 0) l = 10;
      else if (ArtHash(6, plank, y / 7) % 6 == 0 && xx == 4 + (i32)(ArtHash(7, plank) % 5)) l -= 2;
      c.Set(x, y, Tone(kMatWood, l));
    }
  }
  for (i32 y : {10, 72}) {
    c.Rect(0, y, 72, 5, Tone(kMatMetal, 5));
    c.Rect(0, y, 72, 1, Tone(kMatMetal, 10));
    for (i32 x = 4; x < 72; x += 12) c.Rect(x, y + 2, 2, 2, Tone(kMatMetal, 12));
  }
  switch (id) {
    case 7261:  // a monster head of bronze
      c.ShadedEllipse(36, 42, 17, 19, kMatGold, 3, 12);
      c.Polygon({{21, 32}, {14, 18}, {27, 28}}, Tone(kMatGold, 9));
      c.Polygon({{51, 32}, {58, 18}, {45, 28}}, Tone(kMatGold, 7));
      c.Ellipse(29, 38, 4, 3, Tone(kMatRed, 3));
      c.Ellipse(43, 38, 4, 3, Tone(kMatRed, 3));
      c.Ellipse(29, 38, 1.5, 1.5, Tone(kMatFire, 12));
      c.Ellipse(43, 38, 1.5, 1.5, Tone(kMatFire, 12));
      c.Rect(26, 50, 20, 6, Tone(kMatGold, 1));
      for (i32 x = 27; x < 46; x += 4) c.Polygon({{(double)x, 50}, {x + 3.0, 50}, {x + 1.5, 54}}, Tone(kMatGold, 13));
      c.EllipseRing(36, 58, 7, 6, Tone(kMatGold, 11));  // ring in its jaws
      break;
    case 7262:  // a stone disc with a rune circle
      c.ShadedEllipse(36, 43, 22, 22, kMatStone, 5, 12);
      c.EllipseRing(36, 43, 17, 17, Tone(kMatSky, 12));
      c.EllipseRing(36, 43, 16, 16, Tone(kMatSky, 9));
      c.EllipseRing(36, 43, 8, 8, Tone(kMatSky, 12));
      for (int k = 0; k < 6; ++k) {
        const double a = k * 1.0471975512;
        c.Rect((i32)(36 + 12 * std::cos(a)) - 1, (i32)(43 + 12 * std::sin(a)) - 1, 3, 3, Tone(kMatSky, 13));
      }
      break;
    default:  // 7263: a golden sun
      for (int k = 0; k < 12; ++k) {
        const double a = k * 0.5235987756;
        c.ThickLine(36, 43, 36 + 24 * std::cos(a), 43 + 24 * std::sin(a), 1.6, Tone(kMatGold, 9));
      }
      c.ShadedEllipse(36, 43, 13, 13, kMatGold, 7, 15);
      c.Ellipse(32, 40, 1.5, 1.5, Tone(kMatGold, 3));
      c.Ellipse(40, 40, 1.5, 1.5, Tone(kMatGold, 3));
      c.Rect(32, 47, 8, 1, Tone(kMatGold, 3));
      break;
  }
  return c;
}

// --- Wall switches, drawn opaque on the wall face ---

ArtCanvas WallSwitch(WallStyle style, bool on) {
  ArtCanvas c(24, 24);
  const ArtMaterial m = DoorMaterial(style);
  c.Rect(0, 0, 24, 24, Tone(m, 4));
  Block(c, 1, 1, 22, 22, m, on ? 7 : 11);
  // A carved eye: dark when off, glowing when pressed.
  c.Ellipse(12, 12, 7, 4.5, Tone(m, on ? 3 : 5));
  c.Ellipse(12, 12, 3, 3, on ? Tone(kMatSky, 14) : Tone(m, 2));
  if (on) c.Ellipse(12, 12, 1.2, 1.2, Tone(kMatSky, 15));
  return c;
}

// --- Backdrops, 192 x 120 behind the whole view ---

// Depth of the floor (or ceiling) seen at a row: 1 at the front face one
// cell ahead, growing toward the vanishing row.
double FloorDepth(double y) { return 85.0 / (y - kEyeY); }
double CeilingDepth(double y) { return 17.0 / (kEyeY - y); }

// Flagstones in perspective fading into the dark, with a ceiling of
// beams above: the dungeons.
ArtCanvas DungeonBackdrop(ArtMaterial m, u32 seed) {
  ArtCanvas c(192, 120);
  for (i32 y = 0; y < 120; ++y)
    for (i32 x = 0; x < 192; ++x) {
      const double sy = y + 0.5, sx = x + 0.5 - kEyeX;
      if (sy > 42) {
        const double z = FloorDepth(sy);
        const double wx = sx * z / 84.0 * 2.0 + 20.0, wz = z / 0.541 * 2.0;
        const i32 row = (i32)std::floor(wz), col = (i32)std::floor(wx + (row % 2) * 0.5);
        const double fx = wx + (row % 2) * 0.5 - col, fz = wz - row;
        int l = 8 - (int)std::floor((z - 1.0) * 2.2) + (int)(ArtHash(seed, col, row) % 3) - 1;
        const double edge = 0.06 * z;
        if (fx < edge || fz < edge * 1.5) l -= 4;
        else if (fz > 1 - edge * 2) l += 1;
        c.Set(x, y, Tone(m, Clamp15(l)));
      } else if (sy < 20) {
        const double z = CeilingDepth(sy);
        const double wz = z / 0.541 * 2.0;
        int l = 5 - (int)std::floor((z - 0.6) * 2.0);
        if (wz - std::floor(wz) < 0.25) l -= 2;  // beams across
        if (std::fmod(std::fabs(sx * z / 84.0 * 2.0) + 0.5, 2.0) < 0.12) l -= 1;
        c.Set(x, y, Tone(m, Clamp15(l)));
      } else {
        c.Set(x, y, Tone(m, 0));
      }
    }
  return c;
}

void Sky(ArtCanvas& c, i32 bottom, bool night) {
  for (i32 y = 0; y < bottom; ++y) {
    const int l = night ? 1 + y * 3 / bottom : 9 + y * 5 / bottom;
    for (i32 x = 0; x < 192; ++x) c.Set(x, y, Tone(kMatSky, l));
  }
  if (night) {
    for (int s = 0; s < 40; ++s) {
      const i32 x = (i32)(ArtHash(301, s) % 192), y = (i32)(ArtHash(302, s) % (u32)(bottom - 4));
      c.Set(x, y, Tone(kMatSky, 13 + (int)(s % 3)));
    }
    c.ShadedEllipse(150, 14, 7, 7, kMatGold, 10, 15);
    c.Ellipse(153, 12, 6, 6, Tone(kMatSky, 2));
  } else {
    // A few soft clouds.
    for (int k = 0; k < 4; ++k) {
      const double cx = 20 + k * 50 + ArtHash(303, k) % 20, cy = 8 + ArtHash(304, k) % 8;
      c.Ellipse(cx, cy, 14, 4, Tone(kMatSky, 14));
      c.Ellipse(cx + 8, cy - 2, 8, 4, Tone(kMatSky, 15));
      c.Ellipse(cx - 6, cy + 1, 8, 3, Tone(kMatSky, 13));
    }
  }
}

void GroundBands(ArtCanvas& c, i32 top, ArtMaterial m, int nearLevel, int farLevel, u32 seed, bool tufts) {
  for (i32 y = top; y < 120; ++y) {
    const double z = FloorDepth(y + 0.5);
    const double t = std::min(1.0, (z - 1.0) / 3.0);
    for (i32 x = 0; x < 192; ++x) {
      int l = (int)std::lround(nearLevel + (farLevel - nearLevel) * t);
      const double wx = (x + 0.5 - kEyeX) * z / 10.0, wz = z * 8.0;
      if (tufts && ArtHash(seed, (u32)(i32)std::floor(wx + 1000), (u32)(i32)std::floor(wz)) % 5 == 0) l += 1;
      if (tufts && ArtHash(seed + 1, (u32)(i32)std::floor(wx * 2 + 1000), (u32)(i32)std::floor(wz * 2)) % 7 == 0)
        l -= 1;
      c.Set(x, y, Tone(m, Clamp15(l)));
    }
  }
}

ArtCanvas ForestBackdrop() {
  ArtCanvas c(192, 120);
  Sky(c, 40, false);
  // Rows of tree tops, farther rows lighter and hazier.
  for (int row = 0; row < 3; ++row) {
    const int level = 7 - row * 2;
    for (i32 x = 0; x < 192; ++x) {
      const double wave = std::sin(x * 0.21 + row * 1.7) * 3 + std::sin(x * 0.53 + row) * 2;
      const i32 top = 20 + row * 6 + (i32)wave;
      for (i32 y = top; y < 44; ++y) c.Set(x, y, Tone(kMatLeaf, Clamp15(level + (y - top < 2 ? 2 : 0))));
    }
  }
  for (i32 x = 0; x < 192; x += 11) c.Rect(x + (i32)(ArtHash(310, x) % 5), 36, 2, 8, Tone(kMatWood, 3));
  GroundBands(c, 42, kMatLeaf, 8, 4, 311, true);
  return c;
}

ArtCanvas CityBackdrop(bool night) {
  ArtCanvas c(192, 120);
  Sky(c, 40, night);
  // Roofs and towers of the town far off.
  const ArtMaterial wall = night ? kMatStone : kMatSand;
  for (int b = 0; b < 12; ++b) {
    const i32 x = b * 17 - 4 + (i32)(ArtHash(320, b) % 6), w = 14 + (i32)(ArtHash(321, b) % 8);
    const i32 top = 28 + (i32)(ArtHash(322, b) % 8);
    c.Rect(x, top, w, 44 - top, Tone(wall, night ? 3 : 8));
    c.Polygon({{x - 2.0, (double)top}, {x + w / 2.0, top - 7.0}, {x + w + 2.0, (double)top}},
              Tone(kMatRed, night ? 3 : 6));
    if (b % 3 == 1) c.Rect(x + w / 2 - 1, top + 4, 3, 3, night ? Tone(kMatFire, 12) : Tone(wall, 4));
  }
  c.Rect(120, 14, 10, 30, Tone(wall, night ? 4 : 9));  // a tower
  c.Polygon({{118, 14}, {125, 3}, {132, 14}}, Tone(kMatRed, night ? 4 : 7));
  GroundBands(c, 42, kMatSand, night ? 5 : 9, night ? 2 : 6, 323, true);
  return c;
}

ArtCanvas SwampBackdrop() {
  ArtCanvas c(192, 120);
  for (i32 y = 0; y < 44; ++y)
    for (i32 x = 0; x < 192; ++x) c.Set(x, y, Tone(kMatMoss, 9 + y / 12));
  for (i32 x = 0; x < 192; ++x) {
    const i32 top = 30 + (i32)(std::sin(x * 0.17) * 3 + std::sin(x * 0.41) * 2);
    for (i32 y = top; y < 44; ++y) c.Set(x, y, Tone(kMatMoss, 6));
  }
  for (i32 y = 42; y < 120; ++y) {
    const double z = FloorDepth(y + 0.5);
    for (i32 x = 0; x < 192; ++x) {
      // Still pools between tussocks: smooth bands, flattened by depth.
      const double wx = (x + 0.5 - kEyeX) * z / 30.0, wz = z * 2.2;
      const bool water = std::sin(wx * 2.1 + std::sin(wz * 1.7)) + std::sin(wz * 2.9 + wx * 0.8) > 0.7;
      int l = water ? 5 - (int)(z / 3) : 6 + (int)std::lround(3 / z);
      if (water && std::sin(wz * 9 + wx) > 0.92) l += 3;
      c.Set(x, y, Tone(water ? kMatWater : kMatMoss, Clamp15(l)));
    }
  }
  return c;
}

// --- Roads: one picture of the road surface for the lower view ---

ArtCanvas RoadSurface(bool forest) {
  ArtCanvas c(192, 82);
  for (i32 y = 0; y < 82; ++y) {
    const double sy = 38 + y + 0.5;
    const double z = FloorDepth(std::max(sy, 39.0));
    const int fade = (int)std::floor((z - 1.0) * 1.3);
    for (i32 x = 0; x < 192; ++x) {
      const double wx = (x + 0.5 - kEyeX) * z / 84.0, wz = z / 0.541;
      int l;
      ArtMaterial m;
      if (forest) {
        // Trodden earth with pebbles and wheel ruts.
        m = kMatLeather;
        l = 8 - fade;
        const double px = wx * 9.0, pz = wz * 9.0;
        const u32 h = ArtHash(340, (u32)(i32)std::floor(px + 900), (u32)(i32)std::floor(pz));
        if (h % 11 == 0) l += 3;
        else if (h % 7 == 0) l -= 2;
        if (std::fabs(std::fabs(wx) - 0.25) < 0.03) l -= 2;
      } else {
        // Cobbles in courses, each stone its own tone.
        m = kMatSand;
        const double cz = wz * 6.0;
        const i32 row = (i32)std::floor(cz);
        const double cx = wx * 12.0 + (row % 2) * 0.5;
        const i32 col = (i32)std::floor(cx + 500);
        const double fx = cx + 500 - col, fz = cz - row;
        l = 10 - fade + (int)(ArtHash(341, col, row) % 3) - 1;
        const double gap = std::min(0.45, 0.1 * z);
        if (fx < gap || fz < gap) l -= 5;
        else if (fz < gap + 0.2) l += 2;
        else if (fx > 1 - gap - 0.15) l -= 1;
      }
      c.Set(x, y, Tone(m, Clamp15(l)));
    }
  }
  return c;
}

// A road mask: palette black where the road or the ground shows, the
// key elsewhere; a rounded corner that softens where roads meet.
ArtCanvas RoadMask(u16 id) {
  const int n = id - kRoadMaskFirstRecord;
  int depth = n < 2 ? 0 : (n < 6 ? 1 : (n < 10 ? 2 : (n < 14 ? 3 : 4)));
  if (n >= 14) depth = n < 16 ? 1 : (n < 20 ? 2 : 3);
  const i32 w = depth == 0 ? 24 : (depth == 1 ? 16 : (depth == 2 ? 11 : 7));
  const i32 h = depth == 0 ? 10 : (depth == 1 ? 8 : (depth == 2 ? 6 : 4));
  ArtCanvas c(w, h);
  const bool lowerLeft = (n % 2) == 0;
  for (i32 y = 0; y < h; ++y)
    for (i32 x = 0; x < w; ++x) {
      const double u = (x + 0.5) / w, v = (y + 0.5) / h;
      const double d = lowerLeft ? (u * u + (1 - v) * (1 - v)) : ((1 - u) * (1 - u) + v * v);
      if (d < 1.0) c.Set(x, y, {0, 0, 0});
    }
  return c;
}

bool WallKind(u16 base, WallStyle& style) {
  switch (base) {
    case 7150: style = kTimbered; return true;
    case 7160: style = kAshlar; return true;
    case 7733: style = kPlanks; return true;
    case 7900: style = kBlueBricks; return true;
    case 7910: style = kBrownBricks; return true;
    case 7920: style = kGranular; return true;
    case 7770: style = kGreenBricks; return true;
    default: return false;
  }
}

}  // namespace

ArtCanvas DrawWallFamily(u16 id) {
  WallStyle style;
  for (u16 base : {7150, 7160, 7733, 7900, 7910, 7920, 7770})
    if (id >= base && id < base + 6 && WallKind(base, style)) return WallPicture(style, id - base);
  if (id >= kTorchFlameFirstRecord && id < kTorchFlameFirstRecord + kTorchFlameCount)
    return TorchFlame(id - kTorchFlameFirstRecord);
  switch (id) {
    case 7270: return BrickDoorFace(kBlueBricks);
    case 7271: return Doorway(kBlueBricks);
    case 7280: return BrickDoorFace(kGranular);
    case 7281: return Doorway(kGranular);
    case 7290: return BrickDoorFace(kBrownBricks);
    case 7291: return Doorway(kBrownBricks);
    case 7740: return BrickDoorFace(kGreenBricks);
    case 7741: return Doorway(kGreenBricks);
    case 7260:
    case 7261:
    case 7262:
    case 7263:
    case 7742: return DoorLeaf(id);
    case kBlueBrickSwitchRecord: return WallSwitch(kBlueBricks, false);
    case kBlueBrickSwitchRecord + 1: return WallSwitch(kBlueBricks, true);
    case kBrownBrickSwitchRecord: return WallSwitch(kBrownBricks, false);
    case kBrownBrickSwitchRecord + 1: return WallSwitch(kBrownBricks, true);
    case kGranularSwitchRecord: return WallSwitch(kGranular, false);
    case kGranularSwitchRecord + 1: return WallSwitch(kGranular, true);
    case kGreenBrickSwitchRecord: return WallSwitch(kGreenBricks, false);
    case kGreenBrickSwitchRecord + 1: return WallSwitch(kGreenBricks, true);
    case 7320: return DungeonBackdrop(kMatStone, 1);
    case 7325: return DungeonBackdrop(kMatMoss, 2);
    case 7750: return DungeonBackdrop(kMatLeather, 3);
    case 7321: return ForestBackdrop();
    case 7322: return CityBackdrop(false);
    case 7323: return CityBackdrop(true);
    case 7326: return SwampBackdrop();
    case 7330: return RoadSurface(false);
    case 7332: return RoadSurface(true);
    default: break;
  }
  if (id >= kRoadMaskFirstRecord && id < kRoadMaskFirstRecord + kRoadMaskCount) return RoadMask(id);
  return ArtCanvas();
}
