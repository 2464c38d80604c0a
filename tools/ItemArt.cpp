/*
 * Paints the item pictures in code and builds the colour tables that recolour them, then hands
 * both to a DataBuilder as records. A record id is first matched to an item kind through
 * kItemKindRows or the catalogue; the kind then picks a drawing routine, which lays weapons along
 * an Axis and fits other things into a Box. The same routines serve the inventory cells, the floor
 * icons and the paper doll, so a change to one shape shows in each place its kind is drawn.
 * ItemArtPictureIds and DrawItemArtPicture have to agree, because a listed id that yields an empty
 * picture makes AddItemArt return 0.
 */
#include "tools/ItemArt.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <set>

#include "content/ItemCatalogue.h"
#include "content/SpellTable.h"
#include "platform/ColourVariant.h"
#include "platform/RecordIds.h"
#include "tools/CharacterArt.h"
#include "tools/DataBuilder.h"
#include "tools/InterfaceArt.h"
#include "tools/RemapArt.h"

namespace {

// InventoryPicture draws the item two pixels smaller than this and stamps it at (1, 1), which
// leaves a one-pixel border of background on every side.
constexpr i32 kCell = 40;  // inventory pictures fill a grid cell

// The pieces of art the item colours must leave alone: black and the
// neutral grey row, which the cell backgrounds and outlines are drawn in.
bool KeptByRemaps(int index) { return index == 0 || (index >= 0x30 && index <= 0x3f); }

Rgb Grey(int level) { return Tone(kMatGrey, level); }

// ---------------------------------------------------------------------------
// Geometry helpers: shapes are laid along an axis from a (the grip or the
// bottom) to b (the tip or the top); n offsets across it, in pixels.

struct Axis {
  // Positions along the axis are fractions of its length, while offsets across it are pixels.
  // Stretching an axis therefore lengthens a weapon without making it thicker.
  double ax, ay, bx, by;
  double Length() const { return std::hypot(bx - ax, by - ay); }
  // The offset runs along the axis direction turned by a quarter. On an upright axis from (10, 50)
  // to (10, 10) the direction is (0, -1), so At(0.5, 3) gives (13, 30): positive n lies to the
  // right of a weapon pointing up. An axis of no length counts as pointing up, which avoids a
  // division by zero.
  ArtPoint At(double t, double n) const {
    double len = Length();
    double ux = len > 0 ? (bx - ax) / len : 0, uy = len > 0 ? (by - ay) / len : -1;
    return {ax + (bx - ax) * t - uy * n, ay + (by - ay) * t + ux * n};
  }
};

// The widths w0 and w1 are half-widths measured from the axis, so a value of 5 gives a band 10
// pixels across. The corners go round the outline in order; swapping two of them would make the
// polygon cross itself.
void Quad(ArtCanvas& c, const Axis& axis, double t0, double t1, double w0, double w1, Rgb colour) {
  c.Polygon({axis.At(t0, -w0), axis.At(t1, -w1), axis.At(t1, w1), axis.At(t0, w0)}, colour);
}

void Stroke(ArtCanvas& c, const Axis& axis, double t0, double t1, double radius, Rgb colour) {
  ArtPoint p = axis.At(t0, 0), q = axis.At(t1, 0);
  c.ThickLine(p.x, p.y, q.x, q.y, radius, colour);
}

void Dot(ArtCanvas& c, ArtPoint p, double r, ArtMaterial m, int low, int high) {
  c.ShadedEllipse(p.x, p.y, r, r, m, low, high);
}

// A blade: lit edge on one side, the darker flat on the other.
void Blade(ArtCanvas& c, const Axis& axis, double t0, double t1, double width, double curve) {
  // Both edges are sampled at the same 13 positions, which lets the outline and the lit edge be
  // built from matching points.
  const int steps = 12;
  std::vector<ArtPoint> left, right;
  for (int i = 0; i <= steps; ++i) {
    double t = t0 + (t1 - t0) * i / steps;
    // The half-width shrinks evenly from the full width to about half of it at the second last
    // sample, then drops to zero at the last one, so the blade closes in a point instead of a
    // blunt end.
    double taper = i == steps ? 0 : width * (1.0 - 0.55 * (double)i / steps);
    // A quarter sine wave carries the middle line sideways from 0 at the guard to its greatest
    // offset at the tip. With curve 1 on an axis 50 pixels long the tip stands 4 pixels off; with
    // curve 0 the blade is straight.
    double bend = curve * std::sin(3.14159 * (double)i / steps / 2) * axis.Length() * 0.08;
    left.push_back(axis.At(t, bend - taper));
    right.push_back(axis.At(t, bend + taper));
  }
  // The outline goes up the left edge and comes back down the right one, hence the reversed loop.
  // Appending the right edge in its stored order would twist the shape.
  std::vector<ArtPoint> shape = left;
  for (int i = steps; i >= 0; --i) shape.push_back(right[i]);
  c.Polygon(shape, Tone(kMatMetal, 9));
  for (int i = 0; i < steps; ++i) {
    ArtPoint p = left[i], q = left[i + 1];
    c.ThickLine(p.x, p.y, q.x, q.y, 0.6, Tone(kMatMetal, 14));
  }
  // The ridge is one straight line that stops at 80 percent of the blade. Its far end moves
  // sideways by slightly less than the bend there, which keeps it inside a curved blade.
  ArtPoint m0 = axis.At(t0, curve * 0), m1 = axis.At(t0 + (t1 - t0) * 0.8, curve * axis.Length() * 0.06);
  c.ThickLine(m0.x, m0.y, m1.x, m1.y, 0.5, Tone(kMatMetal, 6));
}

// The wrapping is spaced by fractions of the axis, so a longer weapon has its turns further apart,
// not more of them. Each turn leans forward by 0.015 of the axis to look wound.
void Grip(ArtCanvas& c, const Axis& axis, double t0, double t1, double radius) {
  Stroke(c, axis, t0, t1, radius, Tone(kMatLeather, 6));
  for (double t = t0; t < t1; t += 0.04) {
    ArtPoint p = axis.At(t, -radius), q = axis.At(t + 0.015, radius);
    c.Line((i32)p.x, (i32)p.y, (i32)q.x, (i32)q.y, Tone(kMatLeather, 10));
  }
}

void Haft(ArtCanvas& c, const Axis& axis, double t0, double t1, double radius) {
  Stroke(c, axis, t0, t1, radius, Tone(kMatWood, 7));
  // The highlight runs at half the radius on the negative side of the axis, the same side on which
  // Blade puts its lit edge.
  ArtPoint p = axis.At(t0, -radius * 0.5), q = axis.At(t1, -radius * 0.5);
  c.ThickLine(p.x, p.y, q.x, q.y, radius * 0.35, Tone(kMatWood, 11));
}

// ---------------------------------------------------------------------------
// Weapons, drawn along an axis.

void DrawSword(ArtCanvas& c, const Axis& a, double width, double curve, double guard, bool big) {
  // The parts follow one another along the axis: pommel at 0.02, grip from 0.04, guard round tg,
  // blade from just past the guard to 1.0. HoldAlong returns the middle of this grip, 0.12 for the
  // short one (0.04 to 0.2) and 0.14 for the big one (0.04 to 0.24), so the two have to change
  // together.
  Grip(c, a, 0.04, big ? 0.24 : 0.2, width * 0.45);
  Dot(c, a.At(0.02, 0), width * 0.6, kMatGold, 6, 13);
  double tg = big ? 0.26 : 0.22;
  Quad(c, a, tg - 0.02, tg + 0.02, guard, guard, Tone(kMatGold, 9));
  Blade(c, a, tg + 0.02, 1.0, width, curve);
}

void DrawAxe(ArtCanvas& c, const Axis& a, double size, bool twoHeads) {
  Haft(c, a, 0.0, 0.95, size * 0.16);
  // The side is 1 or -1 and multiplies each sideways offset, so the second head is an exact mirror
  // of the first.
  auto head = [&](double side) {
    c.Polygon({a.At(0.68, 0), a.At(0.6, side * size * 0.55), a.At(0.62, side * size * 1.0), a.At(0.8, side * size * 1.1),
               a.At(0.98, side * size * 1.0), a.At(0.98, side * size * 0.55), a.At(0.9, 0)},
              Tone(kMatMetal, 9));
    ArtPoint e0 = a.At(0.62, side * size * 1.0), e1 = a.At(0.98, side * size * 1.0);
    c.ThickLine(e0.x, e0.y, e1.x, e1.y, 0.7, Tone(kMatMetal, 14));
  };
  head(1);
  if (twoHeads) head(-1);
  // The collar is painted after the heads so that it covers the place where they meet the haft.
  Quad(c, a, 0.76, 0.86, size * 0.2, size * 0.2, Tone(kMatMetal, 5));
}

void DrawHammer(ArtCanvas& c, const Axis& a, double size, bool big) {
  Haft(c, a, 0.0, 0.9, size * 0.15);
  double w = big ? size * 0.75 : size * 0.55;
  Quad(c, a, big ? 0.7 : 0.76, 0.98, w, w, Tone(kMatMetal, 8));
  // A lighter block lies inside the darker one at 85 percent of its width and a little shorter,
  // which leaves a dark rim round the hammer head.
  Quad(c, a, big ? 0.72 : 0.78, 0.96, w * 0.85, w * 0.85, Tone(kMatMetal, 11));
  c.ThickLine(a.At(0.97, -w).x, a.At(0.97, -w).y, a.At(0.97, w).x, a.At(0.97, w).y, 0.6, Tone(kMatMetal, 14));
  if (big) Quad(c, a, 0.98, 1.0, size * 0.15, 0.0, Tone(kMatMetal, 10));
}

void DrawClub(ArtCanvas& c, const Axis& a, double size) {
  c.Polygon({a.At(0, -size * 0.14), a.At(1, -size * 0.42), a.At(1, size * 0.42), a.At(0, size * 0.14)}, Tone(kMatWood, 7));
  Dot(c, a.At(0.93, 0), size * 0.42, kMatWood, 5, 11);
  // The knots sit at 0.45, 0.62 and 0.79 of the length and change sides each time, starting on the
  // negative side.
  for (int k = 0; k < 3; ++k) Dot(c, a.At(0.45 + 0.17 * k, (k % 2 ? 1 : -1) * size * 0.2), size * 0.08, kMatWood, 3, 5);
}

void DrawFlail(ArtCanvas& c, const Axis& a, double size) {
  Haft(c, a, 0.0, 0.5, size * 0.15);
  Dot(c, a.At(0.52, 0), size * 0.16, kMatMetal, 6, 12);
  // Each link lies further along and further out than the one before. The chain leaves the end of
  // the haft and swings to the positive side, where the ball hangs.
  for (int k = 0; k < 4; ++k) {
    ArtPoint p = a.At(0.56 + 0.07 * k, size * 0.22 * k);
    c.EllipseRing(p.x, p.y, size * 0.1 + 0.6, size * 0.1 + 0.6, Tone(kMatMetal, 10));
  }
  ArtPoint ball = a.At(0.86, size * 0.9);
  // The spikes start at the centre of the ball and are drawn before it, so the ball hides their
  // roots. With size 10 they reach 5.5 pixels and the ball covers 4, which leaves 1.5 pixels
  // showing.
  for (int s = 0; s < 8; ++s) {
    double ang = s * 3.14159 / 4;
    c.ThickLine(ball.x, ball.y, ball.x + std::cos(ang) * size * 0.55, ball.y + std::sin(ang) * size * 0.55, 0.6,
                Tone(kMatMetal, 12));
  }
  Dot(c, ball, size * 0.4, kMatMetal, 5, 12);
}

void DrawStaff(ArtCanvas& c, const Axis& a, double size, int style) {
  // For style 3 the haft ends at 0.86, exactly where the iron socket below ends, so no wood shows
  // between the socket and the orb.
  Haft(c, a, 0.0, style == 3 ? 0.86 : 0.92, size * 0.13);
  if (style == 0) {  // wood: a plain knob
    Dot(c, a.At(0.94, 0), size * 0.2, kMatWood, 5, 11);
  } else if (style == 1) {  // gothic: a dark cross-piece holding a gem
    Quad(c, a, 0.86, 0.9, size * 0.45, size * 0.45, Tone(kMatMetal, 5));
    c.Polygon({a.At(0.86, -size * 0.3), a.At(1.0, 0), a.At(0.86, size * 0.3)}, Tone(kMatMetal, 7));
    Dot(c, a.At(0.91, 0), size * 0.17, kMatPurple, 7, 14);
  } else if (style == 2) {  // gnarled: knots and a twisted crook
    for (int k = 0; k < 4; ++k) Dot(c, a.At(0.2 + 0.2 * k, (k % 2 ? 1 : -1) * size * 0.1), size * 0.11, kMatWood, 3, 7);
    Stroke(c, a, 0.9, 1.0, size * 0.12, Tone(kMatWood, 6));
    ArtPoint p = a.At(1.0, 0), q = a.At(0.93, size * 0.35);
    c.ThickLine(p.x, p.y, q.x, q.y, size * 0.12, Tone(kMatWood, 6));
    Dot(c, a.At(0.95, size * 0.12), size * 0.1, kMatLeaf, 8, 13);
  } else {  // war staff: an iron-shod head with a blue orb
    Quad(c, a, 0.8, 0.86, size * 0.22, size * 0.3, Tone(kMatMetal, 8));
    Dot(c, a.At(0.93, 0), size * 0.24, kMatSky, 7, 15);
    Quad(c, a, 0.0, 0.05, size * 0.16, size * 0.16, Tone(kMatMetal, 8));
  }
}

// The string is the axis itself and the wood bulges to its negative side, which is the left when
// the bow is held upright.
void DrawBow(ArtCanvas& c, const Axis& a, double size, bool longBow) {
  const int steps = 16;
  // The belly's depth in pixels. BowBend repeats these results for the size of 14 used on the
  // paper doll: 14 * 0.5 = 7 for the long bow and 14 * 0.7 = 9.8 for the other.
  double bend = size * (longBow ? 0.5 : 0.7);
  ArtPoint prev = a.At(0, 0);
  for (int i = 1; i <= steps; ++i) {
    double t = (double)i / steps;
    // Half a sine wave is practically zero at both ends and greatest in the middle, so the tips of
    // the bow meet the ends of the string.
    ArtPoint p = a.At(t, -bend * std::sin(3.14159 * t));
    c.ThickLine(prev.x, prev.y, p.x, p.y, size * 0.11 + 0.4, Tone(kMatWood, 8));
    prev = p;
  }
  ArtPoint s0 = a.At(0, 0), s1 = a.At(1, 0);
  c.Line((i32)s0.x, (i32)s0.y, (i32)s1.x, (i32)s1.y, Tone(kMatSand, 13));
  Quad(c, a, 0.44, 0.56, size * 0.05, size * 0.05, Grey(3));
  Quad(c, a, 0.45, 0.55, bend * 0.9 + size * 0.1, bend * 0.9 + size * 0.1, Tone(kMatLeather, 5));
}

void DrawArrow(ArtCanvas& c, const Axis& a, double size) {
  // The shaft runs to 0.86 while the head begins at 0.84. The overlap keeps a gap from opening
  // between them at small sizes.
  Stroke(c, a, 0.0, 0.86, size * 0.05 + 0.3, Tone(kMatWood, 10));
  c.Polygon({a.At(0.84, -size * 0.16), a.At(1.0, 0), a.At(0.84, size * 0.16)}, Tone(kMatMetal, 11));
  c.Polygon({a.At(0.0, -size * 0.18), a.At(0.14, -size * 0.18), a.At(0.18, 0), a.At(0.14, size * 0.18),
             a.At(0.0, size * 0.18)},
            Tone(kMatRed, 10));
}

void DrawQuiver(ArtCanvas& c, double x, double y, double w, double h) {
  Axis up{x + w * 0.5, y + h, x + w * 0.5, y};
  // The arrows go in before the quiver, whose body then hides their lower parts. They reach down
  // to half the height and the body starts 30 percent below the top, so that top part stays in
  // view. The outer two lean outwards.
  for (int k = 0; k < 3; ++k) {
    Axis arrow{x + w * (0.35 + 0.15 * k), y + h * 0.5, x + w * (0.3 + 0.2 * k), y};
    DrawArrow(c, arrow, w);
  }
  // The up axis starts at the bottom of the box, so 0.0 to 0.7 is the lower seventy percent. The
  // mouth is a little wider than the base.
  Quad(c, up, 0.0, 0.7, w * 0.38, w * 0.45, Tone(kMatLeather, 7));
  Quad(c, up, 0.62, 0.7, w * 0.47, w * 0.47, Tone(kMatLeather, 11));
  Stroke(c, up, 0.05, 0.62, w * 0.06, Tone(kMatLeather, 10));
  Quad(c, up, 0.25, 0.3, w * 0.42, w * 0.42, Tone(kMatGold, 8));
}

// ---------------------------------------------------------------------------
// Things that are worn, drawn into a box; `female` shapes the cut.

struct Box {
  double x, y, w, h;
  // Maps fractions of the box to pixels, with (0, 0) at the top left and (1, 1) at the bottom
  // right. Since x depends on u alone and y on v alone, callers that need one coordinate pass 0
  // for the other.
  ArtPoint P(double u, double v) const { return {x + w * u, y + h * v}; }
};

std::vector<ArtPoint> Points(const Box& b, std::initializer_list<std::pair<double, double>> uv) {
  std::vector<ArtPoint> points;
  for (auto& p : uv) points.push_back(b.P(p.first, p.second));
  return points;
}

// The body armour and shirts: a torso with shoulders; the style sets the
// material and its markings.
enum TorsoStyle { kTorsoMail, kTorsoRune, kTorsoRing, kTorsoPlate, kTorsoLeather, kTorsoPadded, kTorsoStudded,
                  kTorsoShirt, kTorsoLeatherShirt, kTorsoChainShirt };

void DrawTorso(ArtCanvas& c, const Box& b, TorsoStyle style, bool female) {
  bool metal = style == kTorsoMail || style == kTorsoRune || style == kTorsoRing || style == kTorsoPlate ||
               style == kTorsoChainShirt;
  bool cloth = style == kTorsoShirt;
  ArtMaterial m = metal ? kMatMetal : cloth ? kMatSand : kMatLeather;
  // Both numbers are insets from each side, so a larger one means a narrower body. The woman's
  // waist takes 40 percent of the box width and her hips 80; the man's take 56 and 68.
  double waist = female ? 0.3 : 0.22, hip = female ? 0.1 : 0.16;
  // The points go round the torso from the left shoulder. Each point at u has a partner at 1 - u
  // on the same height, so a changed corner needs its partner changed too or the body turns
  // lopsided.
  auto body = Points(b, {{0.0, 0.12}, {0.2, 0.0}, {0.38, 0.05}, {0.5, 0.12}, {0.62, 0.05}, {0.8, 0.0}, {1.0, 0.12},
                         {1.0 - 0.05, 0.38}, {1.0 - waist, 0.55}, {1.0 - hip, 1.0}, {hip, 1.0}, {waist, 0.55},
                         {0.05, 0.38}});
  c.Polygon(body, Tone(m, 8));
  // Light from the upper left.
  for (int y = (int)b.y; y < (int)(b.y + b.h); ++y)
    for (int x = (int)b.x; x < (int)(b.x + b.w * 0.35); ++x) c.Tint(x, y, Tone(m, 10));
  if (female) {
    c.ShadedEllipse(b.x + b.w * 0.34, b.y + b.h * 0.3, b.w * 0.16, b.h * 0.1, m, 7, 11);
    c.ShadedEllipse(b.x + b.w * 0.66, b.y + b.h * 0.3, b.w * 0.16, b.h * 0.1, m, 6, 10);
  }
  switch (style) {
    case kTorsoMail:
    case kTorsoChainShirt:
    case kTorsoRing:
      // Rings are spaced three pixels apart and mail two. For mail, y / 2 flips between even and
      // odd from one row to the next, so on rows 3, 5 and 7 the first column shifts by 1, 0 and 1
      // and the links are staggered.
      for (int y = (int)b.y + 2; y < (int)(b.y + b.h); y += style == kTorsoRing ? 3 : 2)
        for (int x = (int)b.x + ((y / 2) % 2); x < (int)(b.x + b.w); x += style == kTorsoRing ? 3 : 2)
          c.Tint(x, y, Tone(m, style == kTorsoRing ? 4 : 5));
      break;
    case kTorsoRune:
      for (int k = 0; k < 3; ++k) {
        ArtPoint p = b.P(0.35 + 0.15 * k, 0.45);
        c.Ellipse(p.x, p.y, 1.2, 2.2, Tone(kMatSky, 13));
      }
      break;
    case kTorsoPlate:
      for (double v : {0.35, 0.6, 0.8}) c.Line((i32)b.P(0.15, v).x, (i32)b.P(0, v).y, (i32)b.P(0.85, v).x, (i32)b.P(0, v).y, Tone(m, 4));
      c.ShadedEllipse(b.x + b.w * 0.1, b.y + b.h * 0.1, b.w * 0.14, b.h * 0.1, m, 7, 14);
      c.ShadedEllipse(b.x + b.w * 0.9, b.y + b.h * 0.1, b.w * 0.14, b.h * 0.1, m, 6, 12);
      break;
    case kTorsoStudded:
      // The steps give five rows of four studs, each a single pixel. Both loops stop short of the
      // edge, which keeps the studs off the sides and the hem.
      for (double v = 0.25; v < 0.95; v += 0.17)
        for (double u = 0.25; u < 0.8; u += 0.17) c.Tint((i32)b.P(u, v).x, (i32)b.P(u, v).y, Tone(kMatMetal, 13));
      break;
    case kTorsoPadded:
      for (double v = 0.2; v < 1.0; v += 0.16)
        c.Line((i32)b.P(0.1, v).x, (i32)b.P(0, v).y, (i32)b.P(0.9, v).x, (i32)b.P(0, v).y, Tone(m, 5));
      break;
    case kTorsoShirt:
    case kTorsoLeatherShirt:
      c.Polygon(Points(b, {{0.4, 0.05}, {0.5, 0.25}, {0.6, 0.05}}), Tone(m, 4));
      break;
    // Plain leather has no case of its own and keeps just the shaded body and the belt.
    default:
      break;
  }
  // A belt.
  c.Rect((i32)b.P(waist, 0.55).x, (i32)b.P(0, 0.72).y, (i32)(b.w * (1 - 2 * waist)) + 1, 2, Tone(kMatLeather, 4));
  // The outline comes last so that it takes in the whole finished shape. Routines that draw one
  // piece of a pair, such as DrawBoot and DrawGauntlet, leave it to their caller.
  c.Outline(Ink());
}

void DrawShield(ArtCanvas& c, const Box& b, int style) {
  ArtMaterial m = style == 3 ? kMatWood : kMatMetal;
  std::vector<ArtPoint> shape;
  if (style == 3) {  // round
    c.ShadedEllipse(b.x + b.w / 2, b.y + b.h / 2, b.w / 2, b.h / 2, m, 5, 11);
    c.EllipseRing(b.x + b.w / 2, b.y + b.h / 2, b.w / 2 - 1, b.h / 2 - 1, Tone(kMatMetal, 10));
    c.ShadedEllipse(b.x + b.w / 2, b.y + b.h / 2, b.w * 0.14, b.h * 0.14, kMatMetal, 6, 14);
  } else {
    shape = Points(b, {{0.0, 0.0}, {1.0, 0.0}, {1.0, 0.5}, {0.5, 1.0}, {0.0, 0.5}});
    c.Polygon(shape, Tone(m, 8));
    // The left half is painted again in a lighter tone inside a margin, which gives the shield a
    // rim and a ridge down the middle.
    c.Polygon(Points(b, {{0.1, 0.07}, {0.5, 0.07}, {0.5, 0.9}, {0.1, 0.48}}), Tone(m, 11));
    // Styles 0 and 3 never use this colour. Style 2 has no entry of its own and takes the red at
    // the end; together with 1 and 6 it reaches the last branch below, which draws a cross.
    Rgb mark = style == 1 ? Tone(kMatSky, 13) : style == 4 ? Tone(kMatLeaf, 10) : style == 5 ? Tone(kMatRed, 6)
               : style == 6 ? Tone(kMatGold, 11) : Tone(kMatRed, 9);
    ArtPoint centre = b.P(0.5, 0.42);
    if (style == 0) {  // spiked
      for (auto uv : {std::pair<double, double>{0.5, 0.42}, {0.25, 0.2}, {0.75, 0.2}})
        c.Polygon({b.P(uv.first - 0.08, uv.second), b.P(uv.first, uv.second - 0.12), b.P(uv.first + 0.08, uv.second),
                   b.P(uv.first, uv.second + 0.08)},
                  Tone(kMatMetal, 14));
    } else if (style == 4) {  // serpent
      // Ten overlapping dots follow a sine curve down the shield, from 15 percent of its height to
      // 73.5, swinging at most 18 percent of the width to either side.
      for (int i = 0; i < 10; ++i)
        c.Ellipse(centre.x + std::sin(i * 0.9) * b.w * 0.18, b.y + b.h * (0.15 + i * 0.065), 1.4, 1.4, mark);
    } else if (style == 5) {  // grim: a skull
      c.Ellipse(centre.x, centre.y, b.w * 0.18, b.h * 0.14, Tone(kMatSand, 13));
      c.Rect((i32)(centre.x - b.w * 0.12), (i32)centre.y - 1, 2, 2, Ink());
      c.Rect((i32)(centre.x + b.w * 0.05), (i32)centre.y - 1, 2, 2, Ink());
    } else {
      c.Rect((i32)(centre.x - 1), (i32)(b.y + b.h * 0.12), 3, (i32)(b.h * 0.65), mark);
      c.Rect((i32)(b.x + b.w * 0.2), (i32)(centre.y - 1), (i32)(b.w * 0.6), 3, mark);
    }
  }
  c.Outline(Ink());
}

void DrawHelm(ArtCanvas& c, const Box& b, int style, bool female) {
  // The crown shares nothing with the domed helms, so it draws its own outline and returns.
  if (style == 0) {  // crown
    c.Polygon(Points(b, {{0.0, 1.0}, {0.0, 0.3}, {0.2, 0.6}, {0.35, 0.1}, {0.5, 0.55}, {0.65, 0.1}, {0.8, 0.6},
                         {1.0, 0.3}, {1.0, 1.0}}),
              Tone(kMatGold, 10));
    c.Rect((i32)b.x, (i32)(b.y + b.h * 0.75), (i32)b.w, 2, Tone(kMatGold, 6));
    c.Ellipse(b.x + b.w * 0.5, b.y + b.h * 0.82, 1.5, 1.5, Tone(kMatRed, 10));
    c.Outline(Ink());
    return;
  }
  ArtMaterial m = style == 4 ? kMatSand : kMatMetal;
  c.ShadedEllipse(b.x + b.w / 2, b.y + b.h * 0.55, b.w / 2, b.h * 0.5, m, 6, 13);
  // The dome's centre lies at 55 percent of the height with a radius of 50, so it hangs 5 percent
  // below the box. Clearing that strip gives the helm a flat lower edge, and it has to happen
  // before the outline.
  c.ClearRect((i32)b.x, (i32)(b.y + b.h), (i32)b.w + 1, (i32)b.h);
  // In effect this selects styles 2, 3 and 5, since the crown has already returned. The plate
  // squares off the lower half of the dome and carries the eye slit; style 3 adds an upright slit.
  if (style >= 2 && style != 4) {  // full and great helms cover the face
    c.Rect((i32)b.x, (i32)(b.y + b.h * 0.5), (i32)b.w, (i32)(b.h * 0.5), Tone(m, 8));
    c.Rect((i32)(b.x + b.w * 0.2), (i32)(b.y + b.h * 0.55), (i32)(b.w * 0.6), 2, Ink());
    if (style == 3) c.Rect((i32)(b.x + b.w * 0.45), (i32)(b.y + b.h * 0.6), 2, (i32)(b.h * 0.35), Ink());
  }
  if (style == 1) c.Rect((i32)(b.x + b.w * 0.45), (i32)(b.y + b.h * 0.5), 2, (i32)(b.h * 0.4), Tone(m, 5));
  if (style == 4) {  // bone: horns
    // The horn tips lean one pixel outside the box on each side, so the box must not touch the
    // edge of the picture.
    c.ThickLine(b.x + 1, b.y + b.h * 0.5, b.x - 1, b.y + 1, 1.2, Tone(kMatSand, 14));
    c.ThickLine(b.x + b.w - 1, b.y + b.h * 0.5, b.x + b.w + 1, b.y + 1, 1.2, Tone(kMatSand, 14));
  }
  if (style == 5) {  // wings
    for (double side : {-1.0, 1.0}) {
      // A wing starts at 48 percent of the width from the middle and reaches another 30, which
      // puts its tip 28 percent beyond the box. DollPicture widens the padding of kind 38 for this
      // reason.
      double cx = b.x + b.w / 2 + side * b.w * 0.48;
      c.Polygon({{cx, b.y + b.h * 0.55}, {cx + side * b.w * 0.3, b.y}, {cx + side * b.w * 0.1, b.y + b.h * 0.3}},
                Tone(kMatSky, 14));
    }
  }
  if (female && style != 4) c.Rect((i32)(b.x + b.w * 0.7), (i32)(b.y + b.h * 0.9), (i32)(b.w * 0.3), (i32)(b.h * 0.1) + 1, Tone(kMatGold, 9));
  c.Outline(Ink());
}

void DrawLegs(ArtCanvas& c, const Box& b, int style, bool female) {
  ArtMaterial m = style == 0 ? kMatSand : style == 4 ? kMatMetal : kMatLeather;
  // One polygon makes both legs: the point at (0.5, 0.25) is the crotch, and the two ankles at
  // 0.44 and 0.56 leave a gap between them.
  c.Polygon(Points(b, {{0.05, 0.0}, {0.95, 0.0}, {1.0, 1.0}, {0.56, 1.0}, {0.5, 0.25}, {0.44, 1.0}, {0.0, 1.0}}), Tone(m, 8));
  for (int y = (int)b.y; y < (int)(b.y + b.h); ++y)
    for (int x = (int)b.x; x < (int)(b.x + b.w * 0.25); ++x) c.Tint(x, y, Tone(m, 10));
  c.Rect((i32)b.x + 1, (i32)b.y, (i32)b.w - 2, 2, Tone(kMatLeather, 4));
  // The joints are drawn for each leg on its own, starting at 0.05 and 0.56, so that no line
  // crosses the gap between the legs.
  if (style == 4)
    for (double v : {0.3, 0.5, 0.7}) {
      c.Rect((i32)b.P(0.05, v).x, (i32)b.P(0, v).y, (i32)(b.w * 0.4), 1, Tone(m, 4));
      c.Rect((i32)b.P(0.56, v).x, (i32)b.P(0, v).y, (i32)(b.w * 0.4), 1, Tone(m, 4));
    }
  if (female) c.Rect((i32)b.P(0.45, 0).x, (i32)b.y + 2, (i32)(b.w * 0.1) + 1, 2, Tone(kMatGold, 9));
  c.Outline(Ink());
}

void DrawSkirt(ArtCanvas& c, const Box& b, int style) {
  ArtMaterial m = style == 2 ? kMatPurple : style == 1 ? kMatMetal : kMatLeather;
  c.Polygon(Points(b, {{0.15, 0.0}, {0.85, 0.0}, {1.0, 1.0}, {0.0, 1.0}}), Tone(m, 8));
  // The pleats fan out towards the hem, because the lower end moves away from the middle in
  // proportion to its distance from it. A pleat at 0.2 ends at 0.14, and one at 0.5 would fall
  // straight down.
  for (double u = 0.2; u < 0.9; u += 0.16) c.Line((i32)b.P(u, 0.1).x, (i32)b.P(0, 0.1).y, (i32)b.P(u + (u - 0.5) * 0.2, 1).x, (i32)(b.y + b.h - 1), Tone(m, 5));
  if (style == 1)
    for (double u = 0.05; u < 1.0; u += 0.15) c.Rect((i32)b.P(u, 0.9).x, (i32)b.P(0, 0.8).y, 2, (i32)(b.h * 0.2), Tone(m, 12));
  c.Rect((i32)b.P(0.15, 0).x, (i32)b.y, (i32)(b.w * 0.7), 2, Tone(kMatLeather, 4));
  c.Outline(Ink());
}

void DrawBoot(ArtCanvas& c, double x, double y, double w, double h, ArtMaterial m, bool left, int style) {
  double toe = left ? -1 : 1;
  double cx = x + w / 2;
  std::vector<ArtPoint> shape = {{cx - w * 0.3, y}, {cx + w * 0.3, y}, {cx + w * 0.3, y + h * 0.72},
                                 {cx + toe * w * 0.55, y + h * 0.8}, {cx + toe * w * 0.55, y + h},
                                 {cx - toe * w * 0.35, y + h}, {cx - w * 0.32, y + h * 0.72}};
  c.Polygon(shape, Tone(m, 7));
  c.Rect((i32)(cx - w * 0.3), (i32)y, (i32)(w * 0.2), (i32)(h * 0.7), Tone(m, 10));
  c.Rect((i32)(cx - w * 0.32), (i32)(y + h * 0.92), (i32)(w * 0.9), 2, Tone(kMatLeather, 3));
  // The bands add up: style 3 gets this one, and style 4 gets it together with the one below.
  if (style >= 3) c.Rect((i32)(cx - w * 0.3), (i32)(y + h * 0.2), (i32)(w * 0.6), 2, Tone(kMatMetal, 12));
  if (style == 4) c.Rect((i32)(cx - w * 0.3), (i32)(y + h * 0.45), (i32)(w * 0.6), 2, Tone(kMatMetal, 12));
}

void DrawBoots(ArtCanvas& c, const Box& b, int style) {
  ArtMaterial m = style >= 2 ? kMatMetal : kMatLeather;
  // Replaces the leather chosen just above, so style 0 is wood, 1 is leather and 2 upwards are
  // metal.
  if (style == 0) m = kMatWood;
  DrawBoot(c, b.x, b.y, b.w * 0.45, b.h, m, true, style);
  DrawBoot(c, b.x + b.w * 0.55, b.y, b.w * 0.45, b.h, m, false, style);
  c.Outline(Ink());
}

void DrawGauntlet(ArtCanvas& c, double x, double y, double w, double h, bool battle) {
  c.ShadedEllipse(x + w / 2, y + h * 0.35, w * 0.5, h * 0.35, kMatMetal, 6, 12);
  // The fingers start at 0.1, 0.32, 0.54 and 0.76 of the width. The extra pixel keeps them visible
  // when the glove is so small that 16 percent of it rounds down to nothing.
  for (int f = 0; f < 4; ++f) c.Rect((i32)(x + w * (0.1 + 0.22 * f)), (i32)(y + h * 0.55), (i32)(w * 0.16) + 1, (i32)(h * 0.4), Tone(kMatMetal, 9));
  c.Rect((i32)x, (i32)y, (i32)w, (i32)(h * 0.2) + 1, Tone(kMatLeather, 6));
  // The spike rises a quarter of the glove's height above y, so the caller has to leave that much
  // room above the box.
  if (battle) c.Polygon({{x + w * 0.5, y + h * 0.1}, {x + w * 0.5, y - h * 0.25}, {x + w * 0.7, y + h * 0.15}}, Tone(kMatMetal, 14));
}

// One glove at each end of the box; `share` is the width each takes (the
// paper doll spans both hands, the inventory shows the pair side by side).
void DrawGauntletPair(ArtCanvas& c, const Box& b, bool battle, double share) {
  DrawGauntlet(c, b.x, b.y, b.w * share, b.h, battle);
  // The second glove is placed from the right edge, so both keep to the ends of the box whatever
  // their share. At 0.46 there is a gap of 8 percent between them.
  DrawGauntlet(c, b.x + b.w * (1 - share), b.y, b.w * share, b.h, battle);
  c.Outline(Ink());
}

// ---------------------------------------------------------------------------
// Jewellery and goods, drawn in a square box.

void DrawNecklace(ArtCanvas& c, const Box& b, int style) {
  // The beads follow half a circle from left to right: the cosine spreads them across and the sine
  // lets the chain sag. The lowest bead lies at 60 percent of the height, just above the pendant
  // at 72.
  for (int i = 0; i <= 20; ++i) {
    double t = 3.14159 * i / 20;
    c.Ellipse(b.x + b.w / 2 - std::cos(t) * b.w * 0.4, b.y + b.h * 0.1 + std::sin(t) * b.h * 0.5, 0.9, 0.9, Tone(kMatGold, 11));
  }
  ArtPoint p = b.P(0.5, 0.72);
  if (style == 0) Dot(c, p, b.w * 0.16, kMatGold, 6, 14);                    // medal
  else if (style == 1) Dot(c, p, b.w * 0.13, kMatRed, 7, 14);                // gem
  else {                                                                     // priest: a cross
    c.Rect((i32)p.x - 1, (i32)(p.y - b.h * 0.14), 3, (i32)(b.h * 0.32), Tone(kMatGold, 12));
    c.Rect((i32)(p.x - b.w * 0.1), (i32)(p.y - b.h * 0.06), (i32)(b.w * 0.2) + 1, 3, Tone(kMatGold, 12));
  }
  c.Outline(Ink());
}

void DrawAmulet(ArtCanvas& c, const Box& b, int style) {
  c.Line((i32)b.P(0.2, 0.05).x, (i32)b.P(0, 0.05).y, (i32)b.P(0.5, 0.45).x, (i32)b.P(0, 0.45).y, Tone(kMatLeather, 9));
  c.Line((i32)b.P(0.8, 0.05).x, (i32)b.P(0, 0.05).y, (i32)b.P(0.5, 0.45).x, (i32)b.P(0, 0.45).y, Tone(kMatLeather, 9));
  ArtPoint p = b.P(0.5, 0.66);
  if (style == 0) {  // sun: rays round a disc
    // Twelve rays stand 30 degrees apart. The disc is painted after them and covers all but their
    // outer ends.
    for (int r = 0; r < 12; ++r) {
      double a = r * 3.14159 / 6;
      c.ThickLine(p.x, p.y, p.x + std::cos(a) * b.w * 0.3, p.y + std::sin(a) * b.w * 0.3, 0.7, Tone(kMatFire, 12));
    }
    Dot(c, p, b.w * 0.18, kMatGold, 8, 15);
  } else if (style == 1) {
    c.Polygon({{p.x, p.y - b.h * 0.25}, {p.x + b.w * 0.2, p.y}, {p.x, p.y + b.h * 0.25}, {p.x - b.w * 0.2, p.y}}, Tone(kMatGold, 10));
    Dot(c, p, b.w * 0.07, kMatSky, 8, 14);
  } else {
    Dot(c, p, b.w * 0.22, kMatGold, 5, 12);
    Dot(c, p, b.w * 0.13, kMatPurple, 7, 15);
  }
  c.Outline(Ink());
}

void DrawRing(ArtCanvas& c, const Box& b, int style) {
  ArtPoint p = b.P(0.5, 0.6);
  c.ShadedEllipse(p.x, p.y, b.w * 0.3, b.h * 0.26, kMatGold, 6, 14);
  // Pure black marks the hole for now. The loop at the end finds it again by that colour once the
  // outline has been drawn round a solid shape.
  c.Ellipse(p.x, p.y + 1, b.w * 0.19, b.h * 0.15, {0, 0, 0});
  ArtPoint top = b.P(0.5, 0.32);
  // Style 1 matches no branch here, so that ring keeps a bare band.
  if (style == 0) Dot(c, top, b.w * 0.14, kMatSky, 9, 15);         // opal
  else if (style == 2) Dot(c, top, b.w * 0.13, kMatLeaf, 7, 14);    // gem
  else if (style == 3) Dot(c, top, b.w * 0.07, kMatMetal, 8, 14);   // plain
  c.Outline(Ink());
  // The hole shows the cell behind it.
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      Rgb v = c.At(x, y);
      // The colour alone would not do, since other parts may be black too, so the distance test
      // limits the clearing to the hole. Its centre is one pixel below p, like that of the ellipse
      // painted above; move one and the other has to follow.
      if (c.Opaque(x, y) && v.r == 0 && v.g == 0 && v.b == 0 && std::hypot(x + 0.5 - p.x, y + 0.5 - p.y - 1) < b.w * 0.19)
        c.Clear(x, y);
    }
}

