// The everyday drawing of the Canvas: fills, lines, frames, bevelled
// boxes, tiling, copies out of the buffer and the image blits.
#include <algorithm>
#include <cstring>

#include "platform/Canvas.h"
#include "platform/CanvasClip.h"
#include "platform/BlitRows.h"
#include "platform/PlatformServices.h"
#include "platform/ScaledColumns.h"

void Canvas::Clear(ColourValue c) {
  MarkRowsChanged(0, kHeight);
  if (!frameBuffer) return;
  // Whole 32-bit words: four pixels a store.
  const u32 word = 0x01010101u * ColourIndex(c);
  u32* out = (u32*)(void*)frameBuffer;
  for (i32 i = 0; i < kPixelCount / 4; ++i) out[i] = word;
}

namespace {

// The shapes below are given by their edges, in 64 bits: a sum of any
// coordinate and size then neither overflows nor gets clamped, and a shape
// reaching far past the buffer still shows exactly its visible part.

// The rectangle [left, right) x [top, bottom) in one index.
void FillArea(u8* frame, i64 left, i64 top, i64 right, i64 bottom, u8 index) {
  const ClipSpan cols = ClipToRange(left, right, 0, Canvas::kWidth);
  const ClipSpan rows = ClipToRange(top, bottom, 0, Canvas::kHeight);
  if (!frame || cols.Empty() || rows.Empty()) return;
  u8* out = frame + rows.from * Canvas::kWidth + cols.from;
  for (i32 r = rows.from; r < rows.to; ++r, out += Canvas::kWidth) std::memset(out, index, cols.to - cols.from);
}

// The part of a bevel square above its diagonal: the pixels
// (left + j, top + i) with 0 <= i < j < bevel. Only the rows inside the
// buffer are visited, one span each, so a bevel of any width costs at most
// a screen's height of spans.
void FillAboveDiagonal(u8* frame, i64 left, i64 top, i64 bevel, u8 index) {
  const ClipSpan rows = ClipToRange(top, top + bevel, 0, Canvas::kHeight);
  for (i32 r = rows.from; r < rows.to; ++r) FillArea(frame, left + (r - top) + 1, r, left + bevel, (i64)r + 1, index);
}

// Copies of the tile edge to edge from (left, top), cut to
// [left, right) x [top, bottom).
void TileArea(u8* frame, i64 left, i64 top, i64 right, i64 bottom, const Image* tile) {
  if (!frame || !HasPixels(tile)) return;
  const ClipSpan cols = ClipToRange(left, right, 0, Canvas::kWidth);
  const ClipSpan rows = ClipToRange(top, bottom, 0, Canvas::kHeight);
  if (cols.Empty() || rows.Empty()) return;
  // A visible pixel's place in its copy is its offset from the corner
  // modulo the size (the offset is never negative: the span starts at or
  // after the corner).
  const i32 firstColumn = (i32)((cols.from - left) % tile->width);
  for (i32 r = rows.from; r < rows.to; ++r) {
    const u8* in = tile->pixels + ((r - top) % tile->height) * tile->width;
    u8* out = frame + r * Canvas::kWidth;
    for (i32 c = cols.from, s = firstColumn; c < cols.to; ++c) {
      out[c] = in[s];
      if (++s == tile->width) s = 0;
    }
  }
}

// A box's bands reach from its edges a depth inwards; a depth larger than
// the box, or below 0, reaches past the box's own rows, and those are
// marked too.
void MarkBandRows(Canvas& canvas, i64 top, i64 bottom, i64 depth) {
  canvas.MarkRowsChanged(std::min({top, bottom, top + depth, bottom - depth}),
                         std::max({top, bottom, top + depth, bottom - depth}));
}

}  // namespace

void Canvas::FillRect(i32 x, i32 y, i32 w, i32 h, ColourValue c) {
  MarkRowsChanged(y, (i64)y + h);
  FillArea(frameBuffer, x, y, (i64)x + w, (i64)y + h, ColourIndex(c));
}

void Canvas::HLine(i32 x1, i32 x2, i32 y, ColourValue c) {
  MarkRowsChanged(y, (i64)y + 1);
  FillArea(frameBuffer, x1, y, x2, (i64)y + 1, ColourIndex(c));
}

