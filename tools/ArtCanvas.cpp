/*
 * Draws small pictures in memory, pixel by pixel, with colours taken from the base palette. The
 * shapes write through Set, which clips to the canvas and marks a pixel opaque, so they can run
 * over the edges freely. The alpha byte is the mask that the rest works from: Outline and Rim look
 * for its borders and so belong after the shapes, while Stamp, Cropped and SideView copy opaque
 * pixels only. ToRgb comes last and fills what is still transparent with a background.
 */
#include "tools/ArtCanvas.h"

#include <algorithm>
#include <cmath>

namespace {

const PaletteColours& BaseColours() {
  static const PaletteColours colours = MakeBasePalette();
  return colours;
}

}  // namespace

// A material is the palette index of the first of its 16 tones. Clamping keeps a level from
// running into the next tones: 20 gives 15, and -3 gives 0.
Rgb Tone(ArtMaterial material, int level) {
  level = level < 0 ? 0 : (level > 15 ? 15 : level);
  return BaseColours().entries[material + level];
}

Rgb Ink() { return BaseColours().entries[0x10 + 1]; }

// Depends on nothing but its arguments, so the same three numbers give the same value on each run.
// Unsigned overflow wraps and is part of the mixing. The constants added to b and c let them count
// even when they are 0.
u32 ArtHash(u32 a, u32 b, u32 c) {
  u32 h = a * 0x9E3779B1u ^ (b + 0x7F4A7C15u) * 0x85EBCA77u ^ (c + 0x165667B1u) * 0xC2B2AE3Du;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 12;
  h *= 0x297A2D39u;
  h ^= h >> 15;
  return h;
}

// Four bytes a pixel, all 0, so a new canvas is wholly transparent. A negative size gives an empty
// buffer.
ArtCanvas::ArtCanvas(i32 width, i32 height) : width_(width), height_(height) {
  rgba_.assign((size_t)(width > 0 ? width : 0) * (size_t)(height > 0 ? height : 0) * 4, 0);
}

// Gives black outside the canvas and does not look at alpha: a cleared pixel still returns its old
// colour, so callers test Opaque first.
Rgb ArtCanvas::At(i32 x, i32 y) const {
  if (!Inside(x, y)) return {0, 0, 0};
  const u8* p = &rgba_[Offset(x, y)];
  return {p[0], p[1], p[2]};
}

void ArtCanvas::Set(i32 x, i32 y, Rgb c) {
  if (!Inside(x, y)) return;
  if (c.r == 255 && c.g == 255 && c.b == 255) c = {250, 250, 246};  // never the key
  u8* p = &rgba_[Offset(x, y)];
  p[0] = c.r;
  p[1] = c.g;
  p[2] = c.b;
  p[3] = 255;
}

void ArtCanvas::Clear(i32 x, i32 y) {
  if (Inside(x, y)) rgba_[Offset(x, y) + 3] = 0;
}

void ArtCanvas::Rect(i32 x, i32 y, i32 w, i32 h, Rgb c) {
  for (i32 j = y; j < y + h; ++j)
    for (i32 i = x; i < x + w; ++i) Set(i, j, c);
}

void ArtCanvas::ClearRect(i32 x, i32 y, i32 w, i32 h) {
  for (i32 j = y; j < y + h; ++j)
    for (i32 i = x; i < x + w; ++i) Clear(i, j);
}