void DrawBook(ArtCanvas& c, const Box& b, ArtMaterial cover, int mark) {
  c.Rect((i32)(b.x + b.w * 0.15), (i32)(b.y + b.h * 0.1), (i32)(b.w * 0.7), (i32)(b.h * 0.8), Tone(cover, 7));
  c.Rect((i32)(b.x + b.w * 0.15), (i32)(b.y + b.h * 0.1), (i32)(b.w * 0.1), (i32)(b.h * 0.8), Tone(cover, 4));
  c.Rect((i32)(b.x + b.w * 0.8), (i32)(b.y + b.h * 0.14), (i32)(b.w * 0.07) + 1, (i32)(b.h * 0.74), Tone(kMatSand, 14));
  ArtPoint p = b.P(0.52, 0.45);
  if (mark == 1) Dot(c, p, b.w * 0.1, kMatGold, 7, 14);
  if (mark == 2) {
    c.Polygon({{p.x, p.y - b.h * 0.15}, {p.x + b.w * 0.12, p.y}, {p.x, p.y + b.h * 0.15}, {p.x - b.w * 0.12, p.y}}, Tone(kMatPurple, 13));
  }
  // The first ray points straight up, as y grows downwards and the angle starts at minus a quarter
  // turn. The others follow every 72 degrees.
  if (mark == 3) {  // spellbook: a star
    for (int r = 0; r < 5; ++r) {
      double a = -3.14159 / 2 + r * 3.14159 * 2 / 5;
      c.ThickLine(p.x, p.y, p.x + std::cos(a) * b.w * 0.16, p.y + std::sin(a) * b.w * 0.16, 0.7, Tone(kMatGold, 13));
    }
  }
  c.Rect((i32)(b.x + b.w * 0.3), (i32)(b.y + b.h * 0.75), (i32)(b.w * 0.45), 1, Tone(kMatGold, 10));
  c.Outline(Ink());
}