void Canvas::VLine(i32 x, i32 y1, i32 y2, ColourValue c) {
  MarkRowsChanged(y1, y2);
  FillArea(frameBuffer, x, y1, (i64)x + 1, y2, ColourIndex(c));
}

void Canvas::Frame(i32 x, i32 y, i32 w, i32 h, i32 thickness, ColourValue c) {
  // Both ends are included: the outline is w + 1 by h + 1 pixels. Ring i
  // (0 <= i < thickness) is rows y + i and y + h - i and columns x + i and
  // x + w - i across the whole outline, so the rings together are four
  // bands, thickness deep, drawn at once whatever the thickness.
  const i64 left = x, top = y, right = left + w + 1, bottom = top + h + 1, t = thickness;
  MarkBandRows(*this, top, bottom, t);
  const u8 index = ColourIndex(c);
  FillArea(frameBuffer, left, top, right, top + t, index);
  FillArea(frameBuffer, left, bottom - t, right, bottom, index);
  FillArea(frameBuffer, left, top, left + t, bottom, index);
  FillArea(frameBuffer, right - t, top, right, bottom, index);
}

void Canvas::BevelBox(i32 x, i32 y, i32 w, i32 h, i32 bevel, i32 amount, ColourValue fill, ColourValue edge) {
  const i64 left = x, top = y, right = left + w, bottom = top + h;
  MarkBandRows(*this, top, bottom, bevel);
  FillArea(frameBuffer, left, top, right, bottom, ColourIndex(fill));
  auto raise = [amount](u8 channel) { i64 v = (i64)channel + amount; return (u8)(v > 255 ? 255 : v < 0 ? 0 : v); };
  auto lower = [amount](u8 channel) { i64 v = (i64)channel - amount; return (u8)(v < 0 ? 0 : v > 255 ? 255 : v); };
  const u8 r = ColourRed(edge), g = ColourGreen(edge), b = ColourBlue(edge);
  const u8 light = NearestColour(raise(r), raise(g), raise(b));
  const u8 dark = NearestColour(lower(r), lower(g), lower(b));

  FillArea(frameBuffer, left, top, left + bevel, bottom, light);                   // left edge
  FillArea(frameBuffer, left + bevel, bottom - bevel, right, bottom, light);       // bottom edge
  FillArea(frameBuffer, left + bevel, top, right, top + bevel, dark);              // top edge
  FillArea(frameBuffer, right - bevel, top + bevel, right, bottom - bevel, dark);  // right edge

  // The top-left and bottom-right bevel squares are split on their
  // diagonal: dark above it.
  FillAboveDiagonal(frameBuffer, left, top, bevel, dark);
  FillAboveDiagonal(frameBuffer, right - bevel, bottom - bevel, bevel, dark);
}

void Canvas::BevelBoxTiled(i32 x, i32 y, i32 w, i32 h, i32 bevel, i32 amount, const Image* tile, ColourValue edge) {
  const ColourValue black = game ? game->colours[0].Value() : MakeColourValue(0, 0, 0, blackIndex);
  BevelBox(x, y, w, h, bevel, amount, black, edge);
  MarkRowsChanged((i64)y + bevel, (i64)y + h - bevel);
  TileArea(frameBuffer, (i64)x + bevel, (i64)y + bevel, (i64)x + w - bevel, (i64)y + h - bevel, tile);
}

void Canvas::TileFill(i32 x, i32 y, i32 w, i32 h, const Image* tile) {
  MarkRowsChanged(y, (i64)y + h);
  TileArea(frameBuffer, x, y, (i64)x + w, (i64)y + h, tile);
}

Image* Canvas::NewImage(i32 w, i32 h) {
  Image* image = new Image();
  image->AllocatePixels(w, h);
  return image;
}

void Canvas::CopyOut(i32 x, i32 y, u8* dst, i32 w, i32 h) {
  if (!dst || w < 1 || h < 1) return;
  for (i32 r = 0; r < h; ++r) {
    u8* out = dst + (i64)r * w;
    i64 sy = (i64)y + r;
    if (!frameBuffer || sy < 0 || sy >= kHeight) {
      std::memset(out, 0, w);
      continue;
    }
    for (i32 c = 0; c < w; ++c) {
      i64 sx = (i64)x + c;
      out[c] = (sx >= 0 && sx < kWidth) ? frameBuffer[sy * kWidth + sx] : 0;
    }
  }
}

