// Things mounted on a wall side. Each is drawn once as seen from the front;
// its side picture (a wall to the right of the view, near edge on the
// right) and far-side picture are that front in perspective.

#include <algorithm>
#include <cmath>

#include "tools/MapObjectArtParts.h"

namespace {

// Vertical planks filling a rectangle.
void Planks(ArtCanvas& c, i32 x0, i32 y0, i32 w, i32 h, ArtMaterial m, int base, i32 plankW, u32 seed) {
  // Works column by column. The tone is hashed from the seed and the plank's number, so a whole
  // plank shares one of two neighbouring tones, and the same seed gives the same wood again.
  for (i32 x = 0; x < w; ++x) {
    const i32 plank = x / plankW, xx = x % plankW;
    for (i32 y = 0; y < h; ++y) {
      if (!c.Opaque(x0 + x, y0 + y) && false) continue;
      int l = base + (int)(ArtHash(seed, plank) % 2);
      // With planks 7 wide, column 0 is a light edge, column 6 a dark seam, and column 3 carries
      // grain in runs of up to five rows. A last plank cut short, as on a 34 wide door leaf, ends
      // at column 5 and so has no seam.
      if (xx == plankW - 1) l = base - 4;
      else if (xx == 0) l += 2;
      else if (ArtHash(seed + 1, plank, y / 5) % 7 == 0 && xx == plankW / 2) l -= 2;
      c.Set(x0 + x, y0 + y, Tone(m, Clamp15(l)));
    }
  }
}

// Clears what lies outside a round-topped arch of the rectangle.
void ArchTop(ArtCanvas& c, i32 x0, i32 y0, i32 w, i32 archH) {
  for (i32 y = y0; y < y0 + archH; ++y)
    for (i32 x = x0; x < x0 + w; ++x) {
      // Pixel centres are scaled so that the arch is half of a unit circle: nx runs from -1 to 1
      // across the width, ny from -1 at the top to 0 at the arch's foot. With w 34 and archH 15,
      // the corner pixel gives about 0.94 + 0.93 and is cleared, while the one at x 17 in the top
      // row gives about 0.93 and stays.
      const double nx = (x + 0.5 - (x0 + w / 2.0)) / (w / 2.0), ny = (y + 0.5 - (y0 + archH)) / archH;
      if (nx * nx + ny * ny > 1.0) c.Clear(x, y);
    }
}

void IronBand(ArtCanvas& c, i32 x, i32 y, i32 w) {
  c.Rect(x, y, w, 3, Tone(kMatMetal, 4));
  c.Rect(x, y, w, 1, Tone(kMatMetal, 9));
  // Rivets sit on the middle row of the three, starting two pixels in, so they touch neither the
  // highlight above nor the dark row below.
  for (i32 i = x + 2; i < x + w; i += 7) c.Set(i, y + 1, Tone(kMatMetal, 12));
}

void RingHandle(ArtCanvas& c, i32 x, i32 y) {
  // The given point is the centre of the mounting plate; the ring hangs four pixels lower.
  c.Ellipse(x, y, 2, 2, Tone(kMatMetal, 6));
  c.EllipseRing(x, y + 4, 3, 3, Tone(kMatGold, 9));
}

// A house door in its stone frame, door leaf in the given material.
ArtCanvas HouseDoor(int style) {
  // Style must be 0 to 4, since it also indexes the two five-entry tables below. Style 3 is the
  // larger door, 60 by 88 against 46 by 80.
  const i32 w = style == 3 ? 60 : 46, h = style == 3 ? 88 : 80;
  ArtCanvas c(w, h);
  const ArtMaterial frame = style == 3 ? kMatStone : kMatSand;
  // The jambs are stacked from blocks 10 high that alternate between two tones, the right side one
  // tone darker than the left. The min trims the last block: at height 88 it starts at row 80 and
  // is 8 high.
  for (i32 y = 0; y < h; y += 10) {
    Block(c, 0, y, 6, std::min(10, h - y), frame, 9 + (y / 10) % 2);
    Block(c, w - 6, y, 6, std::min(10, h - y), frame, 8 + (y / 10) % 2);
  }
  const bool arched = style == 1 || style == 3;
  if (arched) {
    // The radius is two less than half the width and equals the centre's row, so the arch just
    // touches the top of the canvas. For a width of 46 that is radius 21 about (23, 21).
    c.Ellipse(w / 2.0, w / 2.0 - 2, w / 2.0, w / 2.0 - 2, Tone(frame, 10));
    c.EllipseRing(w / 2.0, w / 2.0 - 2, w / 2.0 - 1, w / 2.0 - 3, Tone(frame, 6));
  } else {
    Block(c, 0, 0, w, 8, frame, 11);
  }
  const i32 top = arched ? 6 : 8;
  // The leaf has a canvas of its own because ArchTop clears pixels; run on c, it would cut through
  // the frame already drawn there.
  ArtCanvas leaf(w - 12, h - top);
  static const ArtMaterial kLeaf[5] = {kMatWood, kMatMoss, kMatRed, kMatWood, kMatWater};
  static const int kBase[5] = {7, 7, 7, 6, 8};
  Planks(leaf, 0, 0, leaf.Width(), leaf.Height(), kLeaf[style], kBase[style], style == 3 ? 8 : 7, 40 + style);
  if (arched) ArchTop(leaf, 0, 0, leaf.Width(), leaf.Width() / 2 - 2);
  c.Stamp(leaf, 6, top);
  // This line and the fittings below must follow the Stamp, or the planks would cover them. It
  // starts two rows under the leaf's top and parts the two handles, which sit four pixels either
  // side of it.
  if (style == 2 || style == 3) c.Rect(w / 2, top + 2, 1, h - top - 2, Tone(kLeaf[style], 1));  // two leaves
  if (style != 4) {
    IronBand(c, 6, top + 16, w - 12);
    IronBand(c, 6, h - 16, w - 12);
  } else {
    // A small barred window in the door.
    c.Rect(w / 2 - 7, top + 10, 14, 10, Tone(kMatStone, 2));
    for (i32 x = w / 2 - 5; x < w / 2 + 7; x += 4) c.Rect(x, top + 10, 1, 10, Tone(kMatMetal, 9));
  }
  if (style == 2 || style == 3) {
    RingHandle(c, w / 2 - 4, h / 2);
    RingHandle(c, w / 2 + 4, h / 2);
  } else {
    RingHandle(c, w - 12, h / 2);
  }
  // Drawn last, as the leaf reaches down to the bottom row and would hide it.
  c.Rect(6, h - 1, w - 12, 1, Tone(frame, 4));  // threshold
  return c;
}

// A barred cell window with a prisoner's face behind it.
ArtCanvas Prisoner() {
  // Painted from back to front: wall, dark opening, face, then bars. The upright bars start at 7,
  // 13, 19, 25 and 31 and are two wide, so the eyes at 16 and 22 show in the gaps between them.
  ArtCanvas c(40, 36);
  Block(c, 0, 0, 40, 36, kMatStone, 8);
  c.Rect(5, 5, 30, 26, Tone(kMatStone, 1));
  c.ShadedEllipse(20, 19, 8, 10, kMatSkin, 3, 10);
  c.Rect(12, 9, 16, 4, Tone(kMatWood, 3));  // hair
  c.Rect(16, 17, 2, 2, Tone(kMatStone, 1));
  c.Rect(22, 17, 2, 2, Tone(kMatStone, 1));
  c.Rect(17, 24, 6, 1, Tone(kMatSkin, 2));
  for (i32 x = 7; x < 35; x += 6) {
    c.Rect(x, 5, 2, 26, Tone(kMatMetal, 6));
    c.Rect(x, 5, 1, 26, Tone(kMatMetal, 11));
  }
  c.Rect(5, 12, 30, 2, Tone(kMatMetal, 5));
  return c;
}

// A roof's eaves seen from below and in front: tiles or shingles on a
// slope that overhangs the wall's width.
ArtCanvas RoofFront(bool tiles) {
  ArtCanvas c(184, 40);
  const ArtMaterial m = tiles ? kMatRed : kMatWood;
  // Lays a plain slope first; the loop below then paints the single tiles over it row by row.
  c.Polygon({{18, 0}, {166, 0}, {184, 34}, {0, 34}}, Tone(m, 6));
  for (i32 y = 0; y < 34; ++y) {
    const i32 row = y / 6;
    // The left and right margins shrink from 18 at the top row to 9 at row 17 and to nothing at
    // the last, following the slanted sides of the polygon.
    const double inset = 18.0 * (1.0 - y / 34.0);
    for (i32 x = (i32)inset; x < 184 - (i32)inset; ++x) {
      const i32 xx = (x + (row % 2) * 5) % 10, yy = y % 6;
      // Odd rows are shifted by 5, half a tile, so the joints are staggered. The hash takes the
      // tile's number with the same shift, which keeps one tone, 6 to 8, across a tile; leaving
      // the shift out of either place would split tiles in two tones.
      int l = 7 + (int)(ArtHash(tiles ? 50 : 51, (x + (row % 2) * 5) / 10, row) % 3) - 1;
      // The gap under a row is tested first so that it runs unbroken across the joints. Only tiles
      // get the darker right part, columns 7 to 9, that makes them look rounded.
      if (yy == 5) l = 3;
      else if (xx == 0) l -= 2;
      else if (yy == 0) l += 2;
      else if (tiles && xx > 6) l -= 1;
      c.Set(x, y, Tone(m, Clamp15(l)));
    }
  }
  c.Rect(0, 34, 184, 3, Tone(kMatWood, 3));  // the fascia board
  c.Rect(0, 34, 184, 1, Tone(kMatWood, 8));
  for (i32 x = 6; x < 184; x += 14) c.Rect(x, 37, 3, 3, Tone(kMatWood, 4));  // rafter ends
  return c;
}

ArtCanvas RoofSide(bool tiles) {
  // The eave running along a side wall, shrinking toward the far end.
  ArtCanvas flat(120, 40);
  const ArtCanvas front = RoofFront(tiles);
  // The offset of -30 puts columns 30 to 149 of the front on the 120 wide canvas. The slanted ends
  // lie outside that span, in the first and last 18 columns, so the eave has straight ends before
  // it goes into perspective.
  flat.Stamp(front, -30, 0);
  return SideView(flat, 44, 40, 0.62, 30);
}

// A window: frame, mullions and panes lit by day or glowing at night.
ArtCanvas Window(int style, bool night) {
  // Style 2 is narrower and style 1 lower than the rest. Styles 0 and 3 widen the canvas by 20 for
  // two shutters, and x0 then moves the window right by 10. The four extra rows at the bottom are
  // for the sill.
  const i32 w = style == 2 ? 30 : 36, h = style == 1 ? 36 : 44;
  ArtCanvas c(w + (style == 0 || style == 3 ? 20 : 0), h + 4);
  const i32 x0 = (style == 0 || style == 3) ? 10 : 0;
  Block(c, x0, 0, w, h, kMatWood, 6);
  for (i32 y = 3; y < h - 3; ++y)
    for (i32 x = x0 + 3; x < x0 + w - 3; ++x) {
      // By day the glass darkens downward: with h 44 it goes from 12 at row 3 to 9 at row 40. By
      // night it is 11, with a diagonal of 12 every ninth pixel.
      int l = night ? 11 + ((x + y) % 9 == 0) : 12 - (y - 3) * 4 / h;
      // The gleam is a slanting stripe two wide in every 13. It lifts the tone to 14 at most, so
      // no clamping is needed.
      if (!night && (x - x0 + (h - y)) % 13 < 2) l += 2;  // a gleam on the glass
      c.Set(x, y, night ? Tone(kMatFire, l) : Tone(kMatSky, l));
    }
  c.Rect(x0 + w / 2 - 1, 3, 2, h - 6, Tone(kMatWood, 4));
  c.Rect(x0 + 3, h / 2 - 1, w - 6, 2, Tone(kMatWood, 4));
  // Has to come after the panes and mullions, because it clears whatever they put in the corners,
  // and before the sill.
  if (style == 2) ArchTop(c, x0, 0, w, w / 2);
  if (style == 0 || style == 3) {
    // Open shutters either side.
    const ArtMaterial sm = style == 0 ? kMatMoss : kMatRed;
    // Each shutter is two planks wide. The seeds come to 60 and 62 for style 0 and 63 and 65 for
    // style 3, so no two shutters share one.
    Planks(c, 0, 0, 10, h, sm, 7, 5, 60 + style);
    Planks(c, x0 + w, 0, 10, h, sm, 7, 5, 62 + style);
  }
  // The sill.
  Block(c, x0 - 2 < 0 ? 0 : x0 - 2, h, (x0 ? w + 4 : w), 4, kMatSand, 10);
  if (style == 1) {
    // The leaves reach over the sill's top edge and so follow it. The three blossoms are placed by
    // hand for the 36 pixel width of this style.
    for (i32 x = x0 + 2; x < x0 + w - 2; x += 5) c.Ellipse(x + 2, h - 1, 2.5, 2, Tone(kMatLeaf, 8));  // flower box
    c.Ellipse(x0 + 8, h - 3, 1.5, 1.5, Tone(kMatRed, 11));
    c.Ellipse(x0 + 20, h - 3, 1.5, 1.5, Tone(kMatGold, 13));
    c.Ellipse(x0 + 28, h - 3, 1.5, 1.5, Tone(kMatRed, 12));
  }
  return c;
}

// The writing is made of dark dashes on every fourth row. Hashing x / 3 makes three neighbouring
// pixels appear or vanish together, so gaps look like spaces between words. The nail and the seal
// come last, to lie on top.
ArtCanvas Parchment() {
  ArtCanvas c(30, 38);
  c.Rect(2, 2, 26, 34, Tone(kMatSand, 13));
  c.Rect(2, 2, 26, 1, Tone(kMatSand, 15));
  c.Rect(27, 2, 1, 34, Tone(kMatSand, 9));
  c.Rect(2, 35, 26, 1, Tone(kMatSand, 9));
  c.Polygon({{20, 36}, {28, 28}, {28, 36}}, Tone(kMatSand, 10));  // a curled corner
  for (i32 y = 8; y < 30; y += 4)
    for (i32 x = 6; x < 24; ++x)
      if (ArtHash(70, x / 3, y) % 4) c.Set(x, y, Tone(kMatWood, 3));
  c.Ellipse(15, 4, 2, 2, Tone(kMatMetal, 8));  // the nail
  c.Ellipse(22, 31, 3, 3, Tone(kMatRed, 8));   // a seal
  return c;
}

// A carved stone panel with a figure in relief.
ArtCanvas Relief(int figure) {
  ArtCanvas c(44, 48);
  // The panel is sunk into its block by tone alone: the field is darker than the rim, and its top
  // and left edges are darker still, as if shaded by the rim. Figures are then laid on in lighter
  // tones with dark details.
  Block(c, 0, 0, 44, 48, kMatStone, 10);
  c.Rect(3, 3, 38, 42, Tone(kMatStone, 7));
  c.Rect(3, 3, 38, 1, Tone(kMatStone, 4));
  c.Rect(3, 3, 1, 42, Tone(kMatStone, 4));
  const ArtMaterial m = kMatStone;
  switch (figure) {
    case 0:  // a face
      c.ShadedEllipse(22, 22, 12, 14, m, 6, 13);
      c.Rect(15, 18, 5, 3, Tone(m, 3));
      c.Rect(24, 18, 5, 3, Tone(m, 3));
      c.Polygon({{22, 21}, {25, 28}, {19, 28}}, Tone(m, 12));
      c.Rect(17, 31, 10, 2, Tone(m, 3));
      break;
    case 1:  // a sword crossed over a shield
      c.ShadedEllipse(22, 24, 11, 13, m, 6, 12);
      c.ThickLine(10, 38, 34, 8, 1.5, Tone(m, 14));
      c.ThickLine(12, 30, 18, 36, 1.5, Tone(m, 4));
      break;
    case 2:  // a coiled serpent
      for (int k = 0; k < 40; ++k) {
        // The coil is a spiral of 40 short strokes, each ending at the angle and radius where the
        // next begins, so the body has no breaks. It makes about two turns while the radius grows
        // from 4 to 19; each third stroke is one tone lighter. Changing the 0.33 or 0.38 here
        // means changing it in the stroke's end point too.
        const double a = k * 0.33, r = 4 + k * 0.38;
        c.ThickLine(22 + r * std::cos(a), 24 + r * std::sin(a), 22 + (r + 0.38) * std::cos(a + 0.33),
                    24 + (r + 0.38) * std::sin(a + 0.33), 1.8, Tone(m, 11 + (k % 3 == 0)));
      }
      c.Ellipse(38, 26, 3, 2, Tone(m, 13));
      break;
    // Taken for 3 and any other number. The jaw overlaps the lower part of the round skull, so the
    // eyes, nose and teeth are drawn after both.
    default:  // a skull
      c.ShadedEllipse(22, 20, 11, 11, m, 7, 14);
      c.Rect(16, 26, 12, 8, Tone(m, 10));
      c.Ellipse(18, 20, 3, 3, Tone(m, 2));
      c.Ellipse(26, 20, 3, 3, Tone(m, 2));
      c.Polygon({{22, 23}, {24, 27}, {20, 27}}, Tone(m, 3));
      for (i32 x = 17; x < 28; x += 3) c.Rect(x, 30, 1, 4, Tone(m, 4));
      break;
  }
  return c;
}

ArtCanvas Tapestry() {
  ArtCanvas c(40, 64);
  c.Rect(0, 0, 40, 3, Tone(kMatWood, 6));
  c.Rect(0, 0, 40, 1, Tone(kMatWood, 10));
  for (i32 y = 3; y < 60; ++y)
    for (i32 x = 2; x < 38; ++x) {
      // Each sixth column is one tone darker, giving the cloth a faint vertical weave.
      int l = 7 + (x % 6 == 0 ? -1 : 0);
      c.Set(x, y, Tone(kMatRed, l));
    }
  for (i32 y = 3; y < 60; ++y) {
    c.Set(4, y, Tone(kMatGold, 10));
    c.Set(35, y, Tone(kMatGold, 10));
  }
  // Three shapes about the same centre, (20, 30), go on from largest to smallest; the purple one
  // leaves a gold border showing.
  c.Polygon({{20, 12}, {30, 30}, {20, 48}, {10, 30}}, Tone(kMatGold, 11));  // a golden lozenge
  c.Polygon({{20, 18}, {26, 30}, {20, 42}, {14, 30}}, Tone(kMatPurple, 6));
  c.ShadedEllipse(20, 30, 3, 3, kMatGold, 8, 15);
  for (i32 x = 2; x < 38; x += 3) c.Rect(x, 60, 2, 4, Tone(kMatGold, 9));  // fringe
  return c;
}

ArtCanvas Drain() {
  ArtCanvas c(36, 20);
  Block(c, 0, 0, 36, 20, kMatStone, 9);
  // The centre lies at the bottom edge, so only the upper half falls on the canvas and makes an
  // arched opening from row 5 down.
  c.Ellipse(18, 20, 14, 15, Tone(kMatStone, 1));
  for (i32 x = 7; x < 30; x += 4) c.Rect(x, 6, 2, 14, Tone(kMatMetal, 7));
  c.Rect(4, 12, 28, 2, Tone(kMatMetal, 6));
  c.Rect(14, 17, 8, 3, Tone(kMatWater, 9));  // a trickle
  return c;
}

ArtCanvas Painting() {
  ArtCanvas c(40, 32);
  // Light top and left edges against dark right and bottom ones make the frame stand out. The dark
  // edges are drawn later and so take the corners they share with the light ones.
  c.Rect(0, 0, 40, 32, Tone(kMatGold, 8));
  c.Rect(0, 0, 40, 1, Tone(kMatGold, 13));
  c.Rect(0, 0, 1, 32, Tone(kMatGold, 12));
  c.Rect(39, 0, 1, 32, Tone(kMatGold, 4));
  c.Rect(0, 31, 40, 1, Tone(kMatGold, 4));
  for (i32 y = 3; y < 29; ++y)
    for (i32 x = 3; x < 37; ++x) c.Set(x, y, Tone(kMatSky, 12 - y / 6));
  c.Polygon({{3, 22}, {14, 10}, {24, 20}, {30, 14}, {37, 21}, {37, 29}, {3, 29}}, Tone(kMatLeaf, 6));
  c.Polygon({{14, 10}, {17, 13}, {11, 13}}, Tone(kMatSky, 15));
  c.ShadedEllipse(30, 8, 3, 3, kMatGold, 11, 15);
  return c;
}

// A web stretched across a corner, strands radiating from one point.
ArtCanvas Web() {
  ArtCanvas c(60, 40);
  const double cx = 30, cy = 18;
  const Rgb strand = Tone(kMatGrey, 13);
  for (int k = 0; k < 10; ++k) {
    // 0.6283 is a tenth of a full turn in radians, so ten strands go right round.
    const double a = k * 0.6283;
    c.Line((i32)cx, (i32)cy, (i32)(cx + 34 * std::cos(a)), (i32)(cy + 24 * std::sin(a)), strand);
  }
  for (int ring = 1; ring <= 4; ++ring) {
    for (int k = 0; k < 10; ++k) {
      const double a0 = k * 0.6283, a1 = (k + 1) * 0.6283, r = ring * 6.5;
      // Rings are straight threads from one strand to the next at radius 6.5, 13, 19.5 and 26.
      // Their height is squeezed by 0.7, nearly the 24 to 34 of the strands, which keeps the
      // corners on the strands; change one ratio and the other has to follow.
      c.Line((i32)(cx + r * std::cos(a0)), (i32)(cy + r * 0.7 * std::sin(a0)), (i32)(cx + r * std::cos(a1)),
             (i32)(cy + r * 0.7 * std::sin(a1)), Tone(kMatGrey, 11));
    }
  }
  return c;
}

// What is left of a torn web at its right edge: a few strands still tied
// to the edge, hanging loose and broken off short. The view shows it at
// both edges, once mirrored.
ArtCanvas WebShred() {
  ArtCanvas c(18, 40);
  const Rgb strand = Tone(kMatGrey, 13);
  const Rgb ring = Tone(kMatGrey, 11);
  const i32 ends[][2] = {{2, 6}, {4, 20}, {7, 33}, {11, 39}};
  // The strands fan out from a single knot at (17, 4) on the right edge. The loop after them adds
  // short cross threads ever farther from the knot, from (14, 7) to (15, 11) for the first and (8,
  // 13) to (11, 25) for the third.
  for (const auto& end : ends) c.Line(17, 4, end[0], end[1], strand);
  c.Line(17, 22, 6, 36, strand);
  for (i32 k = 1; k <= 3; ++k) c.Line(17 - k * 3, 4 + k * 3, 17 - k * 2, 4 + k * 7, ring);
  c.Line(8, 14, 12, 26, ring);
  return c;
}

// A crack in a wall: a dark jagged split with chipped stone round it.
ArtCanvas Crack(bool wide) {
  ArtCanvas c(wide ? 48 : 30, 70);
  double x = c.Width() / 2.0;
  for (i32 y = 0; y < 70; y += 5) {
    // The split wanders up to 6 steps either side of the middle, scaled to 8.4 pixels when wide
    // and 4.8 when narrow. The cast to i32 comes before the subtraction because the hash is
    // unsigned, and a remainder below 6 would otherwise wrap to a huge number.
    const double nx = c.Width() / 2.0 + ((i32)(ArtHash(wide ? 80 : 81, y) % 13) - 6) * (wide ? 1.4 : 0.8);
    // A wide crack swells in the middle: 1 at the top, 5 at row 35 and about 1.9 for the last
    // stroke.
    const double r = wide ? 1.0 + 4.0 * std::sin(3.14159 * y / 70.0) : 1.0;
    // The chipped edge is the same stroke made thicker, so it must be drawn before the dark one
    // that covers its middle.
    c.ThickLine(x, y, nx, y + 5, r + 1.2, Tone(kMatStone, 7));
    c.ThickLine(x, y, nx, y + 5, r, Tone(kMatStone, 0));
    // Starting the next stroke where this one ended keeps the crack in one piece.
    x = nx;
  }
  if (wide) c.Ellipse(c.Width() / 2.0, 40, 6, 9, Tone(kMatStone, 0));
  return c;
}

ArtCanvas WallTrap() {
  ArtCanvas c(44, 24);
  Block(c, 0, 0, 44, 24, kMatStone, 8);
  for (i32 k = 0; k < 4; ++k) {
    c.Ellipse(7 + k * 10, 12, 3, 3, Tone(kMatStone, 0));
    // Writing 7.0 and 10.0 makes these sums doubles; an integer expression in k would be a
    // narrowing conversion inside the braces and would not compile.
    c.Polygon({{7.0 + k * 10, 10}, {10.0 + k * 10, 12}, {7.0 + k * 10, 14}}, Tone(kMatMetal, 10));  // dart tips
  }
  return c;
}

// A hole in the wall leading out, daylight beyond.
ArtCanvas ExitHole() {
  ArtCanvas c(50, 60);
  // Each ellipse covers the middle of the one before. The two of daylight also move right and
  // down, so the left rim is wider than the right: the first daylight begins at 12 on the left but
  // ends at 42 of 50. That makes the wall look thick.
  c.Ellipse(25, 32, 25, 28, Tone(kMatStone, 6));
  c.Ellipse(25, 32, 20, 24, Tone(kMatStone, 2));
  c.Ellipse(27, 34, 15, 19, Tone(kMatSky, 11));
  c.Ellipse(29, 36, 10, 13, Tone(kMatSky, 14));
  c.Polygon({{12, 52}, {40, 52}, {44, 60}, {6, 60}}, Tone(kMatStone, 8));
  return c;
}

// Shelves on a wall, with books, bottles or jars.
ArtCanvas Shelf(int style) {
  ArtCanvas c(52, 70);
  Block(c, 0, 0, 52, 70, kMatWood, 5);
  c.Rect(3, 3, 46, 64, Tone(kMatWood, 2));
  for (i32 s = 0; s < 3; ++s) {
    // Boards come at rows 22, 44 and 66, and goods stand with their foot two rows above that. The
    // tallest book, 17, therefore reaches row 3 on the top shelf, just inside the back panel.
    const i32 y = 22 + s * 22;
    c.Rect(1, y - 2, 50, 3, Tone(kMatWood, 8));
    c.Rect(1, y - 2, 50, 1, Tone(kMatWood, 11));
    // The loop has no step of its own: each kind of goods moves x on by its width, and a new kind
    // must do so too or the loop never ends.
    for (i32 x = 5; x < 46;) {
      // One hash of style, shelf and position settles size, material and gap together, so a shelf
      // looks random but comes out the same each time.
      const u32 h = ArtHash(90 + style, s, x);
      if (style == 0) {  // books
        const i32 bw = 3 + (i32)(h % 3), bh = 12 + (i32)(h % 6);
        static const ArtMaterial kBooks[4] = {kMatRed, kMatLeather, kMatMoss, kMatWater};
        const ArtMaterial bm = kBooks[h % 4];
        c.Rect(x, y - 2 - bh, bw, bh, Tone(bm, 7));
        c.Rect(x, y - 2 - bh, 1, bh, Tone(bm, 10));
        c.Rect(x, y - bh + 2, bw, 1, Tone(kMatGold, 11));
        x += bw + (h % 5 == 0 ? 3 : 0);
      } else if (style == 1) {  // bottles
        static const ArtMaterial kGlass[3] = {kMatLeaf, kMatWater, kMatPurple};
        const ArtMaterial bm = kGlass[h % 3];
        c.ShadedColumn(x, y - 12, 5, 10, bm, 4, 12);
        c.Rect(x + 1, y - 16, 3, 4, Tone(bm, 6));
        c.Rect(x + 1, y - 17, 3, 1, Tone(kMatWood, 6));
        x += 8;
      } else {  // jars and boxes
        if (h % 2) {
          c.ShadedEllipse(x + 5, y - 8, 5, 6, kMatSand, 5, 12);
          c.Rect(x + 2, y - 15, 6, 2, Tone(kMatSand, 7));
        } else {
          Block(c, x, y - 12, 10, 10, kMatWood, 8);
        }
        x += 13;
      }
    }
  }
  return c;
}

// A lever on an iron plate: the handle up (off) or down (on).
ArtCanvas Lever(bool on, bool small) {
  const i32 w = small ? 12 : 20, h = small ? 20 : 40;
  ArtCanvas c(w, h);
  const i32 pw = small ? 8 : 12, ph = small ? 10 : 16;
  const i32 px = (w - pw) / 2, py = (h - ph) / 2;
  Block(c, px, py, pw, ph, kMatMetal, 6);
  c.Set(px + 1, py + 1, Tone(kMatMetal, 12));
  c.Set(px + pw - 2, py + ph - 2, Tone(kMatMetal, 12));
  const double cx = w / 2.0, cy = h / 2.0;
  const double len = small ? 8 : 17;
  // The handle leans a little to the right when on and to the left when off. For the large lever
  // switched on, the tip is at 11.5, 37.
  const double ex = cx + (on ? 0.3 : -0.3) * len * 0.3, ey = on ? cy + len : cy - len;
  c.ThickLine(cx, cy, ex, ey + (on ? -2 : 2), small ? 0.9 : 1.4, Tone(kMatWood, 7));
  // Pulling the knob back by two rows keeps it on the canvas: the large one centres on row 35 with
  // radius 3, below which two rows remain.
  c.ShadedEllipse(ex, ey + (on ? -2 : 2), small ? 2 : 3, small ? 2 : 3, kMatRed, 5, 12);  // the knob
  // The pivot goes on last to hide the inner end of the handle.
  c.ShadedEllipse(cx, cy, small ? 1.5 : 2.5, small ? 1.5 : 2.5, kMatMetal, 4, 12);
  return c;
}

ArtCanvas Keyhole() {
  ArtCanvas c(12, 20);
  c.ShadedEllipse(6, 10, 6, 10, kMatGold, 5, 13);
  c.Ellipse(6, 8, 2, 2, Tone(kMatStone, 0));
  c.Polygon({{5, 9}, {7, 9}, {8, 14}, {4, 14}}, Tone(kMatStone, 0));
  return c;
}

ArtCanvas ButtonPlate() {
  ArtCanvas c(20, 20);
  Block(c, 0, 0, 20, 20, kMatStone, 10);
  c.EllipseRing(10, 10, 6, 6, Tone(kMatStone, 4));
  return c;
}

ArtCanvas ButtonKnob() {
  // Small enough to sit inside the ring of radius 6 on the plate, which is a separate picture.
  ArtCanvas c(8, 8);
  c.ShadedEllipse(4, 4, 4, 4, kMatRed, 4, 13);
  return c;
}

// A candle in a wall bracket, and its flames.
ArtCanvas WallCandle() {
  // The seven or eight rows above the wick stay empty, as the flame is a picture of its own, made
  // by Flame.
  ArtCanvas c(14, 30);
  c.ShadedColumn(4, 10, 6, 12, kMatSand, 9, 15);
  c.Rect(6, 8, 1, 2, Tone(kMatStone, 2));  // wick
  c.Ellipse(7, 23, 7, 2, Tone(kMatGold, 8));
  c.Rect(6, 24, 2, 6, Tone(kMatGold, 6));
  c.Rect(0, 28, 14, 2, Tone(kMatGold, 5));
  return c;
}

ArtCanvas HangingCandle() {
  ArtCanvas c(20, 30);
  c.Rect(9, 0, 2, 12, Tone(kMatMetal, 5));  // chain
  for (i32 y = 1; y < 12; y += 3) c.Set(9, y, Tone(kMatMetal, 10));
  c.Polygon({{2, 18}, {18, 18}, {14, 24}, {6, 24}}, Tone(kMatMetal, 6));
  c.Rect(2, 18, 16, 1, Tone(kMatMetal, 11));
  c.ShadedColumn(6, 24, 8, 6, kMatSand, 9, 15);
  c.ThickLine(10, 12, 3, 18, 0.7, Tone(kMatMetal, 5));
  c.ThickLine(10, 12, 17, 18, 0.7, Tone(kMatMetal, 5));
  return c;
}

ArtCanvas Flame(int frame, i32 w, i32 h) {
  ArtCanvas c(w, h);
  // Odd frames lean right and even ones left, and frame 2 alone reaches the top row. Frames 1 and
  // 3 are therefore alike, and 0 and 2 differ only in height. All else scales with w and h.
  const double sway = frame % 2 ? 0.8 : -0.6;
  const double top = frame == 2 ? 0 : 1.5;
  c.Polygon({{w / 2.0 + sway, top}, {w - 1.0, h * 0.65}, {w / 2.0, h - 0.5}, {1.0, h * 0.65}}, Tone(kMatFire, 8));
  c.Ellipse(w / 2.0, h * 0.68, w * 0.26, h * 0.22, Tone(kMatFire, 12));
  c.Ellipse(w / 2.0, h * 0.72, w * 0.12, h * 0.12, Tone(kMatFire, 15));
  return c;
}

// A shop sign hanging from a bracket.
ArtCanvas Sign(int trade) {
  ArtCanvas c(44, 40);
  c.Rect(0, 2, 44, 3, Tone(kMatMetal, 4));  // bracket
  c.Rect(0, 2, 44, 1, Tone(kMatMetal, 9));
  c.ThickLine(1, 14, 12, 4, 1, Tone(kMatMetal, 5));
  c.Rect(8, 5, 1, 7, Tone(kMatMetal, 7));
  c.Rect(35, 5, 1, 7, Tone(kMatMetal, 7));
  Block(c, 4, 12, 36, 26, kMatWood, 8);
  c.Rect(6, 14, 32, 22, Tone(kMatWood, 6));
  switch (trade) {
    case 0:  // blacksmith: an anvil
      c.Polygon({{10, 20}, {34, 20}, {30, 25}, {14, 25}}, Tone(kMatMetal, 9));
      c.Polygon({{10, 20}, {6, 21}, {10, 23}}, Tone(kMatMetal, 8));
      c.Rect(17, 25, 10, 5, Tone(kMatMetal, 5));
      c.Rect(14, 30, 16, 3, Tone(kMatMetal, 7));
      c.Rect(10, 20, 24, 1, Tone(kMatMetal, 13));
      break;
    case 1:  // inn: a foaming mug
      c.ShadedColumn(14, 19, 12, 14, kMatGold, 6, 13);
      c.Ellipse(20, 19, 7, 3, Tone(kMatSand, 15));
      c.EllipseRing(28, 26, 3, 4, Tone(kMatGold, 9));
      break;
    case 2:  // armourer: a shield
      c.Polygon({{13, 17}, {31, 17}, {31, 26}, {22, 34}, {13, 26}}, Tone(kMatMetal, 9));
      c.Polygon({{15, 19}, {29, 19}, {29, 25}, {22, 31}, {15, 25}}, Tone(kMatWater, 8));
      c.Rect(21, 19, 2, 11, Tone(kMatGold, 12));
      c.Rect(16, 23, 12, 2, Tone(kMatGold, 12));
      break;
    default:  // magic: a star over a potion
      c.ShadedEllipse(22, 29, 6, 5, kMatPurple, 5, 13);
      c.Rect(20, 21, 4, 4, Tone(kMatPurple, 8));
      for (int k = 0; k < 5; ++k) {
        // The first ray points straight up, as y grows downward, and the others follow at a fifth
        // of a turn each.
        const double a = -1.5708 + k * 1.2566;
        c.ThickLine(31, 20, 31 + 5 * std::cos(a), 20 + 5 * std::sin(a), 0.8, Tone(kMatGold, 14));
      }
      break;
  }
  return c;
}

// A skeleton hanging in chains from the top of a wall.
ArtCanvas ChainedBody() {
  ArtCanvas c(44, 60);
  const Rgb bone = Tone(kMatSand, 13), shade = Tone(kMatSand, 9);
  for (i32 y = 0; y < 14; y += 3) {
    // The links step one pixel inward for every three rows, on both sides, to meet the shackles at
    // row 14.
    c.Rect(4 + y / 3, y, 2, 2, Tone(kMatMetal, 8));
    c.Rect(38 - y / 3, y, 2, 2, Tone(kMatMetal, 8));
  }
  c.Rect(6, 14, 5, 3, Tone(kMatMetal, 5));  // shackles
  c.Rect(33, 14, 5, 3, Tone(kMatMetal, 5));
  c.ThickLine(9, 17, 17, 26, 1.2, bone);
  c.ThickLine(35, 17, 27, 26, 1.2, bone);
  c.ShadedEllipse(22, 20, 6, 7, kMatSand, 8, 15);
  c.Ellipse(19.5, 20, 1.8, 2, Tone(kMatStone, 1));
  c.Ellipse(24.5, 20, 1.8, 2, Tone(kMatStone, 1));
  c.Rect(20, 25, 4, 1, Tone(kMatStone, 2));
  c.Rect(21, 27, 2, 18, shade);  // spine
  for (i32 y = 29; y < 41; y += 3) c.Rect(15, y, 14, 1, bone);  // ribs
  c.Polygon({{15, 44}, {29, 44}, {27, 48}, {17, 48}}, bone);  // pelvis
  c.ThickLine(18, 48, 15, 59, 1.2, bone);
  c.ThickLine(26, 48, 29, 59, 1.2, bone);
  // The outline needs the finished skeleton, and the crop needs the outline, so this order
  // matters. The picture returned may be smaller than 44 by 60.
  c.Outline(Ink());
  return c.Cropped();
}

// The front picture of a wall-mounted kind by its image id.
ArtCanvas Front(u16 base) {
  // Each id listed in kThree in DrawMountedFamily needs a case here; without one its three
  // pictures would all be made from an empty canvas.
  switch (base) {
    case 7100: return HouseDoor(0);
    case 7110: return HouseDoor(1);
    case 7120: return HouseDoor(2);
    case 7090: return HouseDoor(3);
    case 7603: return HouseDoor(4);
    case 7130: return RoofFront(true);
    case 7730: return RoofFront(false);
    case 7170: return Window(0, false);
    case 7173: return Window(0, true);
    case 7180: return Window(1, false);
    case 7190: return Window(2, false);
    case 7193: return Window(2, true);
    case 7200: return Window(3, false);
    case 7230: return Parchment();
    case 7240: return Relief(0);
    case 7243: return Relief(1);
    case 7246: return Relief(2);
    case 7249: return Relief(3);
    case 7670: return Tapestry();
    case 7680: return Drain();
    case 7690: return Painting();
    case 7340: return Crack(false);
    case 7350: return Crack(true);
    case 7600: return WallTrap();
    case 7590: return ExitHole();
    case 7780: return Shelf(0);
    case 7800: return Shelf(1);
    case 7810: return Shelf(2);
    default: return ArtCanvas();
  }
}

ArtCanvas SideOf(const ArtCanvas& front) {
  // The side picture keeps the full height and two fifths of the width, at least 6: a door 46 wide
  // is squeezed to 18. Cropping can then trim the result further.
  const i32 w = std::max<i32>(6, (i32)std::lround(front.Width() * 0.4));
  return SideView(front, w, front.Height(), 0.72, front.Height() * 0.15).Cropped();
}

ArtCanvas FarSideOf(const ArtCanvas& front) {
  // A door of 46 by 80 becomes 8 by 32 here. The lower limits of 3 and 5 keep small things from
  // vanishing.
  const i32 w = std::max<i32>(3, (i32)std::lround(front.Width() * 0.18));
  const i32 h = std::max<i32>(5, (i32)std::lround(front.Height() * 0.4));
  return SideView(front, w, h, 0.8, h * 0.15).Cropped();
}

}  // namespace