void DrawPotion(ArtCanvas& c, const Box& b) {
  ArtPoint body = b.P(0.5, 0.64);
  c.ShadedEllipse(body.x, body.y, b.w * 0.3, b.h * 0.28, kMatSky, 9, 15);  // the glass
  c.Rect((i32)(b.x + b.w * 0.42), (i32)(b.y + b.h * 0.18), (i32)(b.w * 0.16) + 1, (i32)(b.h * 0.22), Tone(kMatSky, 12));
  c.Rect((i32)(b.x + b.w * 0.4), (i32)(b.y + b.h * 0.1), (i32)(b.w * 0.2) + 1, (i32)(b.h * 0.1), Tone(kMatWood, 8));
  // The liquid: mana blue, which the potion colours turn into the others.
  for (int y = (int)(body.y - b.h * 0.08); y < (int)(body.y + b.h * 0.3); ++y)
    for (int x = (int)(body.x - b.w * 0.3); x <= (int)(body.x + b.w * 0.3); ++x) {
      // Scales the pixel's centre to a circle of radius 1. The radii are smaller than those of the
      // glass, so a rim of glass stays round the liquid, and since the loop begins slightly above
      // the middle of the body the liquid has a level surface.
      double dx = (x + 0.5 - body.x) / (b.w * 0.26), dy = (y + 0.5 - body.y) / (b.h * 0.24);
      // Pixels well to the left of the middle take the lighter tone, which makes the liquid look
      // round.
      if (dx * dx + dy * dy <= 1) c.Set(x, y, Tone(kMatWater, dx < -0.3 ? 13 : 10));
    }
  c.Ellipse(body.x - b.w * 0.14, body.y - b.h * 0.12, 1.2, 2.0, Tone(kMatSky, 15));
  c.Outline(Ink());
}

