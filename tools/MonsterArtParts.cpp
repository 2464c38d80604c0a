/*
 * Draws the shaded shapes and small props that monster pictures are put together from, straight
 * into the canvas passed in. Shading is a light value from 0 to 1 mapped to a tone between low and
 * high: polygons go through a mask that ShadeMask lights row by row, while limbs work it out from
 * the distance to their axis. A picture gathers a part on its own layer, PutLayer edges it and
 * lays it over earlier ones, and FinishMonster comes last. No state is kept between calls, so call
 * order decides what covers what.
 */
#include "tools/MonsterArtParts.h"

#include <algorithm>
#include <cmath>

namespace {

const double kPi = 3.14159265358979323846;

// The light across a row's span, 0 at the dark side to 1 at the lit one:
// a cylinder's face with the light a little to the left of the eye.
double RowLight(double t) {
  const double across = t * 2.0 - 1.0;  // -1 left .. 1 right
  const double light = std::sqrt(std::max(0.0, 1.0 - across * across)) * 0.8 - 0.4 * across;
  // Scaled so the middle (t = 0.5) gives exactly 1; the left edge gives about 0.67 and the right
  // edge 0. The clamp flattens the peak left of the middle, which would reach about 1.08.
  return std::clamp((light + 0.4) / 1.2, 0.0, 1.0);
}

}  // namespace

void PutLayer(ArtCanvas& c, ArtCanvas& layer, Rgb edge) {
  // Edging must precede the stamp, while the part's shape is still separate from the picture. The
  // caller's layer is changed by it.
  layer.Outline(edge);
  c.Stamp(layer, 0, 0);
}

void FinishMonster(ArtCanvas& c) { c.Outline(Ink()); }

void ShadeMask(ArtCanvas& c, const ArtCanvas& mask, ArtMaterial m, int low, int high) {
  i32 top = mask.Height(), bottom = -1;
  for (i32 y = 0; y < mask.Height(); ++y)
    for (i32 x = 0; x < mask.Width(); ++x)
      if (mask.Opaque(x, y)) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
  // bottom stays -1 when no pixel is opaque, so an empty mask paints nothing.
  if (bottom < 0) return;
  for (i32 y = top; y <= bottom; ++y) {
    i32 left = mask.Width(), right = -1;
    for (i32 x = 0; x < mask.Width(); ++x)
      if (mask.Opaque(x, y)) {
        left = std::min(left, x);
        right = std::max(right, x);
      }
    if (right < 0) continue;
    const double down = bottom > top ? (double)(y - top) / (bottom - top) : 0;
    for (i32 x = left; x <= right; ++x) {
      if (!mask.Opaque(x, y)) continue;
      // Measured at the pixel's centre, so a row one pixel wide gets t = 0.5 and full light. The
      // span runs from the outermost pixels, so gaps in a row are skipped but do not restart the
      // shading.
      const double t = (x - left + 0.5) / (right - left + 1);
      // The bottom row keeps 75% of its light: with low 4 and high 12, a fully lit pixel is 12 at
      // the top and 10 at the bottom.
      const double light = RowLight(t) * (1.0 - 0.25 * down);
      c.Set(x, y, Tone(m, low + (int)std::lround(light * (high - low))));
    }
  }
}

void ShadedPolygon(ArtCanvas& c, const std::vector<ArtPoint>& points, ArtMaterial m, int low, int high) {
  ArtCanvas mask = LayerLike(c);
  mask.Polygon(points, Ink());
  ShadeMask(c, mask, m, low, high);
}

void ShadedLimb(ArtCanvas& c, ArtPoint a, ArtPoint b, double r, ArtMaterial m, int low, int high) {
  // A tube: its middle line lit, its edges dark, whatever way it runs.
  const double vx = b.x - a.x, vy = b.y - a.y, len2 = vx * vx + vy * vy;
  const i32 minX = (i32)std::floor(std::min(a.x, b.x) - r - 1), maxX = (i32)std::ceil(std::max(a.x, b.x) + r + 1);
  const i32 minY = (i32)std::floor(std::min(a.y, b.y) - r - 1), maxY = (i32)std::ceil(std::max(a.y, b.y) + r + 1);
  const double len = std::sqrt(len2);
  // With a equal to b there is no direction, so a sideways normal is used and the limb becomes a
  // disc.
  const double nx = len > 0 ? -vy / len : 1, ny = len > 0 ? vx / len : 0;
  // The normal that points to the upper left is the lit one.
  const double side = (nx * -0.6 + ny * -0.8) > 0 ? 1 : -1;
  for (i32 y = minY; y <= maxY; ++y)
    for (i32 x = minX; x <= maxX; ++x) {
      const double px = x + 0.5 - a.x, py = y + 0.5 - a.y;
      double t = len2 > 0 ? (px * vx + py * vy) / len2 : 0;
      // Clamping to the segment's ends is what rounds them off.
      t = std::clamp(t, 0.0, 1.0);
      const double ex = px - t * vx, ey = py - t * vy;
      const double d2 = ex * ex + ey * ey;
      if (d2 > r * r) continue;
      const double across = (ex * nx + ey * ny) * side / r;  // 1 on the lit edge
      // Brightest, about 0.72, three quarters of the way to the lit edge; the axis gets 0.55 and
      // the dark edge 0. With 4 to 12 that is tones 10, 8 and 4.
      const double light = std::clamp(0.55 + 0.45 * across - 0.3 * across * across, 0.0, 1.0);
      c.Set(x, y, Tone(m, low + (int)std::lround(light * (high - low))));
    }
}