// Turns an image id into its picture, first through the table of threes and then through the
// single cases. Ids that neither knows give an empty canvas.
ArtCanvas DrawMountedFamily(u16 id) {
  // Kinds with a front, a side and a far-side picture (and, for some
  // windows, the same three at night).
  static const u16 kThree[] = {7100, 7110, 7120, 7090, 7603, 7170, 7173, 7180, 7190, 7193, 7200, 7230,
                               7240, 7243, 7246, 7249, 7670, 7680, 7690, 7340, 7350, 7600, 7590, 7780,
                               7800, 7810};
  for (u16 base : kThree) {
    // Each base covers itself and the next two ids, so bases must be at least three apart. Id
    // 7174, for example, falls to 7173, the night window, and as base + 1 gives its side picture.
    if (id < base || id > base + 2) continue;
    const ArtCanvas front = Front(base);
    if (id == base) return front;
    return id == base + 1 ? SideOf(front) : FarSideOf(front);
  }
  switch (id) {
    case 7130:
    case 7730: return RoofFront(id == 7130);
    case 7131:
    case 7731: return RoofSide(id == 7131);
    case 7132:
    case 7732: {
      // The far roof is made from the side picture, not from the front, because the side shows the
      // eave running along the wall.
      const ArtCanvas side = RoofSide(id == 7132);
      return SideView(side, 12, 16, 0.85, 12).Cropped();
    }
    case 7220: return Prisoner();
    case 7221: return ChainedBody();
    case 7570: return SideView(Web(), 24, 40, 0.6, 6).Cropped();
    case 7571: return Web();
    case 7572: return WebShred();
    // In both lever groups an even id is off and an odd one on, with front, side and far side
    // following in pairs.
    case 7840: return Lever(false, false);
    case 7841: return Lever(true, false);
    case 7842: return SideOf(Lever(false, false));
    case 7843: return SideOf(Lever(true, false));
    case 7844: return FarSideOf(Lever(false, false));
    case 7845: return FarSideOf(Lever(true, false));
    case 7300: return Lever(false, true);
    case 7301: return Lever(true, true);
    case 7302: return SideView(Lever(false, true), 6, 20, 0.72, 3).Cropped();
    case 7303: return SideView(Lever(true, true), 6, 20, 0.72, 3).Cropped();
    // The small fittings state their sizes outright. Their far pictures are squeezed to 10 rows,
    // where FarSideOf would turn a height of 20 into 8.
    case 7304: return SideView(Lever(false, true), 3, 10, 0.8, 2).Cropped();
    case 7305: return SideView(Lever(true, true), 3, 10, 0.8, 2).Cropped();
    case 7310: return Keyhole();
    case 7311: return SideView(Keyhole(), 5, 20, 0.72, 3).Cropped();
    case 7312: return SideView(Keyhole(), 3, 10, 0.8, 2).Cropped();
    case 7830: return ButtonPlate();
    case 7831: return ButtonKnob();
    case 7832: return SideView(ButtonPlate(), 8, 20, 0.72, 3).Cropped();
    case 7833: return SideView(ButtonKnob(), 4, 8, 0.72, 1).Cropped();
    case 7834: return SideView(ButtonPlate(), 4, 10, 0.8, 2).Cropped();
    case 7490: return WallCandle();
    case 7491:
    case 7492:
    // The id's distance from the first flame is the frame: 0 to 2 here, 0 to 3 for the hanging
    // candle.
    case 7493: return Flame(id - 7491, 8, 12);
    case 7580: return HangingCandle();
    case 7581:
    case 7582:
    case 7583:
    case 7584: return Flame(id - 7581, 8, 12);
    case 7256: return Sign(0);
    case 7257: return Sign(1);
    // The ids do not follow the trade numbers here: 7259 is the shield and 7258 the potion.
    case 7259: return Sign(2);
    case 7258: return Sign(3);
    default: return ArtCanvas();
  }
}
