// Things that stand or lie on the floor of a cell, drawn at their depth-1
// size (they stand in the middle of a cell, so they are drawn for a face
// about 110 pixels wide). Each picture is cropped to what is painted; the
// view stands it on the floor by its bottom row.

#include <algorithm>
#include <cmath>

#include "platform/RecordIds.h"
#include "tools/MapObjectArtParts.h"

namespace {

// The outline comes before the crop, so that the crop counts it as part of the picture. Pictures
// that return their canvas without this call have no outline, and those that skip Cropped as well
// keep their full size.
ArtCanvas Finish(ArtCanvas& c) {
  c.Outline(Ink());
  return c.Cropped();
}

// A leafy crown: overlapping shaded clumps, lit from the upper left.
void Crown(ArtCanvas& c, double cx, double cy, double rx, double ry, ArtMaterial m, u32 seed, int clumps) {
  // The plain ellipse underneath closes any gaps the scattered clumps leave.
  c.ShadedEllipse(cx, cy, rx, ry, m, 2, 7);
  for (int k = 0; k < clumps; ++k) {
    // The angle runs over 0..6.27, nearly a full turn, and r over 0..0.69 of the radius. Seed,
    // seed + 1 and seed + 2 keep angle, distance and size from moving together.
    const double a = (ArtHash(seed, k) % 628) / 100.0, r = (ArtHash(seed + 1, k) % 70) / 100.0;
    const double x = cx + std::cos(a) * rx * r, y = cy + std::sin(a) * ry * r;
    // A clump measures 0.22 to 0.41 of the crown, so with its centre at up to 0.69 it can reach
    // 1.10, a tenth past the crown's edge. Canvases need that margin.
    const double s = 0.22 + (ArtHash(seed + 2, k) % 20) / 100.0;
    // Clumps above the centre are shaded 5..12 and the others 3..10, which makes the top look lit.
    const int lift = y < cy ? 3 : 1;
    c.ShadedEllipse(x, y, rx * s, ry * s, m, 3 + lift - 1, 9 + lift);
  }
}

// Each row is its own column one pixel high, which is how a straight shading helper gives a
// tapering trunk. The oak, 9 to 14 wide over rows 45 to 98, is 11.45 wide at row 71 and rounds to
// 11.
void Trunk(ArtCanvas& c, double x, double top, double bottom, double wTop, double wBottom, ArtMaterial m) {
  for (i32 y = (i32)top; y < (i32)bottom; ++y) {
    const double t = (y - top) / (bottom - top), w = wTop + (wBottom - wTop) * t;
    c.ShadedColumn((i32)std::lround(x - w / 2), y, (i32)std::lround(w), 1, m, 3, 9);
  }
  // Bark lines.
  for (i32 y = (i32)top + 3; y < (i32)bottom; y += 5) c.Set((i32)x - 1 + (y / 5) % 3, y, Tone(m, 2));
}

// In each style with a crown the trunk is painted first, so that the leaves cover its upper end.
// The style also picks the crown's seed, which gives each tree its own clumps.
ArtCanvas Tree(int style) {
  ArtCanvas c(90, 100);
  switch (style) {
    case 0:  // a round oak
      Trunk(c, 45, 45, 98, 9, 14, kMatWood);
      c.ThickLine(45, 60, 30, 44, 2, Tone(kMatWood, 5));
      Crown(c, 45, 36, 36, 32, kMatLeaf, 100, 14);
      break;
    case 1:  // a tall birch, pale bark
      Trunk(c, 45, 30, 98, 6, 8, kMatGrey);
      for (i32 y = 34; y < 98; y += 7) c.Rect(42 + (y % 3), y, 4, 1, Tone(kMatStone, 1));
      Crown(c, 45, 30, 26, 30, kMatMoss, 110, 12);
      break;
    case 2:  // a bare dead tree
      Trunk(c, 45, 30, 98, 6, 12, kMatWood);
      c.ThickLine(45, 50, 22, 24, 2.2, Tone(kMatWood, 5));
      c.ThickLine(45, 44, 68, 18, 2.0, Tone(kMatWood, 6));
      c.ThickLine(30, 34, 22, 10, 1.2, Tone(kMatWood, 5));
      c.ThickLine(60, 28, 74, 22, 1.2, Tone(kMatWood, 6));
      c.ThickLine(45, 32, 48, 6, 1.5, Tone(kMatWood, 6));
      break;
    case 3:  // a wide autumn tree
      Trunk(c, 45, 50, 98, 10, 16, kMatWood);
      Crown(c, 45, 38, 42, 30, kMatGold, 130, 14);
      break;
    case 4:  // an apple-green young tree
      Trunk(c, 45, 50, 98, 6, 9, kMatLeather);
      Crown(c, 45, 38, 30, 30, kMatLeaf, 140, 10);
      // The apples' centres fall in x 28..63 and y 24..53, inside the crown's ellipse: the far
      // corner gives (18/30)² + (15/30)² = 0.61, below 1.
      for (int k = 0; k < 8; ++k)
        c.ShadedEllipse(28 + ArtHash(141, k) % 36, 24 + ArtHash(142, k) % 30, 2, 2, kMatRed, 7, 12);
      break;
    default:  // 5: an old gnarled tree with a hollow, passable
      Trunk(c, 45, 40, 98, 18, 26, kMatWood);
      // Painted over the trunk, which is about 24 wide at this height, so bark is left on both
      // sides of the 12 pixel hollow.
      c.Ellipse(45, 84, 6, 10, Tone(kMatWood, 0));
      Crown(c, 45, 30, 40, 28, kMatLeaf, 150, 16);
      break;
  }
  return Finish(c);
}

ArtCanvas Pine(bool snow) {
  ArtCanvas c(70, 100);
  Trunk(c, 35, 80, 99, 5, 7, kMatWood);
  for (int tier = 0; tier < 5; ++tier) {
    // Five tiers, each 15 lower and 6 wider to a side than the last. The lowest starts at row 64
    // and reaches 34 from the middle, x 1..69, which just fits the canvas of 70.
    const double top = 4 + tier * 15, half = 10 + tier * 6;
    // Tiers go from top to bottom, so each tip covers the hem of the tier above: the first hem is
    // at row 26 and the second tip at row 19.
    c.Polygon({{35, top}, {35 + half, top + 22}, {35 - half, top + 22}}, Tone(kMatLeaf, 4));
    c.Polygon({{35, top}, {35 - half * 0.9, top + 20}, {33, top + 20}}, Tone(kMatLeaf, 6));
    // The snow covers the top four rows of a tier; the next tip starts 15 rows down and so does
    // not hide it.
    if (snow) c.Polygon({{35, top}, {37, top + 4}, {33, top + 4}}, Tone(kMatSky, 14));
  }
  return Finish(c);
}

// Swamp trees: crooked trunks, drooping moss, or stumps in the water.
ArtCanvas SwampTree(int style) {
  ArtCanvas c(90, 100);
  // The lean is -1, 0 or 1. Styles 0, 1 and 5 get one each, so the three mossy trees bend
  // differently; the stumps do not use it, and both snags, 3 and 6, get -1.
  const double lean = (style % 3) - 1.0;
  switch (style) {
    case 0:
    case 1:
    case 5:
      Trunk(c, 45, 40, 98, 8, 16, kMatMoss);
      c.ThickLine(45, 50, 45 + lean * 20 - 15, 28, 2.5, Tone(kMatMoss, 4));
      c.ThickLine(45, 46, 70 + lean * 5, 30, 2.0, Tone(kMatMoss, 4));
      Crown(c, 45 + lean * 6, 30, 34, 20, kMatMoss, 160 + style, 10);
      // Strands hang every 4 pixels from row 34, inside the crown, and are 8 to 25 long. They are
      // painted after the crown, or it would hide their upper ends.
      for (i32 x = 18; x < 76; x += 4) {
        const i32 len = 8 + (i32)(ArtHash(170 + style, x) % 18);
        c.Rect(x, 34, 1, len, Tone(kMatMoss, 7));  // hanging moss
      }
      break;
    case 2:  // a stump
    case 4:
      Trunk(c, 45, 70, 98, 20, 26, kMatWood);
      c.Ellipse(45, 70, 10, 3, Tone(kMatSand, 8));
      c.EllipseRing(45, 70, 6, 2, Tone(kMatWood, 5));
      break;
    default:  // 3, 6: a bare crooked snag
      c.ThickLine(45, 98, 40 + lean * 8, 40, 4, Tone(kMatMoss, 4));
      c.ThickLine(40 + lean * 8, 40, 20, 16, 2, Tone(kMatMoss, 5));
      c.ThickLine(42, 60, 70, 34, 2, Tone(kMatMoss, 5));
      c.ThickLine(40 + lean * 8, 40, 50, 8, 1.5, Tone(kMatMoss, 6));
      break;
  }
  // Roots in the water.
  c.ThickLine(45, 92, 28, 99, 2, Tone(kMatMoss, 3));
  c.ThickLine(45, 92, 62, 99, 2, Tone(kMatMoss, 3));
  return Finish(c);
}

// A cluster of trees for a forest cell, kept narrow: the view draws up to
// eight of them in two rows.
ArtCanvas TreeGroupTree(int style) {
  ArtCanvas c(54, 100);
  if (style == 1) {
    Trunk(c, 27, 80, 99, 4, 6, kMatWood);
    for (int tier = 0; tier < 5; ++tier) {
      // The same build as Pine, but tiers widen by 4.5, so the lowest reaches 26 from the middle
      // at 27: x 1..53 on a canvas of 54.
      const double top = 4 + tier * 15, half = 8 + tier * 4.5;
      c.Polygon({{27, top}, {27 + half, top + 22}, {27 - half, top + 22}}, Tone(kMatLeaf, 3 + tier % 2));
      c.Polygon({{27, top}, {27 - half * 0.9, top + 20}, {26, top + 20}}, Tone(kMatLeaf, 6));
    }
  } else {
    Trunk(c, 27, 50, 99, 6, 9, style == 3 ? kMatGrey : kMatWood);
    // Adding the style to the seed gives styles 0, 2 and 3 different clumps, even where they share
    // the leaf material.
    Crown(c, 27, 34, 24, 32, style == 2 ? kMatMoss : kMatLeaf, 180 + style, 10);
  }
  return Finish(c);
}

ArtCanvas Bush(int style) {
  // Style 4 needs the extra rows: its crown spans 32 ± 28, down to row 60, while the others end
  // near row 49.
  ArtCanvas c(70, style == 4 ? 60 : 50);
  static const ArtMaterial kMat[5] = {kMatLeaf, kMatMoss, kMatLeaf, kMatMoss, kMatLeaf};
  if (style == 4) {
    Crown(c, 35, 32, 34, 28, kMatLeaf, 215, 14);  // a big thicket
    return Finish(c);
  }
  Crown(c, 35, 30, 32, 19, kMat[style], 200 + style, 12);
  if (style == 2) Crown(c, 35, 28, 26, 16, kMatLeaf, 205, 8);
  if (style == 3)
    for (int k = 0; k < 10; ++k)
      c.ShadedEllipse(10 + ArtHash(210, k) % 50, 16 + ArtHash(211, k) % 24, 1.8, 1.8, kMatPurple, 8, 13);
  return Finish(c);
}

ArtCanvas Fruit() {
  // Returned whole, so the fruit stays 8 x 8 without an outline, which would take up much of so
  // small a picture.
  ArtCanvas c(8, 8);
  c.ShadedEllipse(4, 4.5, 3.5, 3.5, kMatRed, 6, 13);
  c.Rect(4, 0, 1, 2, Tone(kMatWood, 5));
  return c;
}

ArtCanvas Fern(bool tall) {
  ArtCanvas c(60, 40);
  for (int k = 0; k < 7; ++k) {
    // Seven fronds fan from 0.1 to 0.9 of a half turn, left to right. The middle one, k = 3, has a
    // quarter turn and stands upright; a tall fern's tip is then at row 39 - 28.8 = 10.2.
    const double a = 3.14159 * (0.1 + 0.8 * k / 6.0);
    const double len = tall ? 32 : 24;
    const double ex = 30 - std::cos(a) * len, ey = 39 - std::sin(a) * len * 0.9;
    c.ThickLine(30, 39, ex, ey, 0.6, Tone(kMatLeaf, 5));
    // Leaflets sit at each eighth of the frond and shorten toward its tip: the sideways reach goes
    // from 3.6 at the first to about 1.4 at the seventh.
    for (int s = 1; s < 8; ++s) {
      const double t = s / 8.0, px = 30 + (ex - 30) * t, py = 39 + (ey - 39) * t;
      c.ThickLine(px, py, px - 3 * (1 - t) - 1, py - 3, 0.6, Tone(kMatLeaf, 7 + s % 2));
      c.ThickLine(px, py, px + 3 * (1 - t) + 1, py - 2, 0.6, Tone(kMatLeaf, 6));
    }
  }
  return Finish(c);
}

ArtCanvas Flower(int style) {
  ArtCanvas c(40, 40);
  static const ArtMaterial kPetal[6] = {kMatRed, kMatGold, kMatPurple, kMatSky, kMatRed, kMatGold};
  const int stems = style == 4 ? 5 : 3;
  for (int k = 0; k < stems; ++k) {
    // The stems share a span of 16 pixels: three flowers stand at 12, 20 and 28, five at 10, 14,
    // 18, 22 and 26.
    const double x = 12 + k * (16.0 / std::max(1, stems - 1)) + (stems == 5 ? -2 : 0);
    const double top = 12 + ArtHash(220 + style, k) % 10;
    c.ThickLine(20, 39, x, top, 0.6, Tone(kMatLeaf, 5));
    c.Ellipse((20 + x) / 2 + 3, (39 + top) / 2, 3, 1.5, Tone(kMatLeaf, 7));
    const ArtMaterial pm = kPetal[style];
    for (int p = 0; p < 5; ++p) {
      // 1.2566 is a fifth of a full turn, so the five petals close the ring; the first is one tone
      // lighter than the rest.
      const double a = p * 1.2566;
      c.Ellipse(x + 3 * std::cos(a), top + 3 * std::sin(a), 2, 2, Tone(pm, 10 + (p == 0)));
    }
    // Styles 1 and 5 have gold petals, on which a gold centre would be lost, so theirs is of wood
    // colour.
    c.Ellipse(x, top, 1.5, 1.5, Tone(style == 1 || style == 5 ? kMatWood : kMatGold, 12));
  }
  return Finish(c);
}

ArtCanvas Grass(bool dense) {
  ArtCanvas c(50, 24);
  const int blades = dense ? 30 : 16;
  for (int k = 0; k < blades; ++k) {
    // Only the position's seed depends on dense. Heights and leans come from the same draws, so
    // blade k is equally tall and bent in both pictures.
    const double x = 4 + ArtHash(230 + dense, k) % 42, h = 8 + ArtHash(232, k) % 14;
    // The cast to int comes before the subtraction, so that the lean can run from -4 to 4 instead
    // of wrapping below zero.
    const double lean = ((int)(ArtHash(233, k) % 9) - 4);
    c.ThickLine(x, 23.5, x + lean, 23.5 - h, 0.5, Tone(kMatLeaf, 5 + (int)(k % 4)));
  }
  return Finish(c);
}

ArtCanvas Mushroom(int style) {
  ArtCanvas c(40, 34);
  const ArtMaterial cap = style == 0 ? kMatRed : (style == 1 ? kMatLeather : kMatPurple);
  const int count = style == 1 ? 3 : 1;
  for (int k = 0; k < count; ++k) {
    // A single mushroom has full size. Of three, at x 10, 20 and 30, the middle one gets 0.75 and
    // the outer two 0.55.
    const double x = count == 1 ? 20 : 10 + k * 10, s = count == 1 ? 1.0 : 0.55 + 0.2 * (k == 1);
    // The stalk's top and height both scale with s, so the foot stays at about row 33 for any
    // size: with s 1 it starts at row 17 and is 16 high. The cap follows and covers the top.
    c.ShadedColumn((i32)(x - 3 * s), (i32)(33 - 16 * s), (i32)std::max(2.0, 6 * s), (i32)(16 * s), kMatSand, 8, 14);
    c.ShadedEllipse(x, 33 - 16 * s, 12 * s, 8 * s, cap, 4, 12);
    if (style == 0)
      for (int d = 0; d < 5; ++d) c.Ellipse(x - 7 + d * 3.5, 33 - 19 * s + (d % 2) * 2, 1.3, 1.1, Tone(kMatSand, 15));
  }
  return Finish(c);
}

ArtCanvas Roots(int style) {
  ArtCanvas c(60, 30);
  for (int k = 0; k < 4 + style; ++k) {
    double x = 30, y = 4;
    // The root's overall drift, from -2.5 to 2.5, is fixed for all its steps, while each step adds
    // a jitter of -2..2. The drift makes the root spread and the jitter makes it crooked.
    const double dir = ((int)(ArtHash(240 + style, k) % 11) - 5) * 0.5;
    for (int s = 0; s < 8; ++s) {
      const double nx = x + dir * 2 + ((int)(ArtHash(241, k, s) % 5) - 2), ny = y + 3.2;
      // Eight steps of 3.2 end at row 29.6, just inside the canvas of 30, while the thickness
      // falls from 2.2 to 0.66.
      c.ThickLine(x, y, nx, ny, 2.2 - s * 0.22, Tone(kMatWood, 5 + (s % 2)));
      x = nx;
      y = ny;
    }
  }
  // The knot is painted last to hide the blunt ends where all roots meet.
  c.Ellipse(30, 4, 8, 4, Tone(kMatWood, 4));
  return Finish(c);
}

ArtCanvas Barrel(bool lying) {
  ArtCanvas c(44, 52);
  if (!lying) {
    // Staves bulging in the middle, iron hoops, a round lid.
    for (i32 y = 6; y < 50; ++y) {
      // The bulge is 0 at both ends and 4 in the middle, so a row is 32 wide at the top and 40 at
      // row 28, where x0 is 2.
      const double t = (y - 6) / 44.0, bulge = std::sin(t * 3.14159) * 4;
      const i32 w = (i32)std::lround(32 + bulge * 2), x0 = 22 - w / 2;
      for (i32 x = 0; x < w; ++x) {
        const double u = (x + 0.5) / w * 2 - 1;
        // The root gives the roundness of a cylinder, and the term in u moves the light to the
        // left. The next line spreads the result over the tones: about 7 at the left edge, 10 in
        // the middle, 3 at the right.
        double light = std::sqrt(std::max(0.0, 1 - u * u)) * 0.8 - 0.35 * u;
        int l = 3 + (int)std::lround((light + 0.35) / 1.15 * 7);
        // x * 7 / w numbers the seven staves. Where the number changes at the next pixel there is
        // a joint: on a row 40 wide the first is at x 5, as 35 / 40 is 0 and 42 / 40 is 1.
        if (((x * 7) / w) != (((x + 1) * 7) / w)) l -= 2;  // stave joints
        c.Set(x0 + x, y, Tone(kMatWood, Clamp15(l)));
      }
    }
    // The hoops repeat the staves' width formula so that they follow the bulge. If one formula
    // changes, the other must too.
    for (i32 y : {10, 22, 34, 45}) {
      const double t = (y - 6) / 44.0, bulge = std::sin(t * 3.14159) * 4;
      const i32 w = (i32)std::lround(32 + bulge * 2);
      c.Rect(22 - w / 2, y, w, 2, Tone(kMatMetal, 5));
      c.Rect(22 - w / 2, y, w, 1, Tone(kMatMetal, 9));
    }
    c.Ellipse(22, 6, 16, 4, Tone(kMatWood, 9));
    c.EllipseRing(22, 6, 13, 3, Tone(kMatWood, 6));
  } else {
    // Lying on its side, the lid toward us.
    c = ArtCanvas(52, 40);
    // The body and hoops go first, since the lid spans x 26..50 and has to cover the body's right
    // end.
    c.ShadedColumn(6, 6, 30, 32, kMatWood, 3, 9);
    for (i32 x : {10, 20, 30}) c.Rect(x, 6, 2, 32, Tone(kMatMetal, 6));
    c.ShadedEllipse(38, 22, 12, 16, kMatWood, 5, 11);
    c.EllipseRing(38, 22, 12, 16, Tone(kMatMetal, 7));
    c.EllipseRing(38, 22, 8, 11, Tone(kMatWood, 4));
    c.Rect(37, 14, 2, 16, Tone(kMatWood, 4));
  }
  return Finish(c);
}

ArtCanvas Vase(bool tall) {
  ArtCanvas c(36, 50);
  const ArtMaterial m = tall ? kMatRed : kMatSand;
  for (i32 y = 4; y < 48; ++y) {
    const double t = (y - 4) / 44.0;
    // The sine swells the belly and min ends it early, leaving a straight foot. The tall vase is
    // 14 in radius near row 21 and 5 from about row 38 down; the other is 16 near row 23 and 4
    // from about row 42.
    const double r = tall ? 5 + 9 * std::sin(std::min(1.0, t * 1.3) * 3.14159) : 4 + 12 * std::sin(std::min(1.0, t * 1.15) * 3.14159);
    c.ShadedColumn((i32)std::lround(18 - std::max(r, 4.0)), y, (i32)std::lround(2 * std::max(r, 4.0)), 1, m, 3, 11);
  }
  c.Ellipse(18, 4, 7, 2, Tone(m, 3));
  c.Rect(6, 24, 24, 2, Tone(kMatGold, 10));
  return Finish(c);
}

ArtCanvas Junk(bool chest) {
  ArtCanvas c(60, 40);
  if (chest) {
    Block(c, 8, 16, 44, 22, kMatWood, 7);
    c.Polygon({{8, 16}, {12, 6}, {48, 6}, {52, 16}}, Tone(kMatWood, 9));
    // The order makes the layers: the band hides the seam of lid and body, the lock plate lies on
    // the band's lower side and the keyhole on the plate. The straps come last and run over both
    // lid and body.
    c.Rect(8, 15, 44, 2, Tone(kMatMetal, 6));
    c.Rect(26, 18, 8, 8, Tone(kMatGold, 10));
    c.Rect(29, 21, 2, 3, Tone(kMatStone, 0));
    for (i32 x : {14, 44}) c.Rect(x, 6, 2, 32, Tone(kMatMetal, 5));
  } else {
    // Broken crates and planks.
    Block(c, 4, 20, 22, 18, kMatWood, 6);
    c.ThickLine(4, 20, 26, 38, 1, Tone(kMatWood, 4));
    c.ThickLine(28, 36, 56, 24, 2, Tone(kMatWood, 8));
    c.ThickLine(30, 38, 50, 34, 1.5, Tone(kMatWood, 5));
    c.ShadedEllipse(44, 34, 6, 4, kMatSand, 5, 10);
  }
  return Finish(c);
}

ArtCanvas Blood(bool big) {
  ArtCanvas c(60, 20);
  c.Ellipse(30, 10, big ? 24 : 14, big ? 7 : 4, Tone(kMatRed, 4));
  // Seven drops land in x 8..51 and y 4..15, partly on the stain and partly beside it, with
  // half-widths of 2, 3 and 4 in turn.
  for (int k = 0; k < 7; ++k)
    c.Ellipse(8 + ArtHash(250 + big, k) % 44, 4 + ArtHash(251, k) % 12, 2 + k % 3, 1.2, Tone(kMatRed, 5));
  c.Ellipse(26, 8, big ? 8 : 5, 2, Tone(kMatRed, 7));
  // Cropped without an outline, so the stain has no dark rim and looks flat.
  return c.Cropped();
}

// 96 pixels tall: the title's gamma preview shows the first column whole
// in its box, from 4 pixels below the box's top to its bottom.
ArtCanvas Column(int style) {
  ArtCanvas c(40, 96);
  const ArtMaterial m = style == 1 ? kMatSand : (style == 2 ? kMatMoss : kMatStone);
  // This block starts at row 0 and the next one ends at row 95, so Finish's crop leaves the height
  // at 96.
  Block(c, 2, 0, 36, 8, m, 10);
  Block(c, 2, 88, 36, 8, m, 9);
  Block(c, 5, 8, 30, 4, m, 8);
  Block(c, 5, 84, 30, 4, m, 8);
  c.ShadedColumn(8, 12, 24, 72, m, 4, 12);
  if (style != 2)
    for (i32 x = 11; x < 32; x += 5) c.Rect(x, 12, 1, 72, Tone(m, 5));  // flutes
  // Only the right corner is cleared, so the rest of the capital still reaches row 0. It happens
  // before Finish, which lets the outline follow the break.
  if (style == 1) c.ClearRect(26, 0, 14, 6);                            // a broken capital
  // Leaf patches come in blocks of 2 x 2, about one in three. The second hash sets a different
  // upper limit for each column, from row 50 to 69, so the growth ends in a ragged edge.
  if (style == 2)
    for (i32 y = 50; y < 84; ++y)
      for (i32 x = 8; x < 32; ++x)
        if (ArtHash(260, x / 2, y / 2) % 3 == 0 && y > 50 + (i32)(ArtHash(261, x) % 20)) c.Set(x, y, Tone(kMatLeaf, 6));
  return Finish(c);
}

// Pools, holes, traps and plates lie flat: ellipses squashed by the view.
ArtCanvas Pool(int style) {
  ArtCanvas c(96, 28);
  static const ArtMaterial kWater[6] = {kMatSky, kMatWater, kMatMoss, kMatRed, kMatPurple, kMatWater};
  // The ellipses go from the outside in, each leaving a ring of the one before: rim 47, inner edge
  // 43, water 40. The smaller light ones sit up and to the left, as a reflection.
  c.Ellipse(48, 14, 47, 13, Tone(kMatStone, style == 2 ? 5 : 8));
  c.Ellipse(48, 14, 43, 11, Tone(kMatStone, 4));
  c.Ellipse(48, 15, 40, 9.5, Tone(kWater[style], 6));
  c.Ellipse(44, 13, 28, 5, Tone(kWater[style], 8));
  c.Ellipse(38, 11, 12, 2, Tone(kWater[style], 12));
  if (style == 0) c.Ellipse(60, 16, 6, 1.5, Tone(kMatSky, 15));  // the magic pool glints
  return c;
}

ArtCanvas Sparkle(i32 size) {
  ArtCanvas c(size, size);
  // An odd size has a true middle, 5 giving 2. For 6 the arms cross at 3, with three pixels before
  // the cross and two after.
  const i32 m = size / 2;
  c.Rect(m, 0, 1, size, Tone(kMatSky, 13));
  c.Rect(0, m, size, 1, Tone(kMatSky, 13));
  c.Set(m, m, Tone(kMatSky, 15));
  return c;
}

ArtCanvas Hole(int style, bool up) {
  ArtCanvas c(90, 30);
  // The ceiling picture does not depend on the style, so ids 7361 and 7364 look the same.
  if (up) {
    // A hole in the ceiling: seen from below, a dark ring near the top.
    c = ArtCanvas(80, 24);
    c.Ellipse(40, 10, 38, 10, Tone(kMatStone, 7));
    c.Ellipse(40, 11, 33, 8, Tone(kMatStone, 0));
    c.Ellipse(40, 12, 28, 5, Tone(kMatStone, 2));
    return c;
  }
  const double rx = style == 2 ? 30 : 42, ry = style == 2 ? 9 : 13;
  // The holes that can carry a cover lie in a wider hollow of trodden
  // earth, so that their cover (90 and 62 wide, set 34 and 18 in from the
  // picture's left edge at depth 1) lies centred over the pit.
  const i32 hollow = style == 0 ? 158 : style == 2 ? 98 : 0;
  // 158 / 2 = 79 equals 34 + 90 / 2, and 98 / 2 = 49 equals 18 + 62 / 2. Changing a hollow's
  // width, a cover's width or its offset alone moves the cover off the pit.
  const double cx = hollow ? hollow / 2.0 : 45;
  if (hollow) {
    c = ArtCanvas(hollow, 30);
    c.Ellipse(cx, 16, hollow / 2.0, ry + 1, Tone(kMatSand, 5));
    c.EllipseRing(cx, 16, hollow / 2.0, ry + 1, Tone(kMatSand, 3));
  }
  // The lighter, larger ellipse leaves a rim three pixels wide at the sides around the black pit.
  c.Ellipse(cx, 15, rx + 3, ry + 2, Tone(kMatStone, 8));
  c.Ellipse(cx, 15, rx, ry, Tone(kMatStone, 0));
  c.Ellipse(cx, 12, rx * 0.95, ry * 0.5, Tone(kMatStone, 3));  // the far inner wall
  if (style == 1) {
    // A pit with a rope ladder going down.
    c.Rect(40, 6, 2, 20, Tone(kMatWood, 8));
    c.Rect(48, 6, 2, 20, Tone(kMatWood, 8));
    for (i32 y = 8; y < 26; y += 4) c.Rect(40, y, 10, 1, Tone(kMatWood, 6));
  }
  return c.Cropped();
}

// The sizes come from DrawFloorFamily, 90 x 28 and 62 x 20. Hole counts on these widths when it
// centres the pit, so the two places must change together.
ArtCanvas HoleCover(i32 w, i32 h) {
  ArtCanvas c(w, h);
  c.Ellipse(w / 2.0, h / 2.0, w / 2.0, h / 2.0, Tone(kMatWood, 6));
  for (i32 x = 0; x < w; x += 8) c.Rect(x, 0, 1, h, Tone(kMatWood, 3));
  c.EllipseRing(w / 2.0, h / 2.0, w / 2.0 - 1, h / 2.0 - 1, Tone(kMatMetal, 6));
  return c.Cropped();
}

ArtCanvas Ladder() {
  ArtCanvas c(34, 60);
  c.Rect(4, 0, 4, 60, Tone(kMatWood, 8));
  c.Rect(26, 0, 4, 60, Tone(kMatWood, 7));
  c.Rect(4, 0, 1, 60, Tone(kMatWood, 11));
  // Seven rungs, at rows 4 to 52. Each is 18 wide from x 8 and so fills the gap between the rails
  // exactly; its top row is lighter.
  for (i32 y = 4; y < 60; y += 8) {
    c.Rect(8, y, 18, 3, Tone(kMatWood, 6));
    c.Rect(8, y, 18, 1, Tone(kMatWood, 10));
  }
  return Finish(c);
}

// Stairs going up (steps rising away) or down (steps sinking into dark).
ArtCanvas Stairs(bool up) {
  ArtCanvas c(64, 60);
  for (int s = 0; s < 6; ++s) {
    const double inset = s * 4.0;
    // Each step is 4 narrower on both sides, from 60 wide down to 20. Going up, the widest is
    // lowest, at row 54, and the last is at row 9 with tone 6. Going down, the widest is at row 6
    // and the last at row 51 with tone 0, so depth reads as darkness.
    const i32 y = up ? 54 - s * 9 : 6 + s * 9;
    const int level = up ? 11 - s : 10 - s * 2;
    c.Rect((i32)inset + 2, y, 60 - 2 * (i32)inset, 6, Tone(kMatStone, level));
    c.Rect((i32)inset + 2, y, 60 - 2 * (i32)inset, 1, Tone(kMatStone, level + 3));
    c.Rect((i32)inset + 2, y + 6, 60 - 2 * (i32)inset, 3, Tone(kMatStone, level - 4));
  }
  // The side walls make the descending steps look sunk into the floor; the ascending ones stand
  // free.
  if (!up) {
    c.Rect(0, 0, 4, 60, Tone(kMatStone, 6));
    c.Rect(60, 0, 4, 60, Tone(kMatStone, 5));
  }
  return Finish(c);
}

ArtCanvas Rock(int style) {
  ArtCanvas c(80, 60);
  // Half width and half height by style, so the outline rises about twice the second number above
  // row 59. The largest, 34 and 26, at the greatest stretch of 1.09 needs 37 to a side and 57
  // rows, which fits 80 x 60.
  static const double kSize[6][2] = {{30, 24}, {20, 12}, {34, 26}, {14, 9}, {24, 16}, {18, 14}};
  const double rx = kSize[style][0], ry = kSize[style][1];
  const ArtMaterial m = style == 0 ? kMatSky : (style % 2 ? kMatGrey : kMatStone);
  std::vector<ArtPoint> points;
  // Nine points run over the upper half turn from left to right, each 0.8 to 1.09 of the radius
  // out, which makes the outline uneven. The point added after the loop closes the foot on the
  // ground row.
  for (int k = 0; k < 9; ++k) {
    const double a = 3.14159 + k * 3.14159 / 8;
    const double r = 0.8 + (ArtHash(270 + style, k) % 30) / 100.0;
    points.push_back({40 + std::cos(a) * rx * r, 59 + std::sin(a) * ry * 2 * r});
  }
  points.push_back({40 + rx, 59});
  c.Polygon(points, Tone(m, 6));
  // Facets: a lit upper left, a shaded lower right.
  c.Polygon({{40 - rx * 0.6, 59 - ry * 1.2}, {40, 59 - ry * 1.8}, {40 + rx * 0.2, 59 - ry}, {40 - rx * 0.3, 59 - ry * 0.6}},
            Tone(m, style == 0 ? 11 : 9));
  c.Polygon({{40 + rx * 0.2, 59 - ry}, {40 + rx * 0.9, 59 - ry * 0.6}, {40 + rx, 59}, {40, 59}}, Tone(m, 4));
  // Specks of 2 x 2 pixels, about one in 13. The test for an opaque pixel keeps them on the rock,
  // so this must follow the polygons.
  for (i32 y = 0; y < 60; ++y)
    for (i32 x = 0; x < 80; ++x)
      if (c.Opaque(x, y) && ArtHash(275 + style, x / 2, y / 2) % 13 == 0) c.Set(x, y, Tone(m, 3));
  if (style == 0) {
    // The magic stone: carved runes glowing.
    c.Rect(34, 40, 2, 8, Tone(kMatSky, 15));
    c.Rect(38, 38, 2, 10, Tone(kMatSky, 15));
    c.Rect(42, 42, 4, 2, Tone(kMatSky, 15));
  }
  return Finish(c);
}

ArtCanvas Dripstone(int style) {
  ArtCanvas c(50, 90);
  // The foot stays at row 89 and only the tip moves: to row 3, 49 or 29 for styles 0, 1 and 2.
  const double h = style == 1 ? 40 : (style == 2 ? 60 : 86);
  c.Polygon({{25, 89 - h}, {40, 89}, {10, 89}}, Tone(kMatSand, 6));
  // The left half is painted again in a lighter tone, which turns the flat triangle into two lit
  // faces.
  c.Polygon({{25, 89 - h}, {25, 89}, {10, 89}}, Tone(kMatSand, 9));
  if (style == 0) c.Polygon({{36, 89 - h * 0.5}, {46, 89}, {32, 89}}, Tone(kMatSand, 7));
  for (i32 y = (i32)(89 - h) + 6; y < 89; y += 7) c.Line(20, y, 30, y + 1, Tone(kMatSand, 5));
  return Finish(c);
}

ArtCanvas Totem() {
  ArtCanvas c(36, 100);
  c.ShadedColumn(8, 10, 20, 90, kMatWood, 3, 10);
  // Three faces, 28 rows apart from row 14. Each ends with its gold band at y + 24, two rows clear
  // of the next face, and the last band is at row 94.
  for (int f = 0; f < 3; ++f) {
    const i32 y = 14 + f * 28;
    c.Rect(11, y + 6, 4, 3, Tone(kMatRed, 8));
    c.Rect(21, y + 6, 4, 3, Tone(kMatRed, 8));
    c.Rect(12, y + 16, 12, 3, Tone(kMatWood, 1));
    c.Rect(8, y + 24, 20, 2, Tone(kMatGold, 9));
  }
  c.Polygon({{2, 8}, {34, 8}, {28, 14}, {8, 14}}, Tone(kMatRed, 7));  // wings
  c.Polygon({{18, 0}, {24, 8}, {12, 8}}, Tone(kMatWood, 8));
  return Finish(c);
}

// A standing figure of stone on a plinth.
ArtCanvas Statue(bool warrior) {
  ArtCanvas c(44, 100);
  const ArtMaterial m = warrior ? kMatGrey : kMatSand;
  Block(c, 4, 84, 36, 16, m, 8);
  c.ShadedEllipse(22, 16, 7, 8, m, 5, 13);
  c.Polygon({{12, 26}, {32, 26}, {30, 56}, {14, 56}}, Tone(m, 9));
  // A lighter strip over the left of the body gives the light's side; the arms are painted later
  // so that they lie in front of it.
  c.Polygon({{12, 26}, {22, 26}, {20, 56}, {14, 56}}, Tone(m, 11));
  c.Polygon({{14, 56}, {30, 56}, {32, 84}, {12, 84}}, Tone(m, 8));
  c.Rect(21, 58, 2, 26, Tone(m, 5));
  c.ThickLine(12, 28, 6, 52, 2.5, Tone(m, 10));
  if (warrior) {
    c.ThickLine(32, 28, 36, 44, 2.5, Tone(m, 7));
    // Drawn after the right arm, which ends at (36, 44), so the shaft passes in front of the hand
    // and looks held.
    c.ThickLine(37, 2, 37, 70, 1.2, Tone(kMatMetal, 11));  // a spear
    c.Polygon({{37, 0}, {40, 8}, {34, 8}}, Tone(kMatMetal, 13));
  } else {
    c.ThickLine(32, 28, 28, 40, 2.5, Tone(m, 7));
    c.ShadedEllipse(26, 40, 5, 4, kMatGold, 6, 13);  // holding a bowl
  }
  return Finish(c);
}

ArtCanvas Table(bool round) {
  ArtCanvas c(80, 44);
  if (round) {
    c.ShadedEllipse(40, 12, 36, 9, kMatWood, 5, 11);
    c.Rect(37, 18, 6, 22, Tone(kMatWood, 5));
    c.Ellipse(40, 41, 14, 3, Tone(kMatWood, 4));
    c.ShadedColumn(22, 2, 6, 8, kMatSand, 8, 14);  // a candle
  } else {
    c.Polygon({{6, 6}, {74, 6}, {78, 14}, {2, 14}}, Tone(kMatWood, 9));
    c.Rect(2, 14, 76, 4, Tone(kMatWood, 5));
    for (i32 x : {4, 72}) c.Rect(x, 18, 4, 24, Tone(kMatWood, 6));
    // The far legs end at row 36 and the near ones at row 42; the shorter, darker pair therefore
    // looks farther back.
    for (i32 x : {14, 62}) c.Rect(x, 14, 3, 22, Tone(kMatWood, 4));
    c.ShadedEllipse(30, 4, 6, 4, kMatGold, 6, 13);  // a mug
    c.Ellipse(52, 6, 8, 2, Tone(kMatSand, 12));     // a plate
  }
  return Finish(c);
}

// The well: a round stone rim, two posts and a little roof, a bucket on
// its rope, on a broad stone step; the water inside is drawn by the frames
// that follow. The game lays the water 41 pixels from the picture's left
// edge and 52 from its top, so the basin opens there: the step gives the
// picture its edges (x 0..141), and the inner ring spans x 41..101.
ArtCanvas Well() {
  // Half the water's width of 60, added to its offset of 41, gives 71. The canvas is twice that,
  // so the well stands in its middle.
  const i32 cx = 71;  // the basin's centre
  ArtCanvas c(142, 90);
  // Roof.
  c.Polygon({{cx - 43, 22}, {cx, 2}, {cx + 43, 22}}, Tone(kMatRed, 6));
  // The roof widens by 43 over 20 rows, and the same slope bounds each tile line: at row 12 it
  // reaches 21 to either side.
  for (i32 y = 4; y < 22; y += 4) c.Line(cx - (y - 2) * 43 / 20, y, cx + (y - 2) * 43 / 20, y, Tone(kMatRed, 4));
  c.Polygon({{cx - 43, 22}, {cx, 2}, {cx, 6}, {cx - 37, 22}}, Tone(kMatRed, 9));
  // Posts and crossbar with a winch.
  c.ShadedColumn(cx - 35, 20, 6, 44, kMatWood, 3, 9);
  c.ShadedColumn(cx + 29, 20, 6, 44, kMatWood, 3, 9);
  // The crossbar is 58 wide and fills the gap between the posts, whose inner edges are 29 from the
  // centre.
  c.ShadedColumn(cx - 29, 28, 58, 4, kMatWood, 5, 9);
  c.Rect(cx - 29, 28, 58, 1, Tone(kMatWood, 10));
  c.Rect(cx - 1, 32, 1, 14, Tone(kMatSand, 10));  // rope
  c.ShadedColumn(cx - 5, 46, 9, 8, kMatWood, 4, 10);
  c.Rect(cx - 5, 47, 9, 1, Tone(kMatMetal, 8));
  // Rim: a stone ring seen from the front, its top an ellipse.
  c.Ellipse(cx, 60, 40, 9, Tone(kMatStone, 9));
  c.Ellipse(cx, 60, 31, 6, Tone(kMatStone, 1));
  for (i32 y = 60; y < 80; ++y)
    for (i32 x = cx - 40; x < cx + 40; ++x) {
      const double u = (x - (double)cx) / 40.0;
      // Leaves out the front half of the rim's top, which the wall would otherwise paint over. At
      // the centre rows 60 to 68 are skipped; at u 0.8 the curve falls to 9 * 0.6 = 5.4, so only
      // rows 60 to 65 are.
      if (y < 60 + 9 * std::sqrt(std::max(0.0, 1 - u * u)) && y < 69) continue;
      const i32 course = (y - 60) / 6;
      // Stones are 14 wide, and each course is shifted by 7, half a stone, so that upright joints
      // do not meet between neighbouring courses.
      const i32 bx = (x + course * 7) / 14;
      // The hash varies the tone by stone, from -1 to 1, not by pixel. The wall darkens by up to 3
      // toward its sides and is one lighter on the left.
      int l = 8 + (int)(ArtHash(280, bx, course) % 3) - 1 - (i32)(std::fabs(u) * 3) + (u < 0 ? 1 : 0);
      // The last row of each course and the first column of each stone become the dark joint.
      if ((y - 60) % 6 == 5 || (x + course * 7) % 14 == 0) l = 3;
      c.Set(x, y, Tone(kMatStone, Clamp15(l)));
    }
  // The step, as wide as the picture.
  c.Polygon({{8, 80}, {134, 80}, {141, 89}, {0, 89}}, Tone(kMatStone, 6));
  c.Rect(8, 80, 127, 1, Tone(kMatStone, 10));
  c.Rect(cx - 40, 80, 80, 2, Tone(kMatStone, 3));
  return Finish(c);
}

// The water fills the basin's inner ring, laid at (41, 52) on the well.
ArtCanvas WellWater(int frame) {
  ArtCanvas c(60, 14);
  // The ellipse's centre (30, 8), laid at (41, 52), falls on (71, 60), the centre of the well's
  // rim.
  c.Ellipse(30, 8, 30, 5, Tone(kMatWater, 6));
  for (int k = 0; k < 4; ++k) {
    // Ripples move 4 pixels to the right with each frame and wrap within x 10..49. The fourth is
    // at 49 in frame 0 and at 21 in frame 3, as 51 % 40 is 11.
    const double x = 10 + ((k * 13 + frame * 4) % 40);
    c.Ellipse(x, 6 + (k % 2) * 4, 5, 1, Tone(kMatWater, 11));
  }
  c.Ellipse(20 + frame * 3, 7, 3, 1, Tone(kMatWater, 14));
  // Returned whole, so that each frame is 60 x 14 and the water does not shift in the basin.
  return c;
}

ArtCanvas FloorTrap() {
  ArtCanvas c(100, 30);
  c.Polygon({{14, 2}, {86, 2}, {100, 28}, {0, 28}}, Tone(kMatStone, 5));
  for (i32 k = 0; k < 9; ++k) c.Rect(10 + k * 10, 6, 2, 20, Tone(kMatStone, 1));  // blade slots
  c.Polygon({{14, 2}, {86, 2}, {88, 5}, {12, 5}}, Tone(kMatStone, 9));
  return c;
}

ArtCanvas Blade() {
  ArtCanvas c(8, 80);
  c.Polygon({{1, 80}, {7, 80}, {7, 10}, {4, 0}, {1, 10}}, Tone(kMatMetal, 9));
  c.Polygon({{1, 80}, {4, 80}, {4, 0}, {1, 10}}, Tone(kMatMetal, 13));
  return c;
}

ArtCanvas RunePlate() {
  ArtCanvas c(80, 26);
  c.Ellipse(40, 13, 40, 13, Tone(kMatStone, 7));
  c.EllipseRing(40, 13, 34, 10, Tone(kMatFire, 11));
  c.EllipseRing(40, 13, 20, 6, Tone(kMatFire, 12));
  for (int k = 0; k < 6; ++k) {
    // 1.0472 is a sixth of a full turn. The radii 27 and 8 lie midway between the two rings, 34 by
    // 10 and 20 by 6, so the marks stand between them.
    const double a = k * 1.0472;
    c.Rect((i32)(40 + 27 * std::cos(a)), (i32)(13 + 8 * std::sin(a)), 2, 2, Tone(kMatFire, 14));
  }
  return c;
}

ArtCanvas Teleport() {
  ArtCanvas c(90, 90);
  c.Ellipse(45, 80, 44, 10, Tone(kMatStone, 7));
  c.Ellipse(45, 80, 36, 7, Tone(kMatPurple, 6));
  c.EllipseRing(45, 80, 30, 6, Tone(kMatPurple, 12));
  // A shaft of light rising from the circle.
  for (i32 y = 4; y < 80; ++y)
    for (i32 x = 15; x < 75; ++x) {
      const double u = (x - 45.0) / 30.0;
      if (std::fabs(u) > 1) continue;
      // x + y / 3 stays the same along a ray, so rays slant one pixel to the left for each three
      // rows down, and a new one starts every 7 pixels.
      if ((x + y / 3) % 7 == 0) c.Set(x, y, Tone(kMatSky, 12 + (i32)(1 - std::fabs(u)) * 3));
    }
  return c.Cropped();
}

// A stand holding something up: a stone pedestal; the sphere stand has a
// cup for a magic sphere.
ArtCanvas Stand(bool sphere) {
  ArtCanvas c(40, 60);
  Block(c, 4, 50, 32, 10, kMatStone, 9);
  c.ShadedColumn(12, 16, 16, 34, kMatStone, 4, 12);
  Block(c, 6, 10, 28, 6, kMatStone, 10);
  if (sphere) {
    // The darker, smaller ellipse on the gold one hollows out the cup.
    c.Ellipse(20, 10, 10, 3, Tone(kMatGold, 9));
    c.Ellipse(20, 9, 7, 2, Tone(kMatGold, 4));
  } else {
    // An open book on a lectern top.
    c.Polygon({{6, 10}, {20, 6}, {20, 10}}, Tone(kMatSand, 14));
    c.Polygon({{34, 10}, {20, 6}, {20, 10}}, Tone(kMatSand, 12));
  }
  return Finish(c);
}

ArtCanvas Sphere(ArtMaterial m) {
  ArtCanvas c(24, 24);
  c.ShadedEllipse(12, 12, 11, 11, m, 4, 14);
  c.Ellipse(8, 8, 2.5, 2, Tone(kMatSky, 15));
  return Finish(c);
}

ArtCanvas SpiderEgg(bool cluster, bool hatched) {
  ArtCanvas c(60, 40);
  const int count = cluster ? 3 : 1;
  for (int k = 0; k < count; ++k) {
    // Eggs of a cluster are 14 apart but 18 wide, so each later one overlaps its neighbour.
    // Placing the centre at 39 - ry puts every egg's bottom on row 39.
    const double x = count == 1 ? 30 : 16 + k * 14, rx = count == 1 ? 16 : 9, ry = count == 1 ? 19 : 12;
    c.ShadedEllipse(x, 39 - ry, rx, ry, kMatSand, 7, 14);
    for (int v = 0; v < 4; ++v) c.Line((i32)(x - rx / 2 + v * rx / 3), (i32)(39 - ry * 1.6), (i32)(x - rx / 3 + v * rx / 4), 38, Tone(kMatMoss, 8));
    if (hatched) {
      c.ShadedEllipse(x, 39 - ry * 1.2, rx * 0.6, ry * 0.45, kMatStone, 0, 2);
      // Takes the top off the shell above the dark opening, for a single egg rows 0 to 8. Finish
      // then outlines the broken edge.
      c.ClearRect((i32)(x - rx * 0.5), (i32)(39 - ry * 2) - 1, (i32)rx, (i32)(ry * 0.5));
    }
  }
  return Finish(c);
}

ArtCanvas FloorSwitch(bool pressed) {
  ArtCanvas c(60, 20);
  c.Polygon({{8, 2}, {52, 2}, {60, 18}, {0, 18}}, Tone(kMatStone, 5));
  // Pressing lowers the plate's far edge from row 4 to 7 and darkens it, and its front side is no
  // longer drawn. The surround and the canvas are the same in both states, so the two pictures
  // line up.
  c.Polygon({{14, pressed ? 7.0 : 4.0}, {46, pressed ? 7.0 : 4.0}, {52, 16}, {8, 16}}, Tone(kMatStone, pressed ? 6 : 10));
  if (!pressed) c.Rect(8, 16, 44, 2, Tone(kMatStone, 3));
  return c;
}

ArtCanvas Cupboard() {
  ArtCanvas c(50, 60);
  Block(c, 0, 0, 50, 60, kMatWood, 6);
  Block(c, 3, 6, 21, 50, kMatWood, 8);
  // The doors leave a gap of two pixels, x 24 and 25, and the knobs stand on either side of it.
  Block(c, 26, 6, 21, 50, kMatWood, 8);
  c.Rect(0, 0, 50, 5, Tone(kMatWood, 9));
  c.ShadedEllipse(21, 31, 1.5, 1.5, kMatGold, 8, 14);
  c.ShadedEllipse(29, 31, 1.5, 1.5, kMatGold, 8, 14);
  return Finish(c);
}

// A town's people, shown from the knees up, as their portraits show them:
// the man (portrait 1) young, fair-skinned, dark-haired and clean-shaven
// in a red shirt; the woman (portrait 3) old, dark-skinned, her white hair
// in a bun, in an ochre dress with a shawl.
ArtCanvas Person(bool man) {
  ArtCanvas c(44, 60);
  const ArtMaterial cloth = man ? kMatRed : kMatWood;
  const i32 skinLow = man ? 8 : 3, skinHigh = man ? 14 : 8;
  c.Polygon({{8, 60}, {12, 26}, {32, 26}, {36, 60}}, Tone(cloth, 7));
  c.Polygon({{8, 60}, {12, 26}, {22, 26}, {20, 60}}, Tone(cloth, 9));
  if (!man) c.Polygon({{4, 60}, {12, 36}, {32, 36}, {40, 60}}, Tone(cloth, 6));  // a skirt
  c.Rect(12, 40, 20, 3, Tone(kMatLeather, 5));                                  // belt
  c.ThickLine(12, 28, 6, 48, 3, Tone(cloth, 8));
  c.ThickLine(32, 28, 38, 48, 3, Tone(cloth, 6));
  // Painted after the arms, so it lies over the shoulders, and before the head, which covers its
  // upper edge.
  if (!man) c.Polygon({{11, 25}, {33, 25}, {30, 35}, {22, 38}, {14, 35}}, Tone(kMatStone, 9));  // the shawl
  c.ShadedEllipse(6, 49, 2.5, 2.5, kMatSkin, skinLow, skinHigh);
  c.ShadedEllipse(38, 49, 2.5, 2.5, kMatSkin, skinLow, skinHigh);
  c.ShadedEllipse(22, 16, 8, 10, kMatSkin, skinLow, skinHigh);
  c.Rect(18, 15, 2, 2, Tone(kMatStone, 1));
  c.Rect(25, 15, 2, 2, Tone(kMatStone, 1));
  // The mouth is two tones below the darkest shade of the skin, 6 or 1, and so shows on both
  // people.
  c.Rect(20, 21, 5, 1, Tone(kMatSkin, skinLow - 2));
  if (man) {
    c.Polygon({{13, 10}, {22, 3}, {31, 10}, {31, 13}, {13, 13}}, Tone(kMatLeather, 2));  // short dark hair
  } else {
    // White hair drawn back into a bun, and the lines of her years.
    c.Polygon({{14, 13}, {15, 8}, {22, 5}, {29, 8}, {30, 13}, {27, 10}, {17, 10}}, Tone(kMatStone, 14));
    c.ShadedEllipse(22, 4, 4, 3, kMatStone, 11, 15);
    c.Rect(17, 12, 3, 1, Tone(kMatSkin, 2));
    c.Rect(24, 12, 3, 1, Tone(kMatSkin, 2));
    c.Set(17, 19, Tone(kMatSkin, 2));
    c.Set(27, 19, Tone(kMatSkin, 2));
  }
  return Finish(c);
}

ArtCanvas Ornament() {
  // A stone urn on a plinth.
  ArtCanvas c(40, 56);
  Block(c, 6, 44, 28, 12, kMatStone, 9);
  for (i32 y = 10; y < 44; ++y) {
    // The factor 0.9 stops the sine short of zero, so the foot keeps a radius of about 9 from row
    // 38 on; the belly is 16 near row 26.
    const double t = (y - 10) / 34.0, r = 6 + 10 * std::sin(std::min(1.0, t * 1.2) * 3.14159 * 0.9);
    c.ShadedColumn((i32)std::lround(20 - r), y, (i32)std::lround(2 * r), 1, kMatStone, 4, 13);
  }
  c.Ellipse(20, 10, 12, 3, Tone(kMatStone, 11));
  c.Ellipse(20, 10, 9, 2, Tone(kMatStone, 2));
  // Painted last, so the leaves cover most of the dark mouth and appear to grow from it.
  c.Ellipse(20, 7, 10, 5, Tone(kMatLeaf, 7));
  return Finish(c);
}

}  // namespace