void DrawKey(ArtCanvas& c, const Box& b, int style) {
  ArtPoint bow = b.P(0.3, 0.35);
  double r = b.w * (style == 0 ? 0.12 : 0.16);
  c.ShadedEllipse(bow.x, bow.y, r, r, kMatMetal, 6, 13);
  // As with the ring, black stands for the hole until the last loop clears it.
  c.Ellipse(bow.x, bow.y, r * 0.45, r * 0.45, {0, 0, 0});
  c.ThickLine(bow.x + r * 0.7, bow.y + r * 0.7, b.x + b.w * 0.78, b.y + b.h * 0.78, 1.2, Tone(kMatMetal, 11));
  ArtPoint tip = b.P(0.72, 0.72);
  c.Rect((i32)tip.x, (i32)tip.y + 2, 3, 4, Tone(kMatMetal, 9));
  c.Rect((i32)tip.x - 4, (i32)tip.y - 2, 3, 3, Tone(kMatMetal, 9));
  // This lies on top of the black hole. The last loop clears black pixels alone, so the mark stays
  // while the hole opens round it.
  if (style == 2)  // skeleton key: a skull bow
    c.Rect((i32)bow.x - 1, (i32)bow.y - 1, 3, 2, Tone(kMatSand, 13));
  if (style == 3)  // winged key
    c.Polygon({{bow.x + r, bow.y}, {bow.x + r * 2.6, bow.y - r * 1.4}, {bow.x + r * 1.8, bow.y + r * 0.4}}, Tone(kMatSky, 14));
  c.Outline(Ink());
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x) {
      Rgb v = c.At(x, y);
      // Half a pixel is added so that the distance runs from the pixel's centre. Staying inside r
      // * 0.45 protects black pixels elsewhere on the key.
      if (c.Opaque(x, y) && v.r == 0 && v.g == 0 && v.b == 0 && std::hypot(x + 0.5 - bow.x, y + 0.5 - bow.y) < r * 0.45)
        c.Clear(x, y);
    }
}