// Bresenham's line with both ends drawn. A round may step in x and y together: from (0, 0) to (2,
// 1) it sets (0, 0), (1, 1) and (2, 1). The guard ends a line after 20000 pixels.
void ArtCanvas::Line(i32 x0, i32 y0, i32 x1, i32 y1, Rgb c) {
  i32 dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
  i32 sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1, err = dx + dy;
  for (int guard = 0; guard < 20000; ++guard) {
    Set(x0, y0, c);
    if (x0 == x1 && y0 == y1) break;
    i32 e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

void ArtCanvas::ThickLine(double x0, double y0, double x1, double y1, double radius, Rgb c) {
  const i32 minX = (i32)std::floor(std::min(x0, x1) - radius - 1), maxX = (i32)std::ceil(std::max(x0, x1) + radius + 1);
  const i32 minY = (i32)std::floor(std::min(y0, y1) - radius - 1), maxY = (i32)std::ceil(std::max(y0, y1) + radius + 1);
  const double vx = x1 - x0, vy = y1 - y0, len2 = vx * vx + vy * vy;
  for (i32 y = minY; y <= maxY; ++y)
    for (i32 x = minX; x <= maxX; ++x) {
      const double px = x + 0.5 - x0, py = y + 0.5 - y0;
      // The place on the segment nearest the pixel's centre, 0 at the start and 1 at the end.
      // Clamping it gives round ends, and a line of no length becomes a disc.
      double t = len2 > 0 ? (px * vx + py * vy) / len2 : 0;
      t = t < 0 ? 0 : (t > 1 ? 1 : t);
      const double ex = px - t * vx, ey = py - t * vy;
      if (ex * ex + ey * ey <= radius * radius) Set(x, y, c);
    }
}

void ArtCanvas::Polygon(const std::vector<ArtPoint>& points, Rgb c) {
  if (points.size() < 3) return;
  double minY = points[0].y, maxY = points[0].y;
  for (const ArtPoint& p : points) {
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  std::vector<double> crossings;
  for (i32 y = (i32)std::floor(minY); y <= (i32)std::ceil(maxY); ++y) {
    const double sy = y + 0.5;
    crossings.clear();
    for (size_t i = 0; i < points.size(); ++i) {
      const ArtPoint& a = points[i];
      const ArtPoint& b = points[(i + 1) % points.size()];
      // Counts an edge at its upper end but not at its lower one, so a corner shared by two edges
      // is not counted twice. Level edges never pass, which also keeps the division from having a
      // zero divisor.
      if ((a.y <= sy && b.y > sy) || (b.y <= sy && a.y > sy))
        crossings.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(crossings.begin(), crossings.end());
    // Fills between pairs of crossings, so areas covered twice stay open. A pixel is set when its
    // centre lies inside: crossings 1.0 and 3.0 fill columns 1 and 2.
    for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
      for (i32 x = (i32)std::ceil(crossings[i] - 0.5); x + 0.5 < crossings[i + 1]; ++x) Set(x, y, c);
    }
  }
}

void ArtCanvas::Ellipse(double cx, double cy, double rx, double ry, Rgb c) {
  if (rx <= 0 || ry <= 0) return;
  for (i32 y = (i32)std::floor(cy - ry); y <= (i32)std::ceil(cy + ry); ++y)
    for (i32 x = (i32)std::floor(cx - rx); x <= (i32)std::ceil(cx + rx); ++x) {
      const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
      if (nx * nx + ny * ny <= 1.0) Set(x, y, c);
    }
}

void ArtCanvas::ShadedEllipse(double cx, double cy, double rx, double ry, ArtMaterial material, int low, int high) {
  if (rx <= 0 || ry <= 0) return;
  for (i32 y = (i32)std::floor(cy - ry); y <= (i32)std::ceil(cy + ry); ++y)
    for (i32 x = (i32)std::floor(cx - rx); x <= (i32)std::ceil(cx + rx); ++x) {
      const double nx = (x + 0.5 - cx) / rx, ny = (y + 0.5 - cy) / ry;
      const double d = nx * nx + ny * ny;
      if (d > 1.0) continue;
      // Light from the upper left on a dome.
      const double nz = std::sqrt(1.0 - d);
      double light = -0.45 * nx - 0.55 * ny + 0.7 * nz;
      // Brings the light to about 0..1; the lower right rim falls below 0 and is clamped to low.
      // At the centre the light is 0.7, which becomes 0.78, so low 2 and high 12 give tone 10.
      light = (light + 0.35) / 1.35;
      light = light < 0 ? 0 : (light > 1 ? 1 : light);
      Set(x, y, Tone(material, low + (int)std::lround(light * (high - low))));
    }
}

// Shades like an upright cylinder lit from the left, with one tone for each column. A width of 4
// with low 4 and high 12 gives the tones 12, 12, 11 and 8.
void ArtCanvas::ShadedColumn(i32 x, i32 y, i32 w, i32 h, ArtMaterial material, int low, int high) {
  for (i32 i = 0; i < w; ++i) {
    const double t = (i + 0.5) / w * 2.0 - 1.0;  // -1 left .. 1 right
    double light = std::sqrt(std::max(0.0, 1.0 - t * t)) * 0.8 - 0.35 * t;
    light = (light + 0.35) / 1.15;
    light = light < 0 ? 0 : (light > 1 ? 1 : light);
    const Rgb c = Tone(material, low + (int)std::lround(light * (high - low)));
    for (i32 j = y; j < y + h; ++j) Set(x + i, j, c);
  }
}

void ArtCanvas::EllipseRing(double cx, double cy, double rx, double ry, Rgb c) {
  // Enough steps to leave no gaps: radii of 10 give 128 steps for a circumference of about 63
  // pixels. The 8 keeps the count above 0 for tiny rings.
  const int steps = (int)(6 * (rx + ry)) + 8;
  for (int i = 0; i < steps; ++i) {
    const double a = i * 6.283185307179586 / steps;
    Set((i32)std::floor(cx + rx * std::cos(a)), (i32)std::floor(cy + ry * std::sin(a)), c);
  }
}

void ArtCanvas::Outline(Rgb c) {
  // A copy of the mask from before the pass. Without it, pixels just set would count as neighbours
  // and the outline would spread across the canvas.
  std::vector<u8> alpha((size_t)width_ * height_);
  for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = rgba_[i * 4 + 3];
  auto on = [&](i32 i, i32 j) { return Inside(i, j) && alpha[(size_t)j * width_ + i]; };
  for (i32 y = 0; y < height_; ++y)
    for (i32 x = 0; x < width_; ++x) {
      if (alpha[(size_t)y * width_ + x]) continue;
      if (on(x - 1, y) || on(x + 1, y) || on(x, y - 1) || on(x, y + 1)) Set(x, y, c);
    }
}

// Recolours opaque pixels that have nothing to their right or below them. The canvas edge counts
// as nothing, and after Outline it is the outline that gets recoloured.
void ArtCanvas::Rim(ArtMaterial material, int level) {
  std::vector<u8> alpha((size_t)width_ * height_);
  for (size_t i = 0; i < alpha.size(); ++i) alpha[i] = rgba_[i * 4 + 3];
  auto on = [&](i32 i, i32 j) { return Inside(i, j) && alpha[(size_t)j * width_ + i]; };
  for (i32 y = 0; y < height_; ++y)
    for (i32 x = 0; x < width_; ++x)
      if (on(x, y) && (!on(x + 1, y) || !on(x, y + 1))) Set(x, y, Tone(material, level));
}

void ArtCanvas::Stamp(const ArtCanvas& src, i32 dx, i32 dy, bool mirror) {
  for (i32 y = 0; y < src.height_; ++y)
    for (i32 x = 0; x < src.width_; ++x) {
      const i32 sx = mirror ? src.width_ - 1 - x : x;
      if (src.Opaque(sx, y)) Set(dx + x, dy + y, src.At(sx, y));
    }
}

ArtCanvas ArtCanvas::Mirrored() const {
  ArtCanvas out(width_, height_);
  out.Stamp(*this, 0, 0, true);
  return out;
}

ArtCanvas ArtCanvas::Cropped() const {
  i32 minX = width_, minY = height_, maxX = -1, maxY = -1;
  for (i32 y = 0; y < height_; ++y)
    for (i32 x = 0; x < width_; ++x)
      if (Opaque(x, y)) {
        minX = std::min(minX, x);
        maxX = std::max(maxX, x);
        minY = std::min(minY, y);
        maxY = std::max(maxY, y);
      }
  // Nothing opaque was found, so a single transparent pixel is returned rather than a canvas
  // without size.
  if (maxX < 0) return ArtCanvas(1, 1);
  ArtCanvas out(maxX - minX + 1, maxY - minY + 1);
  out.Stamp(*this, -minX, -minY);
  return out;
}

std::vector<u8> ArtCanvas::ToRgb(Rgb background) const {
  std::vector<u8> rgb((size_t)width_ * height_ * 3);
  for (i32 y = 0; y < height_; ++y)
    for (i32 x = 0; x < width_; ++x) {
      // The background is written directly and not through Set, so pure white stays pure white
      // here.
      const Rgb c = Opaque(x, y) ? At(x, y) : background;
      u8* p = &rgb[((size_t)y * width_ + x) * 3];
      p[0] = c.r;
      p[1] = c.g;
      p[2] = c.b;
    }
  return rgb;
}

// Shows front as a wall seen at a slant, its near end at the right and its far end at the left,
// shrunk to farScale. farScale must lie between 0 and 1 with both left out: at 1 the division for
// along would be 0 / 0.
ArtCanvas SideView(const ArtCanvas& front, i32 width, i32 height, double farScale, double horizon) {
  ArtCanvas out(width, height);
  if (front.Empty() || width <= 0 || height <= 0) return out;
  const double farDepth = 1.0 / farScale;
  for (i32 x = 0; x < width; ++x) {
    const double f = (width - (x + 0.5)) / width;  // 0 nearest .. 1 farthest
    const double scale = 1.0 + (farScale - 1.0) * f;
    // Depth is 1 / scale, so far columns are squeezed together. With farScale 0.5 the middle of
    // the view has scale 0.75 and along 0.33, and so shows front at two thirds of its width.
    const double along = (1.0 / scale - 1.0) / (farDepth - 1.0);
    const i32 sx = (i32)std::floor((1.0 - along) * front.Width());
    if (sx < 0 || sx >= front.Width()) continue;
    for (i32 y = 0; y < height; ++y) {
      // Rows close in on the horizon, which itself stays in place. With horizon 50 and scale 0.5,
      // row 60 reads from 50 + 10.5 / 0.5 = 71; rows that fall outside front stay transparent.
      const double nearRow = horizon + (y + 0.5 - horizon) / scale;
      const i32 sy = (i32)std::floor(nearRow * front.Height() / height);
      if (sy < 0 || sy >= front.Height() || !front.Opaque(sx, sy)) continue;
      out.Set(x, y, front.At(sx, sy));
    }
  }
  return out;
}