// Runs of ids become styles by subtracting the first id. Several painters use the style as an
// index without testing it: Rock, Flower and Pool have tables of six, so their ranges must stay
// six ids long unless the tables grow.
ArtCanvas DrawFloorFamily(u16 id) {
  switch (id) {
    case 7140: return Ornament();
    case 7360: return Hole(0, false);
    case 7361: return Hole(0, true);
    case 7362: return Hole(1, false);
    case 7363: return Hole(2, false);
    case 7364: return Hole(2, true);
    case kHole01CoverRecord: return HoleCover(90, 28);
    case kHole03CoverRecord: return HoleCover(62, 20);
    case 7367: return Ladder();
    case 7370:
    case 7371:
    case 7372:
    case 7373:
    case 7374: return Bush(id - 7370);
    // Named ids share the switch with plain numbers, so one whose value equals a number already
    // listed would not compile.
    case kFruitRecord: return Fruit();
    case 7380:
    case 7381: return Fern(id == 7381);
    case 7400:
    case 7401: return Grass(id == 7401);
    case 7410:
    case 7411:
    case 7412: return Mushroom(id - 7410);
    case 7430:
    case 7431:
    case 7432:
    case 7433:
    case 7434:
    case 7435: return Tree(id - 7430);
    case 7440:
    case 7441: return Pine(id == 7441);
    case 7460:
    case 7461:
    case 7462:
    case 7463: return TreeGroupTree(id - 7460);
    case 7470:
    case 7471: return Barrel(id == 7471);
    case 7480:
    case 7481: return Blood(id == 7481);
    case 7500:
    case 7501:
    case 7502: return Column(id - 7500);
    case kPoolSparkleRecord: return Sparkle(6);
    case 7560:
    case 7561: return Vase(id == 7561);
    case 7606:
    case 7607: return Junk(id == 7607);
    case 7610: return Totem();
    case 7611:
    case 7612: return Statue(id == 7612);
    case 7620:
    case 7621: return Table(id == 7621);
    case 7630: return Well();
    case 7631:
    case 7632:
    case 7633:
    case 7634: return WellWater(id - 7631);
    case 7640: return FloorTrap();
    case 7641: return Blade();
    case 7650: return RunePlate();
    case kRuneTrapSparkleRecord: return Sparkle(6);
    case 7700:
    case 7701: return Stand(id == 7701);
    case 7702: return Sphere(kMatWater);
    case 7703: return Sphere(kMatLeaf);
    case 7704: return Sphere(kMatPurple);
    case 7710:
    case 7711: return SpiderEgg(false, id == 7711);
    case 7720:
    case 7721: return SpiderEgg(true, id == 7721);
    case 7791: return Cupboard();
    case 7820:
    // Here the first id of the pair gives true, and so it does for Person, while pairs such as
    // 7380 and 7381 give true for the second.
    case 7821: return Stairs(id == 7820);
    case 7850:
    case 7851: return FloorSwitch(id == 7851);
    case 7890:
    case 7891: return Person(id == 7890);
    case 7930: return Teleport();
    case kTeleportSparkleRecord: return Sparkle(5);
    default: break;
  }
  // Reached only by ids the switch does not name; a case above wins over a range here.
  if (id >= 7390 && id <= 7395) return Flower(id - 7390);
  if (id >= 7420 && id <= 7423) return Roots(id - 7420);
  if (id >= 7450 && id <= 7456) return SwampTree(id - 7450);
  if (id >= 7520 && id <= 7525) return Pool(id - 7520);
  if (id >= 7540 && id <= 7545) return Rock(id - 7540);
  if (id >= 7550 && id <= 7552) return Dripstone(id - 7550);
  // An id outside this family gives an empty canvas and no message.
  return ArtCanvas();
}