void DrawPaper(ArtCanvas& c, const Box& b, int style) {
  if (style == 0) {  // letter: a folded sheet with a seal
    c.Rect((i32)(b.x + b.w * 0.12), (i32)(b.y + b.h * 0.25), (i32)(b.w * 0.76), (i32)(b.h * 0.5), Tone(kMatSand, 13));
    c.Line((i32)(b.x + b.w * 0.12), (i32)(b.y + b.h * 0.25), (i32)(b.x + b.w * 0.5), (i32)(b.y + b.h * 0.52), Tone(kMatSand, 8));
    c.Line((i32)(b.x + b.w * 0.88), (i32)(b.y + b.h * 0.25), (i32)(b.x + b.w * 0.5), (i32)(b.y + b.h * 0.52), Tone(kMatSand, 8));
    Dot(c, b.P(0.5, 0.52), b.w * 0.07, kMatRed, 6, 12);
  } else if (style == 1) {  // scroll: a roll with two ends
    c.Rect((i32)(b.x + b.w * 0.2), (i32)(b.y + b.h * 0.2), (i32)(b.w * 0.6), (i32)(b.h * 0.6), Tone(kMatSand, 13));
    for (double v : {0.2, 0.8}) c.ShadedEllipse(b.x + b.w * 0.5, b.y + b.h * v, b.w * 0.36, b.h * 0.07, kMatSand, 8, 14);
    for (double v = 0.32; v < 0.72; v += 0.1) c.Rect((i32)(b.x + b.w * 0.28), (i32)(b.y + b.h * v), (i32)(b.w * 0.44), 1, Tone(kMatPurple, 7));
    c.Rect((i32)(b.x + b.w * 0.46), (i32)(b.y + b.h * 0.15), (i32)(b.w * 0.08) + 1, (i32)(b.h * 0.7), Tone(kMatRed, 9));
  } else {  // map
    c.Polygon(Points(b, {{0.1, 0.25}, {0.35, 0.2}, {0.65, 0.28}, {0.9, 0.22}, {0.9, 0.78}, {0.65, 0.84}, {0.35, 0.76}, {0.1, 0.82}}),
              Tone(kMatSand, 12));
    c.Line((i32)(b.x + b.w * 0.2), (i32)(b.y + b.h * 0.7), (i32)(b.x + b.w * 0.7), (i32)(b.y + b.h * 0.4), Tone(kMatRed, 9));
    c.Rect((i32)(b.x + b.w * 0.68), (i32)(b.y + b.h * 0.36), 3, 3, Tone(kMatRed, 7));
  }
  c.Outline(Ink());
}