Image* Canvas::Grab(i32 x, i32 y, i32 w, i32 h) {
  Image* image = NewImage(w, h);
  CopyOut(x, y, image->pixels, image->width, image->height);
  return image;
}

void Canvas::CopyOutScaled(i32 x, i32 y, u8* dst, i32 w, i32 h, i32 xNum, i32 xDen, i32 yNum, i32 yDen) {
  if (!dst || w < 1 || h < 1 || xNum < 1 || xDen < 1 || yNum < 1 || yDen < 1) return;
  const i64 outW = (i64)w * xNum / xDen;
  const i64 outH = (i64)h * yNum / yDen;
  KeepSkip rows(yNum, yDen);
  u8* out = dst;
  for (i64 r = 0, rowsWritten = 0; r < h && rowsWritten < outH; ++r) {
    if (!rows.Next()) continue;
    const i64 sy = (i64)y + r;
    KeepSkip columns(xNum, xDen);
    for (i64 c = 0, written = 0; c < w && written < outW; ++c) {
      if (!columns.Next()) continue;
      const i64 sx = (i64)x + c;
      const int inside = frameBuffer && sx >= 0 && sx < kWidth && sy >= 0 && sy < kHeight;
      out[written++] = inside ? frameBuffer[sy * kWidth + sx] : 0;
    }
    out += outW;
    ++rowsWritten;
  }
}

Image* Canvas::MakeScaledImage(const Image* source, i32 xNum, i32 xDen, i32 yNum, i32 yDen, ColourValue key,
                               i32 maxHeight, i32 cropWidth, const u8* table) {
  return ::MakeScaledImage(source, xNum, xDen, yNum, yDen, ColourIndex(key), maxHeight, cropWidth, table);
}

// The rectangle (srcX, srcY, w, h) of the image, its first source column
// at x (or, mirrored, at x + w - 1 running left), through the remap; key
// -1 draws every pixel. Only pixels inside both the image and the buffer
// are touched.
void Canvas::BlitRect(const Image* image, i32 x, i32 y, i32 srcX, i32 srcY, i32 w, i32 h, i32 key, u32 mirror) {
  MarkRowsChanged(y, (i64)y + h);
  if (!frameBuffer || !HasPixels(image)) return;
  // Part offsets i (column) and j (row) that land inside the image...
  ClipSpan is = ClipToRange(0, w, -(i64)srcX, (i64)image->width - srcX);
  ClipSpan js = ClipToRange(0, h, -(i64)srcY, (i64)image->height - srcY);
  // ...and inside the buffer.
  js = js.Intersect(-(i64)y, (i64)kHeight - y);
  if (mirror)
    is = is.Intersect((i64)x + w - kWidth, (i64)x + w);
  else
    is = is.Intersect(-(i64)x, (i64)kWidth - x);
  if (is.Empty() || js.Empty()) return;

  const i32 count = is.to - is.from;
  const u8* table = DrawingTable(remap ? remap : identity);
  // Mirrored, part column i lands at x + w - 1 - i: the drawn run starts
  // at the landing of its last column.
  const i64 firstColumn = mirror ? (i64)x + w - is.to : (i64)x + is.from;
  // Whole rows of an image as wide as the buffer, drawn as they are, lie
  // back to back in both: one copy.
  if (key < 0 && !mirror && !table && count == kWidth && image->width == kWidth && (i64)srcX + is.from == 0) {
    std::memcpy(frameBuffer + ((i64)y + js.from) * kWidth, image->pixels + ((i64)srcY + js.from) * kWidth,
                (size_t)(js.to - js.from) * kWidth);
    return;
  }
  for (i32 j = js.from; j < js.to; ++j) {
    const u8* in = image->pixels + ((i64)srcY + j) * image->width + srcX + is.from;
    u8* out = frameBuffer + ((i64)y + j) * kWidth + firstColumn;
    if (key >= 0 && mirror)
      KeyedRowMirrored(out, in, count, (u8)key, table);
    else if (key >= 0)
      KeyedRow(out, in, count, (u8)key, table);
    else if (mirror)
      CopyRowMirrored(out, in, count, table);
    else
      CopyRow(out, in, count, table);
  }
}

