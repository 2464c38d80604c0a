#pragma once
#include <vector>

#include "platform/Types.h"
#include "tools/PaletteBuilder.h"

// The material ramps of the base palette, by their first index: a level
// 0..15 picks the ramp's entry, darkest first. Drawing only in ramp colours
// keeps every pixel an exact palette entry, so shading stays clean bands
// and the distance remaps find a darker step of the same hue.
enum ArtMaterial : u8 {
  kMatStone = 0x10,
  kMatSand = 0x20,
  kMatGrey = 0x30,
  kMatWood = 0x40,
  kMatLeather = 0x50,
  kMatLeaf = 0x60,
  kMatMoss = 0x70,
  kMatSkin = 0x80,
  kMatWater = 0x90,
  kMatSky = 0xa0,
  kMatFire = 0xb0,
  kMatMetal = 0xc0,
  kMatGold = 0xd0,
  kMatRed = 0xe0,
  kMatPurple = 0xf0,
};

// The colour of a ramp at a level (clamped to 0..15).
Rgb Tone(ArtMaterial material, int level);
// The outline colour of the map-object art.
Rgb Ink();

struct ArtPoint {
  double x, y;
};

// An RGBA picture being drawn for the game data: transparent until painted.
// White is the transparent key of the game's pictures, so a painted pixel
// is never pure white. Nothing draws outside the picture.
class ArtCanvas {
 public:
  ArtCanvas() = default;
  ArtCanvas(i32 width, i32 height);

  i32 Width() const { return width_; }
  i32 Height() const { return height_; }
  bool Empty() const { return width_ <= 0 || height_ <= 0; }
  const std::vector<u8>& Rgba() const { return rgba_; }

  bool Inside(i32 x, i32 y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
  bool Opaque(i32 x, i32 y) const { return Inside(x, y) && rgba_[Offset(x, y) + 3] != 0; }
  Rgb At(i32 x, i32 y) const;

  void Set(i32 x, i32 y, Rgb c);
  void Clear(i32 x, i32 y);
  // Paints only where something is painted already.
  void Tint(i32 x, i32 y, Rgb c) {
    if (Opaque(x, y)) Set(x, y, c);
  }

  void Rect(i32 x, i32 y, i32 w, i32 h, Rgb c);
  void ClearRect(i32 x, i32 y, i32 w, i32 h);
  void Line(i32 x0, i32 y0, i32 x1, i32 y1, Rgb c);
  void ThickLine(double x0, double y0, double x1, double y1, double radius, Rgb c);
  // Filled polygon, pixel centres inside by the even-odd rule.
  void Polygon(const std::vector<ArtPoint>& points, Rgb c);
  void Ellipse(double cx, double cy, double rx, double ry, Rgb c);
  // A filled ellipse shaded in bands of one ramp, lit from the upper left:
  // the lit side reaches level high, the far side level low.
  void ShadedEllipse(double cx, double cy, double rx, double ry, ArtMaterial material, int low, int high);
  // A vertical cylinder's band from x to x + w, rows y to y + h: columns
  // shaded across by the ramp, lit from the left.
  void ShadedColumn(i32 x, i32 y, i32 w, i32 h, ArtMaterial material, int low, int high);
  void EllipseRing(double cx, double cy, double rx, double ry, Rgb c);

  // A line of colour c round everything painted, on the transparent side.
  void Outline(Rgb c);
  // Darkens the painted pixels that border the transparent ones at their
  // lower right, the shadowed edge of a thing lit from the upper left.
  void Rim(ArtMaterial material, int level);

  // Paints the opaque pixels of src with its top-left at (dx, dy).
  void Stamp(const ArtCanvas& src, i32 dx, i32 dy, bool mirror = false);
  ArtCanvas Mirrored() const;
  // The smallest picture holding every painted pixel (1 x 1 when none is).
  ArtCanvas Cropped() const;

  // The picture over a background colour, 3 bytes a pixel, for PNG files.
  std::vector<u8> ToRgb(Rgb background) const;

 private:
  size_t Offset(i32 x, i32 y) const { return ((size_t)y * (size_t)width_ + (size_t)x) * 4; }

  i32 width_ = 0, height_ = 0;
  std::vector<u8> rgba_;
};

// A small deterministic hash, so "random" details are the same in every
// build.
u32 ArtHash(u32 a, u32 b = 0, u32 c = 0);

// The picture as seen on a side wall to the right of the view, in
// perspective: its right edge is nearest, drawn at the full height of the
// result, its left edge is farthest, farScale as tall, and the columns
// between are spaced as the depth asks. horizon is the row, in the result,
// toward which the top and bottom edges run.
ArtCanvas SideView(const ArtCanvas& front, i32 width, i32 height, double farScale, double horizon);