// Unlike the other drawing routines this one takes the kind itself and not a style number, so its
// cases have to match the ids in kItemKindRows.
void DrawSmall(ArtCanvas& c, const Box& b, u32 kind) {
  ArtPoint m = b.P(0.5, 0.55);
  switch (kind) {
    case 65:  // apple
      c.ShadedEllipse(m.x, m.y, b.w * 0.3, b.h * 0.28, kMatRed, 5, 13);
      c.ThickLine(m.x, m.y - b.h * 0.26, m.x + 1, m.y - b.h * 0.38, 0.8, Tone(kMatWood, 6));
      c.Ellipse(m.x + b.w * 0.1, m.y - b.h * 0.33, b.w * 0.1, b.h * 0.05, Tone(kMatLeaf, 10));
      break;
    case 71:  // coin
      c.ShadedEllipse(m.x, m.y, b.w * 0.28, b.h * 0.28, kMatGold, 6, 15);
      c.EllipseRing(m.x, m.y, b.w * 0.2, b.h * 0.2, Tone(kMatGold, 7));
      break;
    case 72:  // crucifix
      c.Rect((i32)(m.x - 2), (i32)(b.y + b.h * 0.15), 5, (i32)(b.h * 0.75), Tone(kMatGold, 11));
      c.Rect((i32)(b.x + b.w * 0.3), (i32)(b.y + b.h * 0.35), (i32)(b.w * 0.4), 5, Tone(kMatGold, 11));
      c.Rect((i32)(m.x - 2), (i32)(b.y + b.h * 0.15), 2, (i32)(b.h * 0.75), Tone(kMatGold, 14));
      break;
    case 73:  // fur: a pelt
      c.Polygon(Points(b, {{0.15, 0.3}, {0.3, 0.18}, {0.5, 0.25}, {0.7, 0.18}, {0.85, 0.3}, {0.8, 0.6}, {0.9, 0.85},
                           {0.6, 0.78}, {0.4, 0.78}, {0.1, 0.85}, {0.2, 0.6}}),
                Tone(kMatWood, 9));
      // Small dark flecks go across the pelt in four repeating heights, so that they do not form
      // one straight line.
      for (int k = 0; k < 12; ++k)
        c.Tint((i32)(b.x + b.w * (0.25 + 0.05 * k)), (i32)(b.y + b.h * (0.35 + 0.03 * (k % 4))), Tone(kMatWood, 5));
      break;
    case 74:  // gem
      c.Polygon(Points(b, {{0.3, 0.35}, {0.7, 0.35}, {0.85, 0.5}, {0.5, 0.85}, {0.15, 0.5}}), Tone(kMatLeaf, 10));
      c.Polygon(Points(b, {{0.3, 0.35}, {0.5, 0.35}, {0.45, 0.5}, {0.15, 0.5}}), Tone(kMatLeaf, 14));
      break;
    case 80:  // magic sphere
    case 86:  // sphere
      c.ShadedEllipse(m.x, m.y - 2, b.w * 0.3, b.h * 0.3, kind == 80 ? kMatPurple : kMatSky, 5, 15);
      c.Rect((i32)(m.x - b.w * 0.22), (i32)(m.y + b.h * 0.22), (i32)(b.w * 0.44), 3, Tone(kMatGold, 8));
      break;
    case 82:  // mushroom
      c.Rect((i32)(m.x - 2), (i32)(m.y - 2), 5, (i32)(b.h * 0.3), Tone(kMatSand, 13));
      c.ShadedEllipse(m.x, m.y - 3, b.w * 0.3, b.h * 0.18, kMatRed, 5, 12);
      c.ClearRect((i32)b.x, (i32)(m.y - 2), (i32)b.w, 0);
      for (int k = 0; k < 3; ++k) c.Ellipse(m.x - 5 + 5 * k, m.y - 6 + (k % 2) * 2, 1, 1, Tone(kMatSand, 15));
      break;
    case 83:  // plant
    case 88:  // purple flower
    case 89:  // yellow flower
      c.ThickLine(m.x, b.y + b.h * 0.9, m.x, b.y + b.h * 0.35, 0.8, Tone(kMatLeaf, 7));
      c.Ellipse(m.x - 4, m.y + 4, 4, 2, Tone(kMatLeaf, 9));
      c.Ellipse(m.x + 4, m.y + 1, 4, 2, Tone(kMatLeaf, 10));
      if (kind == 83) {
        c.Ellipse(m.x - 3, m.y - 5, 4, 2, Tone(kMatLeaf, 11));
        c.Ellipse(m.x + 3, m.y - 9, 3, 2, Tone(kMatLeaf, 12));
      } else {
        ArtMaterial petal = kind == 88 ? kMatPurple : kMatGold;
        // Six petals stand 60 degrees apart, 4 pixels from the middle. These sizes are in pixels
        // and do not grow with the box.
        for (int p = 0; p < 6; ++p) {
          double a = p * 3.14159 / 3;
          c.Ellipse(m.x + std::cos(a) * 4, b.y + b.h * 0.3 + std::sin(a) * 4, 2.5, 2.5, Tone(petal, 11));
        }
        c.Ellipse(m.x, b.y + b.h * 0.3, 2, 2, Tone(kMatFire, 12));
      }
      break;
    case 84:  // rock
    case 90:  // gold rock
      c.Polygon(Points(b, {{0.15, 0.8}, {0.2, 0.45}, {0.45, 0.3}, {0.75, 0.38}, {0.88, 0.8}}), Tone(kMatStone, 8));
      // A lighter facet on the upper left shares two corners with the rock's own outline, so its
      // outer edge lies exactly on it.
      c.Polygon(Points(b, {{0.2, 0.45}, {0.45, 0.3}, {0.5, 0.5}, {0.25, 0.6}}), Tone(kMatStone, 11));
      if (kind == 90)
        for (int k = 0; k < 7; ++k)
          c.Ellipse(b.x + b.w * (0.3 + 0.07 * k), b.y + b.h * (0.5 + 0.04 * (k % 3)), 1.3, 1.3, Tone(kMatGold, 13));
      break;
    case 87:  // small statue
      c.Rect((i32)(b.x + b.w * 0.3), (i32)(b.y + b.h * 0.78), (i32)(b.w * 0.4), (i32)(b.h * 0.12), Tone(kMatStone, 7));
      c.Rect((i32)(m.x - b.w * 0.1), (i32)(b.y + b.h * 0.35), (i32)(b.w * 0.2), (i32)(b.h * 0.45), Tone(kMatStone, 10));
      c.ShadedEllipse(m.x, b.y + b.h * 0.27, b.w * 0.1, b.h * 0.1, kMatStone, 7, 13);
      break;
    case 91:  // money: a purse
      c.ShadedEllipse(m.x, m.y + 2, b.w * 0.3, b.h * 0.26, kMatLeather, 5, 11);
      c.Polygon(Points(b, {{0.38, 0.3}, {0.62, 0.3}, {0.55, 0.4}, {0.45, 0.4}}), Tone(kMatLeather, 8));
      c.Rect((i32)(m.x - 5), (i32)(b.y + b.h * 0.4), 11, 2, Tone(kMatGold, 10));
      c.ShadedEllipse(m.x + b.w * 0.24, m.y + b.h * 0.26, b.w * 0.1, b.h * 0.06, kMatGold, 8, 15);
      break;
    // DrawThing sends every kind it does not recognise here, and one without a case gets no shape
    // of its own.
    default:
      break;
  }
  c.Outline(Ink());
}

// ---------------------------------------------------------------------------
// Which picture stands for which kind.

// Weapons along an axis; size is the width of the head in pixels.
void DrawWeapon(ArtCanvas& c, u32 kind, const Axis& a, double size) {
  // The factors turn one common size into the head, blade or guard width of each weapon. The bows
  // take the size unchanged, and BowBend relies on that.
  switch (kind) {
    case 1: DrawAxe(c, a, size * 0.8, false); break;
    case 2: DrawAxe(c, a, size, true); break;
    case 3: DrawSword(c, a, size * 0.36, 0.0, size * 0.7, true); break;
    case 4: DrawClub(c, a, size); break;
    // The dagger uses the first 60 percent of the axis, counted from the butt, so its grip stays
    // at the same end as that of the longer blades. HoldAlong has to allow for this shortening.
    case 5: DrawSword(c, Axis{a.ax, a.ay, a.ax + (a.bx - a.ax) * 0.6, a.ay + (a.by - a.ay) * 0.6}, size * 0.3, 0, size * 0.5, false); break;
    case 6: DrawHammer(c, a, size, false); break;
    case 7: DrawHammer(c, a, size * 1.1, true); break;
    case 8: DrawFlail(c, a, size * 0.8); break;
    case 9: DrawSword(c, a, size * 0.26, 1.0, size * 0.55, false); break;
    case 10: DrawStaff(c, a, size, 0); break;
    case 11: DrawStaff(c, a, size, 1); break;
    case 12: DrawStaff(c, a, size, 2); break;
    case 13: DrawStaff(c, a, size, 3); break;
    case 14: DrawSword(c, a, size * 0.26, 0.0, size * 0.6, false); break;
    case 15: DrawSword(c, a, size * 0.34, 0.0, size * 0.8, true); break;
    case 16: DrawSword(c, a, size * 0.32, 1.6, size * 0.5, false); break;
    case 92: DrawBow(c, a, size, false); break;
    case 93: DrawBow(c, a, size, true); break;
    default: break;
  }
  c.Outline(Ink());
}

// Among the kinds DrawThing passes in, 17 and 18 reach the default and are drawn as mail.
TorsoStyle TorsoOf(u32 kind) {
  switch (kind) {
    case 19: return kTorsoRune;
    case 20: return kTorsoRing;
    case 21: case 22: return kTorsoPlate;
    case 23: return kTorsoLeather;
    case 24: return kTorsoPadded;
    case 25: return kTorsoStudded;
    case 39: return kTorsoShirt;
    case 40: return kTorsoLeatherShirt;
    case 41: return kTorsoChainShirt;
    default: return kTorsoMail;
  }
}

// On the paper doll: each glove of the gauntlets' pair is this wide, and
// the shield takes this part of its picture.
constexpr double kDollGloveWidth = 14;
// In the 22 x 32 picture made by DollPicture this covers x from 5 to 20 and y from 1 to 31.
const Box kDollShieldBox = {5, 1, 15, 30};

// Everything that is not a weapon, drawn into a box.
void DrawThing(ArtCanvas& c, u32 kind, const Box& b, bool female) {
  // Kinds 18 and 22 have the woman's cut wherever they are drawn, even in the inventory, where the
  // caller passes false.
  if (kind >= 17 && kind <= 25) return DrawTorso(c, b, TorsoOf(kind), female || kind == 18 || kind == 22);
  if (kind >= 26 && kind <= 32) {
    static const int kStyles[7] = {0, 1, 2, 3, 4, 5, 6};
    return DrawShield(c, b, kStyles[kind - 26]);
  }
  if (kind >= 33 && kind <= 38) return DrawHelm(c, b, (int)kind - 33, female);
  if (kind >= 39 && kind <= 41) return DrawTorso(c, b, TorsoOf(kind), female);
  if (kind == 42 || kind == 43) return DrawLegs(c, b, kind == 42 ? 0 : 1, female);
  if (kind == 47) return DrawLegs(c, b, 4, female);
  if (kind >= 44 && kind <= 46) return DrawSkirt(c, b, (int)kind - 44);
  if (kind >= 48 && kind <= 52) return DrawBoots(c, b, (int)kind - 48);
  if (kind == 53 || kind == 54) {
    // The shape of the box tells the two uses apart. On the doll it is 67 pixels wide and at most
    // 18 high, while the inventory and the floor icon pass a square. Resizing the doll's glove
    // picture must keep it more than twice as wide as high.
    bool doll = b.w > 2 * b.h;
    // In a square box the pair takes the middle half of the height, so the gloves are not
    // stretched into tall strips.
    Box pair = doll ? b : Box{b.x, b.y + b.h * 0.25, b.w, b.h * 0.5};
    return DrawGauntletPair(c, pair, kind == 54, doll ? kDollGloveWidth / b.w : 0.46);
  }
  if (kind >= 55 && kind <= 57) return DrawNecklace(c, b, (int)kind - 55);
  if (kind >= 58 && kind <= 60) return DrawAmulet(c, b, (int)kind - 58);
  if (kind >= 61 && kind <= 64) return DrawRing(c, b, (int)kind - 61);
  // The kind less 65 gives the marks 1 to 3 for these three books; kind 69 below shares mark 3 but
  // has another cover.
  if (kind >= 66 && kind <= 68) return DrawBook(c, b, kind == 66 ? kMatLeather : kind == 67 ? kMatWood : kMatPurple, (int)kind - 65);
  if (kind == 69) return DrawBook(c, b, kMatRed, 3);
  if (kind == 70) return DrawPotion(c, b);
  if (kind >= 75 && kind <= 78) return DrawKey(c, b, (int)kind - 75);
  if (kind == 79) return DrawPaper(c, b, 0);
  if (kind == 85) return DrawPaper(c, b, 1);
  if (kind == 81) return DrawPaper(c, b, 2);
  if (kind == 94) {
    DrawQuiver(c, b.x + b.w * 0.3, b.y + b.h * 0.05, b.w * 0.4, b.h * 0.9);
    c.Outline(Ink());
    return;
  }
  DrawSmall(c, b, kind);
}