void Canvas::Blit(const Image* image, i32 x, i32 y, u32 mirror) {
  if (!image) {
    MarkRowsChanged(0, 0);  // changed, with no row drawn
    return;
  }
  BlitRect(image, x, y, 0, 0, image->width, image->height, -1, mirror);
}

void Canvas::BlitTransparent(const Image* image, i32 x, i32 y, ColourValue key, u32 mirror) {
  if (!image) {
    MarkRowsChanged(0, 0);  // changed, with no row drawn
    return;
  }
  BlitRect(image, x, y, 0, 0, image->width, image->height, ColourIndex(key), mirror);
}

// Mirrored, a part at source x 0 comes from the image's last w columns and
// any other part from its first w, so the part shows the same piece of the
// mirrored picture.
static i32 MirroredPartColumn(const Image* image, i32 srcX, i32 w, u32 mirror) {
  if (!mirror || !image) return srcX;
  return srcX == 0 ? (i32)ClampToI32((i64)image->width - w) : 0;
}

void Canvas::BlitPart(const Image* image, i32 x, i32 y, i32 srcX, i32 srcY, i32 w, i32 h, u32 mirror) {
  BlitRect(image, x, y, MirroredPartColumn(image, srcX, w, mirror), srcY, w, h, -1, mirror);
}

void Canvas::BlitPartTransparent(const Image* image, i32 x, i32 y, i32 srcX, i32 srcY, i32 w, i32 h, ColourValue key,
                                 u32 mirror) {
  BlitRect(image, x, y, MirroredPartColumn(image, srcX, w, mirror), srcY, w, h, ColourIndex(key), mirror);
}

// The colour table and then the remap, as one table for the row loops:
// null when both map every index to itself, else one of them or, when both
// change colours, their composition in combined.
static const u8* ScaledTable(const u8* colours, const u8* remap, u8 combined[256]) {
  colours = DrawingTable(colours);
  remap = DrawingTable(remap);
  if (!colours || !remap) return colours ? colours : remap;
  for (int i = 0; i < 256; ++i) combined[i] = remap[colours[i]];
  return combined;
}

void Canvas::BlitSourcePart(const Image* image, i32 x, i32 y, i32 srcX, i32 srcY, i32 w, i32 h, u32 mirror) {
  BlitRect(image, x, y, srcX, srcY, w, h, -1, mirror);
}

void Canvas::BlitSourcePartTransparent(const Image* image, i32 x, i32 y, i32 srcX, i32 srcY, i32 w, i32 h,
                                       ColourValue key, u32 mirror) {
  BlitRect(image, x, y, srcX, srcY, w, h, ColourIndex(key), mirror);
}

void Canvas::BlitScaled(const Image* view, i32 x, i32 y, u32 mirror) {
  MarkRowsChanged(0, 0);  // changed; the rows drawn are named at the end
  if (!frameBuffer || !view || !view->pixels || !ratioDen || view->scaleIndex >= kScaleRatioCount) return;
  const i32 den = ratioDen[view->scaleIndex];
  const u8* pattern = keepPatterns[view->scaleIndex];
  const i32 stride = view->sourceWidth;
  ScaledColumns columns;
  columns.Init(pattern, den, stride, mirror ? (i64)x + view->width - 1 : x, mirror ? -1 : 1, kWidth);
  if (columns.Count() == 0) return;
  u8 combined[256];
  const u8* table = ScaledTable(view->colourTable ? view->colourTable : identity, remap ? remap : identity, combined);
  const i64 sourceBytes = (i64)stride * view->sourceHeight;

  i64 outY = y;
  for (i32 sy = 0, r = 0; sy < view->sourceHeight; ++sy) {
    const int keep = pattern[r];
    if (++r == den) r = 0;
    if (!keep) continue;
    if (outY >= kHeight) break;  // rows only move down from here
    if (outY >= 0) {
      const i64 rowStart = (i64)sy * stride;
      columns.Row(frameBuffer + outY * kWidth + columns.Left(), view->pixels + rowStart, sourceBytes - rowStart, table);
    }
    ++outY;
  }
  MarkRowsChanged(y, outY);
}