void BentLimb(ArtCanvas& c, ArtPoint a, ArtPoint joint, ArtPoint b, double r, ArtMaterial m, int low, int high) {
  ShadedLimb(c, a, joint, r, m, low, high);
  // Drawn second, so its round end covers the joint.
  ShadedLimb(c, joint, b, r * 0.9, m, low, high);
}

void Eyes(ArtCanvas& c, double cx, double cy, double gap, double r, Rgb white, Rgb pupil, bool withPupil) {
  for (int s = -1; s <= 1; s += 2) {
    // gap is between the centres: cx 36 and gap 10 put the eyes at 31 and 41.
    const double x = cx + s * gap / 2;
    c.Ellipse(x, cy, r, r * 0.85, white);
    if (withPupil) c.Ellipse(x + 0.3, cy + 0.2, std::max(0.8, r * 0.5), std::max(0.8, r * 0.5), pupil);
  }
}

void Teeth(ArtCanvas& c, double x0, double x1, double y, double length, int count, int down, Rgb colour) {
  if (count < 1) return;
  // Teeth share the span with touching bases: 29 to 44 with 5 teeth makes each 3 wide.
  const double w = (x1 - x0) / count;
  const double dir = down > 0 ? 1 : -1;
  for (int i = 0; i < count; ++i) {
    const double left = x0 + i * w;
    c.Polygon({{left, y}, {left + w, y}, {left + w / 2, y + dir * length}}, colour);
  }
}

void MagicGlow(ArtCanvas& c, double cx, double cy, double r, ArtMaterial m) {
  c.Ellipse(cx, cy, r, r, Tone(m, 9));
  c.Ellipse(cx, cy, r * 0.7, r * 0.7, Tone(m, 12));
  c.Ellipse(cx, cy, r * 0.4, r * 0.4, Tone(m, 15));
  for (int k = 0; k < 6; ++k) {
    // Six sparks 60 degrees apart, alternately 1.5 and 1.75 radii out, beyond the outermost disc.
    const double a = k * kPi / 3 + 0.3, reach = r * (1.5 + 0.25 * (k % 2));
    const i32 x = (i32)std::lround(cx + std::cos(a) * reach), y = (i32)std::lround(cy + std::sin(a) * reach);
    c.Set(x, y, Tone(m, 14));
    c.Set(x + 1, y, Tone(m, 11));
    c.Set(x, y + 1, Tone(m, 11));
  }
}

void Staff(ArtCanvas& c, ArtPoint a, ArtPoint b, double r) {
  ShadedLimb(c, a, b, r, kMatWood, 4, 11);
  // Knots along the shaft.
  for (double t = 0.2; t < 0.95; t += 0.25) {
    const ArtPoint k = Lerp(a, b, t);
    c.Set((i32)k.x, (i32)k.y, Tone(kMatWood, 3));
  }
}

void Sword(ArtCanvas& c, ArtPoint hilt, ArtPoint tip, double width) {
  const double vx = tip.x - hilt.x, vy = tip.y - hilt.y, len = std::hypot(vx, vy);
  if (len <= 0) return;
  const double ux = vx / len, uy = vy / len, nx = -uy, ny = ux;
  const ArtPoint base = {hilt.x + ux * 4, hilt.y + uy * 4};
  // The blade tapers over its last 1.5 widths. It must be longer than 4 + 1.5 * width, or this
  // point falls behind base and the outline folds over.
  const ArtPoint nearTip = {tip.x - ux * width * 1.5, tip.y - uy * width * 1.5};
  // The blade: a lit half and a shaded half meeting at the ridge.
  c.Polygon({{base.x + nx * width, base.y + ny * width},
             {nearTip.x + nx * width, nearTip.y + ny * width},
             tip,
             {nearTip.x, nearTip.y},
             {base.x, base.y}},
            Tone(kMatMetal, 13));
  c.Polygon({{base.x, base.y},
             {nearTip.x, nearTip.y},
             tip,
             {nearTip.x - nx * width, nearTip.y - ny * width},
             {base.x - nx * width, base.y - ny * width}},
            Tone(kMatMetal, 9));
  // The guard across, the grip and the pommel behind it.
  c.ThickLine(base.x + nx * width * 2.6, base.y + ny * width * 2.6, base.x - nx * width * 2.6,
              base.y - ny * width * 2.6, 1.3, Tone(kMatGold, 9));
  c.ThickLine(hilt.x, hilt.y, base.x, base.y, 1.3, Tone(kMatLeather, 5));
  c.Ellipse(hilt.x - ux, hilt.y - uy, 1.8, 1.8, Tone(kMatGold, 10));
}

void RoundShield(ArtCanvas& c, double cx, double cy, double r, ArtMaterial m) {
  c.ShadedEllipse(cx, cy, r, r, m, 4, 11);
  c.EllipseRing(cx, cy, r - 1.5, r - 1.5, Tone(kMatMetal, 11));
  c.ShadedEllipse(cx, cy, r * 0.25, r * 0.25, kMatMetal, 6, 15);
}

void Hand(ArtCanvas& c, ArtPoint p, double r, ArtMaterial m) { c.ShadedEllipse(p.x, p.y, r, r, m, 5, 12); }