// Kind 0 passes this test too, yet DrawWeapon has no case for it and draws no weapon.
bool IsWeaponKind(u32 kind) { return kind <= 16 || kind == 92 || kind == 93; }

// The item alone on a transparent square of side n.
ArtCanvas DrawItemAlone(u32 kind, i32 n) {
  ArtCanvas c(n, n);
  double m = n * 0.08;
  if (IsWeaponKind(kind)) {
    bool longOne = (kind >= 10 && kind <= 13) || kind == 15 || kind == 3 || kind == 93;
    // Weapons run from the lower left corner to the upper right. On a square of 38 pixels the long
    // ones start 3.04 pixels from the edges and the others 6.84, which is how their difference in
    // length shows in the inventory.
    double inset = longOne ? m : n * 0.18;
    DrawWeapon(c, kind, Axis{inset, n - inset, n - inset, inset}, n * 0.2);
  } else {
    DrawThing(c, kind, Box{m, m, n - 2 * m, n - 2 * m}, false);
  }
  return c;
}

// The inventory picture: the item over its own cell background, which
// the BlitPart of the item grid draws opaque.
ArtCanvas InventoryPicture(u32 kind) {
  ArtCanvas cell(kCell, kCell);
  for (i32 y = 0; y < kCell; ++y)
    for (i32 x = 0; x < kCell; ++x) {
      // The distance from the middle is divided by 28 pixels, which is 70 percent of the cell. The
      // lightest grey thus reaches 12.6 pixels out, the next one 19.6, and the corners take the
      // darkest.
      double d = std::hypot(x - kCell / 2.0, y - kCell / 2.0) / (kCell * 0.7);
      cell.Set(x, y, Grey(d < 0.45 ? 3 : d < 0.7 ? 2 : 1));
    }
  cell.Stamp(DrawItemAlone(kind, kCell - 2), 1, 1);
  return cell;
}

// Where along its axis, from the butt, a weapon is held.
double HoldAlong(u32 kind) {
  if (kind >= 10 && kind <= 13) return 0.45;  // a staff, below its middle
  if (kind == 92 || kind == 93) return 0.5;   // a bow, at its grip
  // This is the usual 0.12 of a short grip times the 0.6 by which DrawWeapon shortens the dagger's
  // axis, since the fraction here is taken of the whole axis.
  if (kind == 5) return 0.072;                // the dagger's short grip
  if (kind == 3 || kind == 15) return 0.14;   // a two-hander's long grip
  if (kind == 9 || kind == 14 || kind == 16) return 0.12;
  return 0.15;  // the hafts of axes and hammers, the flail, the club
}

// A weapon's length and width as it is drawn on the doll when nothing cuts
// it short; a bow's belly stands out this far from its string.
double NaturalLength(u32 kind) {
  // These are pixels on the paper doll from butt to tip. The dagger's 36 is its whole axis, of
  // which the drawn weapon fills 60 percent.
  if (kind >= 10 && kind <= 13) return 88;
  if (kind == 92) return 62;
  if (kind == 93) return 76;
  if (kind == 5) return 36;
  if (kind == 4) return 40;
  if (kind == 3 || kind == 15) return 62;
  return 54;
}
// Has to equal the bend DrawBow works out for the size WeaponDollPicture passes, or the bow's wood
// drifts away from the fist.
double BowBend(u32 kind) { return kind == 93 ? 7.0 : 9.8; }

const ItemKindRow* KindRow(u32 kind) {
  for (const ItemKindRow& row : kItemKindRows)
    if (row.id == kind) return &row;
  return nullptr;
}

// A weapon's paper-doll picture, held upright: its grip lies where the
// man's offset puts his right fist (the woman's offset does the same for
// her fist); the blade, head or staff reaches up as far as the picture's
// top allows and no further than the weapon's own length.
ArtCanvas WeaponDollPicture(u32 kind) {
  const ArtPoint grip = WeaponDollGrip(kind);
  const double t = HoldAlong(kind);
  // The part above the grip is 1 - t of the length, so the second value puts the tip exactly at y
  // = 2. With t = 0.12 and the grip at y = 40 it gives 38 / 0.88, about 43.2, which cuts a sword
  // of 54 short; with the grip at y = 60 it gives about 65.9 and the sword keeps its 54. The grip
  // must lie below y = 2 for the length to be positive.
  const double length = std::min(NaturalLength(kind), (grip.y - 2.0) / (1.0 - t));
  const bool bow = kind == 92 || kind == 93;
  // A bow is held by its wood, which stands to the left of the string. Moving the string right by
  // the bend brings the middle of the wood back to the grip.
  const double axisX = bow ? grip.x + BowBend(kind) : grip.x;
  const double butt = grip.y + t * length;
  // Twelve pixels to the right of the axis leave room for the widest heads. The flail, drawn here
  // at 7.2, has its ball 6.5 pixels out and spikes reaching 4 more, about 10.5 in all.
  ArtCanvas c((i32)std::ceil(axisX + 12), (i32)std::ceil(butt) + 2);
  // The bow's 14 is the size BowBend was worked out for; change it and those two numbers have to
  // change as well.
  DrawWeapon(c, kind, Axis{axisX, butt, axisX, butt - length}, bow ? 14 : 9);
  return c;
}

// The paper-doll picture of a kind for one wearer: sized for where it is
// drawn on the 100 x 200 body picture.
ArtCanvas DollPicture(u32 kind, bool female) {
  if (IsWeaponKind(kind)) return WeaponDollPicture(kind);
  struct Size {
    i32 w, h;
  };
  // Kinds that match none of the ranges below keep this small square.
  Size size = {20, 20};
  if (kind >= 17 && kind <= 25) size = (kind == 21 || kind == 22) ? Size{female ? 40 : 62, 60} : Size{30, 58};
  else if (kind >= 26 && kind <= 32) size = {22, 32};
  else if (kind >= 33 && kind <= 38) size = kind == 38 ? Size{30, 22} : Size{18, kind == 33 ? 12 : 20};
  else if (kind >= 39 && kind <= 41) size = {32, 56};
  else if (kind == 42 || kind == 43 || kind == 47) size = {kind == 47 ? 42 : 38, kind == 47 ? 66 : 70};
  else if (kind >= 44 && kind <= 46) size = kind == 44 ? Size{38, 40} : Size{36, kind == 45 ? 45 : 50};
  else if (kind >= 48 && kind <= 52) size = {40, 36};
  else if (kind == 53 || kind == 54) size = {69, 20};
  ArtCanvas c(size.w, size.h);
  // The wings of kind 38 reach 28 percent beyond their box. In a picture 30 pixels wide, padding
  // of 6 leaves a box of 18, so the wings need about 5 pixels on each side and fit.
  double pad = kind == 38 ? 6 : 1;
  // Kind 54 starts at y = 4 because its spikes rise a quarter of the box height above it: with a
  // height of 15 that is 3.75 pixels.
  Box box{pad, kind == 54 ? 4.0 : 1.0, size.w - 2 * pad, size.h - (kind == 54 ? 5.0 : 2.0)};
  // The shield is narrower than its picture, to its right: on the woman's
  // forearm it stays clear of her chest.
  if (kind >= 26 && kind <= 32) box = kDollShieldBox;
  DrawThing(c, kind, box, female);
  return c;
}

// Shrinks a picture by f with a nearest-pixel pick, keeping transparency.
ArtCanvas Shrink(const ArtCanvas& src, double f) {
  // At least one pixel is kept each way, so a very thin item does not vanish when it is shrunk.
  i32 w = std::max(1, (i32)std::lround(src.Width() * f)), h = std::max(1, (i32)std::lround(src.Height() * f));
  ArtCanvas out(w, h);
  for (i32 y = 0; y < h; ++y)
    for (i32 x = 0; x < w; ++x) {
      // Reads the source at the middle of each target pixel. With f = 0.5 the target columns 0 and
      // 1 take the source columns 1 and 3.
      i32 sx = (i32)((x + 0.5) / f), sy = (i32)((y + 0.5) / f);
      if (src.Opaque(sx, sy)) out.Set(x, y, src.At(sx, sy));
    }
  return out;
}

// The kind drawn for a floor-icon group: the first kind of the group.
u32 KindOfIconGroup(u32 group) {
  // The order of kItemKindRows decides: the first row of a group lends its shape to all kinds that
  // share the icon. The result is 0 when no row belongs to the group.
  for (const ItemKindRow& row : kItemKindRows)
    if (row.iconGroup == group) return row.id;
  return 0;
}

ArtCanvas FloorIcon(u32 group) {
  u32 kind = KindOfIconGroup(group);
  if (!kind) return ArtCanvas();
  // Lying on the floor: squashed a little, about 22 pixels across at the
  // nearest depth.
  ArtCanvas alone = DrawItemAlone(kind, 36).Cropped();
  // Cropping comes first so that the scale is set by the item and not by its empty margin. An item
  // of 30 x 20 pixels is scaled by about 0.733 to 22 x 15, and the step below flattens that to 22
  // x 11.
  double f = 22.0 / std::max(alone.Width(), alone.Height());
  ArtCanvas small = Shrink(alone, f);
  ArtCanvas flat(small.Width(), std::max(1, small.Height() * 3 / 4));
  for (i32 y = 0; y < flat.Height(); ++y)
    for (i32 x = 0; x < flat.Width(); ++x) {
      // Spreads the dropped rows evenly over the height. Going from 15 rows to 11, target rows 2
      // and 3 read source rows 2 and 4, and the last one reads row 13.
      i32 sy = y * small.Height() / flat.Height();
      if (small.Opaque(x, sy)) flat.Set(x, y, small.At(x, sy));
    }
  return flat;
}

// The records of paper dolls: kind, female picture or not.
struct DollRecord {
  u16 id;
  u32 kind;
  bool female;
};

