// The everyday drawing of the Canvas: fills, lines, frames, bevelled
// boxes, tiling, copies out of the buffer and the image blits.
#include <cstring>

#include "core/GameCore.h"
#include "platform/Canvas.h"
#include "platform/CanvasClip.h"

void Canvas::Clear(ColourValue c) {
  changed = 1;
  if (!frameBuffer) return;
  // Whole 32-bit words: four pixels a store.
  const u32 word = 0x01010101u * ColourIndex(c);
  u32* out = (u32*)(void*)frameBuffer;
  for (i32 i = 0; i < kPixelCount / 4; ++i) out[i] = word;
}

void Canvas::FillRect(i32 x, i32 y, i32 w, i32 h, ColourValue c) {
  changed = 1;
  ClipSpan cols = ClipToRange(x, (i64)x + w, 0, kWidth);
  ClipSpan rows = ClipToRange(y, (i64)y + h, 0, kHeight);
  if (!frameBuffer || cols.Empty() || rows.Empty()) return;
  const u8 index = ColourIndex(c);
  u8* out = frameBuffer + rows.from * kWidth + cols.from;
  for (i32 r = rows.from; r < rows.to; ++r, out += kWidth) std::memset(out, index, cols.to - cols.from);
}

void Canvas::HLine(i32 x1, i32 x2, i32 y, ColourValue c) { FillRect(x1, y, (i32)ClampToI32((i64)x2 - x1), 1, c); }

void Canvas::VLine(i32 x, i32 y1, i32 y2, ColourValue c) { FillRect(x, y1, 1, (i32)ClampToI32((i64)y2 - y1), c); }

void Canvas::Frame(i32 x, i32 y, i32 w, i32 h, i32 thickness, ColourValue c) {
  changed = 1;
  // Both ends are included: the outline is w + 1 by h + 1 pixels.
  const i32 across = (i32)ClampToI32((i64)w + 1);
  const i32 down = (i32)ClampToI32((i64)h + 1);
  for (i32 i = 0; i < thickness; ++i) {
    FillRect(x, (i32)ClampToI32((i64)y + i), across, 1, c);
    FillRect(x, (i32)ClampToI32((i64)y + h - i), across, 1, c);
    FillRect((i32)ClampToI32((i64)x + i), y, 1, down, c);
    FillRect((i32)ClampToI32((i64)x + w - i), y, 1, down, c);
  }
}

void Canvas::BevelBox(i32 x, i32 y, i32 w, i32 h, i32 bevel, i32 amount, ColourValue fill, ColourValue edge) {
  changed = 1;
  FillRect(x, y, w, h, fill);
  auto raise = [amount](u8 channel) { i64 v = (i64)channel + amount; return (u8)(v > 255 ? 255 : v < 0 ? 0 : v); };
  auto lower = [amount](u8 channel) { i64 v = (i64)channel - amount; return (u8)(v < 0 ? 0 : v > 255 ? 255 : v); };
  const u8 r = ColourRed(edge), g = ColourGreen(edge), b = ColourBlue(edge);
  const ColourValue light = MakeColourValue(0, 0, 0, NearestColour(raise(r), raise(g), raise(b)));
  const ColourValue dark = MakeColourValue(0, 0, 0, NearestColour(lower(r), lower(g), lower(b)));

  FillRect(x, y, bevel, h, light);
  FillRect(x + bevel, y + h - bevel, w - bevel, bevel, light);
  FillRect(x + bevel, y, w - bevel, bevel, dark);
  FillRect(x + w - bevel, y + bevel, bevel, h - 2 * bevel, dark);

  // The top-left and bottom-right bevel squares are split on their
  // diagonal: dark above it.
  if (!frameBuffer) return;
  const u8 darkIndex = ColourIndex(dark);
  for (i32 i = 0; i < bevel; ++i) {
    for (i32 j = i + 1; j < bevel; ++j) {
      PutPixel(frameBuffer, (i64)x + j, (i64)y + i, darkIndex);
      PutPixel(frameBuffer, (i64)x + w - bevel + j, (i64)y + h - bevel + i, darkIndex);
    }
  }
}

void Canvas::BevelBoxTiled(i32 x, i32 y, i32 w, i32 h, i32 bevel, i32 amount, const Image* tile, ColourValue edge) {
  const ColourValue black = owner ? owner->colours[0].Value() : MakeColourValue(0, 0, 0, blackIndex);
  BevelBox(x, y, w, h, bevel, amount, black, edge);
  TileFill(x + bevel, y + bevel, w - 2 * bevel, h - 2 * bevel, tile);
}

void Canvas::TileFill(i32 x, i32 y, i32 w, i32 h, const Image* tile) {
  changed = 1;
  if (!frameBuffer || !HasPixels(tile)) return;
  ClipSpan cols = ClipToRange(x, (i64)x + w, 0, kWidth);
  ClipSpan rows = ClipToRange(y, (i64)y + h, 0, kHeight);
  if (cols.Empty() || rows.Empty()) return;
  // Copies lie edge to edge from the rectangle's corner, so a visible
  // pixel's place in its copy is its offset from the corner modulo the size.
  const i32 firstColumn = (i32)(((i64)cols.from - x) % tile->width);
  for (i32 r = rows.from; r < rows.to; ++r) {
    const u8* in = tile->pixels + (((i64)r - y) % tile->height) * tile->width;
    u8* out = frameBuffer + r * kWidth;
    for (i32 c = cols.from, s = firstColumn; c < cols.to; ++c) {
      out[c] = in[s];
      if (++s == tile->width) s = 0;
    }
  }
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
  changed = 1;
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
  const u8* table = remap ? remap : identity;
  for (i32 j = js.from; j < js.to; ++j) {
    const u8* in = image->pixels + ((i64)srcY + j) * image->width + srcX + is.from;
    const i64 row = ((i64)y + j) * kWidth;
    if (mirror) {
      u8* out = frameBuffer + row + ((i64)x + w - 1 - is.from);
      if (key < 0) {
        for (i32 k = 0; k < count; ++k) out[-k] = table[in[k]];
      } else {
        for (i32 k = 0; k < count; ++k)
          if (in[k] != key) out[-k] = table[in[k]];
      }
    } else {
      u8* out = frameBuffer + row + ((i64)x + is.from);
      if (key < 0) {
        for (i32 k = 0; k < count; ++k) out[k] = table[in[k]];
      } else {
        for (i32 k = 0; k < count; ++k)
          if (in[k] != key) out[k] = table[in[k]];
      }
    }
  }
}

void Canvas::Blit(const Image* image, i32 x, i32 y, u32 mirror) {
  if (!image) {
    changed = 1;
    return;
  }
  BlitRect(image, x, y, 0, 0, image->width, image->height, -1, mirror);
}

void Canvas::BlitTransparent(const Image* image, i32 x, i32 y, ColourValue key, u32 mirror) {
  if (!image) {
    changed = 1;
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

void Canvas::BlitSourcePart(const Image* image, i32 x, i32 y, i32 srcX, i32 srcY, i32 w, i32 h, u32 mirror) {
  BlitRect(image, x, y, srcX, srcY, w, h, -1, mirror);
}

void Canvas::BlitSourcePartTransparent(const Image* image, i32 x, i32 y, i32 srcX, i32 srcY, i32 w, i32 h,
                                       ColourValue key, u32 mirror) {
  BlitRect(image, x, y, srcX, srcY, w, h, ColourIndex(key), mirror);
}

void Canvas::BlitScaled(const Image* view, i32 x, i32 y, u32 mirror) {
  changed = 1;
  if (!frameBuffer || !view || !view->pixels || !ratioDen || view->scaleIndex >= kScaleRatioCount) return;
  const i32 den = ratioDen[view->scaleIndex];
  const u8* pattern = keepPatterns[view->scaleIndex];
  const u8* colours = view->colourTable ? view->colourTable : identity;
  const u8* table = remap ? remap : identity;
  const i32 stride = view->sourceWidth;
  const i64 step = mirror ? -1 : 1;
  const i64 firstColumn = mirror ? (i64)x + view->width - 1 : x;

  i64 outY = y;
  for (i32 sy = 0, r = 0; sy < view->sourceHeight; ++sy) {
    const int keep = pattern[r];
    if (++r == den) r = 0;
    if (!keep) continue;
    if (outY >= kHeight) break;  // rows only move down from here
    if (outY >= 0) {
      const u8* in = view->pixels + (i64)sy * stride;
      u8* out = frameBuffer + outY * kWidth;
      i64 outX = firstColumn;
      for (i32 sx = 0, c = 0; sx < stride; ++sx) {
        const int keepColumn = pattern[c];
        if (++c == den) c = 0;
        if (!keepColumn) continue;
        if ((u64)outX < (u64)kWidth) out[outX] = table[colours[in[sx]]];
        outX += step;
      }
    }
    ++outY;
  }
}