std::vector<DollRecord> DollRecords() {
  std::vector<DollRecord> records;
  std::set<u16> seen;
  // Passes over id 0, which stands for no picture, and any id already listed. The first entry for
  // an id wins, so the order of the loops below decides who a shared record shows.
  auto add = [&](u16 id, u32 kind, bool female) {
    if (id && seen.insert(id).second) records.push_back({id, kind, female});
  };
  // The female-only kinds first: their own record is a woman's picture.
  for (const ItemKindRow& row : kItemKindRows)
    if (row.dollImage && (row.flags & kItemFemaleOnly)) add(row.dollImage, row.id, true);
  for (const ItemKindRow& row : kItemKindRows) {
    if (!row.dollImage || (row.flags & kItemFemaleOnly)) continue;
    add(row.dollImage, row.id, false);
    // The woman's picture of a piece of armour is the record right after the man's. If a
    // female-only kind already owns that id, its entry stays and this one is dropped.
    if ((row.flags & kItemArmour) && !(row.flags & kItemOneDoll)) add((u16)(row.dollImage + 1), row.id, true);
  }
  return records;
}

// The item colours: what each colour index of the catalogue stands for.
const ColourRule kItemColourRules[ItemCatalogue::kColourCount] = {
    {-1, 0, 0, 1, 0},          // 0 none
    {-1, 0, 0.8, 0.42, 0},     // 1 ebony armour
    {205, 0.3, 0.6, 1.12, 0.12},  // 2 mithril armour
    {20, 0.6, 0.8, 0.72, 0},   // 3 rusty
    {-1, 0, 0.8, 0.4, 0},      // 4 ebony
    {30, 0.55, 0.8, 0.9, 0},   // 5 bronze
    {45, 0.75, 0.9, 1.05, 0},  // 6 gold
    {205, 0.3, 0.6, 1.15, 0.15},  // 7 mithril
    {35, 0.2, 0.6, 0.82, 0},   // 8 worn
    {120, 0.4, 0.7, 0.92, 0},  // 9 serpent, fine
    {-1, 0, 0.8, 0.42, 0},     // 10 ebony ring mail
    {205, 0.3, 0.6, 1.12, 0.12},  // 11 mithril ring mail
    {20, 0.6, 0.8, 0.72, 0},   // 12 rusty ring mail
    {30, 0.25, 0.7, 0.8, 0},   // 13 cheap
    {45, 0.75, 0.9, 1.05, 0},  // 14 gold sabre
    {-1, 0, 0.8, 0.4, 0},      // 15 ebony sabre
    {205, 0.3, 0.6, 1.15, 0.15},  // 16 mithril sabre
    {110, 0.65, 0.9, 0.95, 0},    // 17 cure poison: green
    {265, 0.6, 0.9, 0.85, 0},     // 18 full mana: deep violet
    {0, 0.75, 0.9, 0.95, 0},      // 19 healing: red
    {52, 0.75, 0.9, 1.05, 0.05},  // 20 remove paralysis: yellow
    {335, 0.7, 0.9, 1.05, 0.12},  // 21 full healing: rose
    {18, 0.7, 0.85, 0.6, 0},      // 22 rusty grim shield
    {320, 0.45, 0.8, 0.85, 0},    // 23 maal
    {215, 0.55, 0.8, 1.0, 0},     // 24 blue key
    {42, 0.7, 0.85, 1.05, 0},     // 25 gold key
    {105, 0.55, 0.8, 1.0, 0},     // 26 green key
    {195, 0.5, 0.8, 1.1, 0.2},    // 27 lightblue key
    {280, 0.5, 0.8, 0.95, 0},     // 28 purple key
    {2, 0.65, 0.8, 0.95, 0},      // 29 red key
    {165, 0.5, 0.8, 1.0, 0.05},   // 30 adamantium weapon
    {165, 0.45, 0.8, 1.0, 0.05},  // 31 adamantium armour
    {165, 0.45, 0.8, 1.0, 0.05},  // 32 adamantium ring mail
    {12, 0.8, 0.9, 1.0, 0},       // 33 firelizard leather
    {165, 0.5, 0.8, 1.0, 0.05},   // 34 adamantium sabre
    {30, 0.55, 0.8, 0.9, 0},      // 35 bronze blade
    {45, 0.75, 0.9, 1.05, 0},     // 36 gold blade
    {-1, 0, 0.8, 0.4, 0},         // 37 ebony blade
    {205, 0.3, 0.6, 1.15, 0.15},  // 38 mithril blade
    {165, 0.5, 0.8, 1.0, 0.05},   // 39 adamantium blade
    {30, 0.16, 1, 0.85, 0},       // 40 cheap bow
    {100, 0.5, 0.8, 1.0, 0},      // 41 elven bow
    {280, 0.25, 0.8, 0.5, 0},     // 42 assassin bow
    {42, 0.7, 0.85, 1.05, 0},     // 43 master bow
    {-1, 0, 0.7, 0.4, 0},         // 44 assassin arrows
    {30, 0.45, 0.8, 0.95, 0},     // 45 wooden arrows
    {200, 0.6, 0.8, 1.1, 0.2},    // 46 thunder arrows
    {-1, 0, 1, 1.0, 0},           // 47 iron arrows
    {50, 0.35, 0.8, 1.1, 0.3},    // 48 holy arrows
};

// A catalogue built without a game: it gives every record id the kinds,
// icon groups and colours name, and loads nothing.
ItemCatalogue& RecordsCatalogue() {
  // Built on the first call and then kept for the rest of the run, so drawing many floor icons
  // does not build it again. Callers share this one object and can change it through the
  // reference.
  static ItemCatalogue* catalogue = [] {
    ItemCatalogue* built = new ItemCatalogue;
    built->Init(nullptr);
    return built;
  }();
  return *catalogue;
}

std::vector<u8> ItemRemap(const PaletteColours& palette, const ColourRule& rule) {
  // The table maps each of the 256 palette indices to its recoloured one. The kept indices are put
  // back afterwards because the rule itself knows nothing of them.
  std::vector<u8> table = MakeColourRemap(palette, rule);
  for (int i = 0; i < 256; ++i)
    if (KeptByRemaps(i)) table[i] = (u8)i;
  return table;
}

}  // namespace

// The two record ranges are tested before the paper dolls, and an id inside either range never
// goes on to the next test. An empty canvas means that no kind or icon group uses the id.
ArtCanvas DrawItemArtPicture(u16 id) {
  if (id >= kItemPictureFirstRecord && id < kItemPictureFirstRecord + kItemPictureCount) {
    for (const ItemKindRow& row : kItemKindRows)
      if (row.inventoryImage == id) return InventoryPicture(row.id);
    return ArtCanvas();
  }
  if (id >= kPileIconFirstRecord && id < kPileIconFirstRecord + kPileIconCount) {
    ItemCatalogue& catalogue = RecordsCatalogue();
    // Starts at 1, so icon group 0 is never looked up.
    for (u32 g = 1; g < ItemCatalogue::kIconGroupCount; ++g)
      if (catalogue.iconGroups[g].imageId == id) return FloorIcon(g);
    return ArtCanvas();
  }
  for (const DollRecord& doll : DollRecords())
    if (doll.id == id) return DollPicture(doll.kind, doll.female);
  return ArtCanvas();
}

// The set removes the ids that several kinds share and returns the rest in rising order, so each
// picture is added once.
std::vector<u16> ItemArtPictureIds() {
  std::set<u16> ids;
  for (const ItemKindRow& row : kItemKindRows) ids.insert(row.inventoryImage);
  for (const DollRecord& doll : DollRecords()) ids.insert(doll.id);
  // Lists the whole range whether or not a group uses each record. An icon record without a group
  // and a kind to draw thus makes AddItemArt fail instead of passing unnoticed.
  for (u16 i = 0; i < kPileIconCount; ++i) ids.insert((u16)(kPileIconFirstRecord + i));
  return std::vector<u16>(ids.begin(), ids.end());
}

// Returns 1 when everything was added and 0 otherwise. Records added before a failure stay in the
// builder.
int AddItemArt(DataBuilder& builder) {
  int ok = 1;
  char what[80];
  for (u16 id : ItemArtPictureIds()) {
    ArtCanvas picture = DrawItemArtPicture(id);
    if (picture.Empty()) {
      fprintf(stderr, "varnok-databuild: no item picture for record %u\n", id);
      ok = 0;
      // A missing picture does not end the loop, so one run names all the missing ones and the
      // colour tables below are still tried.
      continue;
    }
    snprintf(what, sizeof what, "item picture %u", id);
    // What fails one picture (the pad, the encoder) fails them all: say it once.
    if (!AddArtRgba(builder, id, picture.Rgba(), picture.Width(), picture.Height(), what)) return 0;
  }

  const PaletteColours palette = MakeBasePalette();
  ItemCatalogue& catalogue = RecordsCatalogue();
  // Colour 0 means no recolouring and gets no table. The same index is used for the catalogue's
  // colour and for the rule, so kItemColourRules has to keep the catalogue's order.
  for (u32 c = 1; c < ItemCatalogue::kColourCount; ++c) {
    snprintf(what, sizeof what, "item colour %u", c);
    // The bitwise and keeps an earlier 0 while the remaining colours are still added. It counts on
    // Add returning exactly 1 for success, as an even number would clear the flag.
    ok &= builder.Add((u16)catalogue.GetColour(c)->id, ItemRemap(palette, kItemColourRules[c]), what);
  }
  SpellTable spells;
  spells.Build(nullptr);
  for (u32 c = 1; c < SpellTable::kColourCount; ++c) {
    ColourVariant* colour = spells.GetColour(c);
    // The spell colours are shared records: monsters use the same tables
    // by the same names, and whichever stage adds one first serves all.
    if (builder.Has((u16)colour->id)) continue;
    snprintf(what, sizeof what, "spell colour %u \"%s\"", c, colour->name);
    // Spell colours use the rule's table as it is. ItemRemap would hold black and the greys fixed,
    // which is a need of the item pictures alone.
    ok &= builder.Add((u16)colour->id, MakeColourRemap(palette, ColourRuleForName(colour->name)), what);
  }
  return ok;
}

// Turns the man's right fist from a place on the body picture into a place in the weapon's own
// picture by taking away the offset the picture is drawn at. With the fist at (30, 100), maleX 10,
// a shift of 2 and maleY 60, the grip is at (18, 40). Moving an offset in kItemKindRows therefore
// changes the drawn weapon too, and its picture has to be built again.
ArtPoint WeaponDollGrip(u32 kind) {
  const ItemKindRow* row = KindRow(kind);
  const ArtPoint fist = DollHandsOf(false).rightFist;
  // Without a row there is no offset to take away, so the fist's place on the body picture is
  // returned as it stands.
  if (!row) return fist;
  return {fist.x - (row->maleX + kDollPictureShiftX), fist.y - row->maleY};
}
