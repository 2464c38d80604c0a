// The Canvas's blits that serve one purpose each: the shaded text colours
// and glyph runs, the road's band and masked tiles, the automap's tile
// lists and the rain.
#include <cstring>

#include "platform/Canvas.h"
#include "platform/CanvasClip.h"
#include "platform/RandomGenerator.h"

void Canvas::ShadeColours(ColourValue fg, ColourValue bg, u8* shade83, u8* shade171) {
  const u8 fgIndex = ColourIndex(fg), bgIndex = ColourIndex(bg);
  const u16 key = (u16)(fgIndex * 256 + bgIndex);
  u8 mix83, mix171;
  if (const ShadeEntry* entry = shadeCache.Find(key)) {
    mix83 = entry->shade83;
    mix171 = entry->shade171;
  } else {
    auto mix = [](u8 f, u8 b, i32 part) { return (u8)(f + ((i32)b - f) * part / 256); };
    const u8 fr = ColourRed(fg), fgr = ColourGreen(fg), fb = ColourBlue(fg);
    const u8 br = ColourRed(bg), bgr = ColourGreen(bg), bb = ColourBlue(bg);
    mix83 = basePalette.Nearest(mix(fr, br, 83), mix(fgr, bgr, 83), mix(fb, bb, 83));
    mix171 = basePalette.Nearest(mix(fr, br, 171), mix(fgr, bgr, 171), mix(fb, bb, 171));
    shadeCache.Add((u32)key | ((u32)fgIndex << 16) | ((u32)bgIndex << 24), (u16)(mix83 | (mix171 << 8)));
  }
  if (shade83) *shade83 = mix83;
  if (shade171) *shade171 = mix171;
}

void Canvas::BuildInkTable(u8 forGrey83, u8 forGrey171, u8 forBlack, u8* ink) const {
  for (int i = 0; i < 256; ++i) ink[i] = (u8)i;
  ink[grey171Index] = forGrey171;
  ink[grey83Index] = forGrey83;
  ink[blackIndex] = forBlack;
}

void Canvas::ShadedRect(const Image* image, i32 x, i32 y, i32 srcX, i32 srcY, i32 w, i32 h, u8 key,
                        const u8* ink) {
  MarkRowsChanged(y, (i64)y + h);
  if (!frameBuffer || !HasPixels(image)) return;
  ClipSpan is = ClipToRange(0, w, -(i64)srcX, (i64)image->width - srcX).Intersect(-(i64)x, (i64)kWidth - x);
  ClipSpan js = ClipToRange(0, h, -(i64)srcY, (i64)image->height - srcY).Intersect(-(i64)y, (i64)kHeight - y);
  if (is.Empty() || js.Empty()) return;
  for (i32 j = js.from; j < js.to; ++j) {
    const u8* in = image->pixels + ((i64)srcY + j) * image->width + ((i64)srcX + is.from);
    u8* out = frameBuffer + ((i64)y + j) * kWidth + ((i64)x + is.from);
    for (i32 k = 0, n = is.to - is.from; k < n; ++k)
      if (in[k] != key) out[k] = ink[in[k]];
  }
}

void Canvas::BlitPartShaded(const Image* image, i32 x, i32 y, i32 srcX, i32 srcY, i32 w, i32 h, u8 key,
                            u8 forGrey83, u8 forGrey171, u8 forBlack) {
  u8 ink[256];
  BuildInkTable(forGrey83, forGrey171, forBlack, ink);
  ShadedRect(image, x, y, srcX, srcY, w, h, key, ink);
}

void Canvas::GlyphRunBlit(const Image* strip, i32 srcY, i32 rows, const u8* runs, i32 count, u8 key, u8 forGrey83,
                          u8 forGrey171, u8 forBlack) {
  // Changed even with nothing to draw; each glyph names its own rows.
  MarkRowsChanged(0, 0);
  if (!runs) return;
  u8 ink[256];
  BuildInkTable(forGrey83, forGrey171, forBlack, ink);
  // A run is 7 bytes: x, y and the strip column as little-endian 16-bit
  // values, then the glyph's width. The place is taken as signed, so that
  // a glyph starting just left of or above the frame shows its visible
  // part; any place that fits the frame reads the same either way.
  for (i32 i = 0; i < count; ++i, runs += 7) {
    const i32 x = (i16)(runs[0] | (runs[1] << 8));
    const i32 y = (i16)(runs[2] | (runs[3] << 8));
    const i32 column = runs[4] | (runs[5] << 8);
    ShadedRect(strip, x, y, column, srcY, runs[6], rows, key, ink);
  }
}

void Canvas::TrapezoidBlit(const Image* texture, i32 x, i32 texTop, i32 yTop, i32 yBottom, i32 leftTop,
                           i32 leftBottom, i32 rightTop, i32 rightBottom, u32 mirror, u32 ragged,
                           const i32* raggedTable, i32 yClip) {
  MarkRowsChanged(yTop, (i64)yBottom < yClip ? yBottom : yClip);
  if (!frameBuffer || !HasPixels(texture)) return;
  if (rightTop < 0 && rightBottom < 0) return;
  if (leftTop > kBandRight && leftBottom > kBandRight) return;
  // A band of no height has no rows; it must not reach the edge slopes'
  // division.
  const i64 dy = (i64)yBottom - yTop;
  const i64 end = yClip < yBottom ? yClip : yBottom;  // first row not drawn
  if (dy <= 0 || yTop >= end) return;
  if (!raggedTable) ragged = 0;

  // 16.16 fixed-point edges, both starting at the pixel centre.
  const i64 leftStep = ((i64)leftBottom - leftTop) * 65536 / dy;
  const i64 rightStep = ((i64)rightBottom - rightTop) * 65536 / dy;
  i64 left = (i64)leftTop * 65536 + 32768;
  i64 right = (i64)rightTop * 65536 + 32768;
  const i64 lastRow = end - 1;
  const int lastRowRagged = lastRow != (i64)yClip - 1;

  i64 row = yTop;
  if (row < 0) {  // rows above the buffer only move the edges
    left += leftStep * -row;
    right += rightStep * -row;
    row = 0;
  }
  const u8* table = remap ? remap : identity;
  for (; row < end && row < kHeight; ++row, left += leftStep, right += rightStep) {
    i64 l = left >> 16;
    i64 r = right >> 16;
    if (ragged) {
      const i64 off = raggedTable[row % 100];
      l += off - 2;
      r += off - 2;
    }
    if (l < kBandLeft) l = kBandLeft;
    if (r > kBandRight) r = kBandRight;
    const int raggedEdge = ragged && (row == yTop || (row == lastRow && lastRowRagged));
    const i64 textureRow = row - texTop;
    if (textureRow < 0 || textureRow >= texture->height) continue;
    const u8* in = texture->pixels + textureRow * texture->width;
    u8* out = frameBuffer + row * kWidth;
    for (i64 c = l; c < r; ++c) {
      if (raggedEdge && raggedTable[c % 100] >= 3) continue;
      const i64 screenX = (i64)x + c - kBandLeft;
      const i64 textureX = mirror ? kBandRight - c : c;
      if (screenX < 0 || screenX >= kWidth || textureX >= texture->width) continue;
      out[screenX] = table[in[textureX]];
    }
  }
}

void Canvas::MaskedBlit(const Image* image, i32 x, i32 y, i32 srcX, i32 srcY, const Image* mask, i32 w, i32 h,
                        u32 mirrorMask, const u8* table) {
  MarkRowsChanged(y, (i64)y + h);
  if (!frameBuffer || !HasPixels(image) || !HasPixels(mask)) return;
  if (!table) table = identity;
  ClipSpan is = ClipToRange(0, w, -(i64)srcX, (i64)image->width - srcX).Intersect(-(i64)x, (i64)kWidth - x);
  ClipSpan js = ClipToRange(0, h, -(i64)srcY, (i64)image->height - srcY).Intersect(-(i64)y, (i64)kHeight - y);
  if (is.Empty() || js.Empty()) return;
  // The mask is read as h rows of w bytes, whatever its own width; bytes
  // past its end count as masked.
  const i64 maskBytes = (i64)mask->width * mask->height;
  for (i32 j = js.from; j < js.to; ++j) {
    const u8* in = image->pixels + ((i64)srcY + j) * image->width;
    u8* out = frameBuffer + ((i64)y + j) * kWidth;
    for (i32 i = is.from; i < is.to; ++i) {
      const i64 at = (i64)j * w + (mirrorMask ? (i64)w - 1 - i : i);
      if (at < maskBytes && mask->pixels[at] == 0) out[(i64)x + i] = table[in[(i64)srcX + i]];
    }
  }
}

void Canvas::TileListBlit(const Image* sheet, i32 tileW, i32 tileH, const u8* triples, i32 count, i32 x, i32 y,
                          ColourValue key) {
  MarkRowsChanged(0, 0);  // each tile names its own rows
  if (!HasPixels(sheet) || !triples || tileW < 1 || tileH < 1) return;
  const i32 perRow = sheet->width / tileW;
  if (perRow < 1) return;
  for (i32 i = 0; i < count; ++i, triples += 3) {
    const i32 tile = triples[2];
    ShadedRect(sheet, (i32)ClampToI32((i64)x + (i64)triples[0] * tileW),
               (i32)ClampToI32((i64)y + (i64)triples[1] * tileH), (tile % perRow) * tileW,
               (i32)ClampToI32((i64)(tile / perRow) * tileH), tileW, tileH, ColourIndex(key), identity);
  }
}

void Canvas::TileListBlitClipped(const Image* sheet, i32 tileW, i32 tileH, const u8* triples, i32 count,
                                 i32 dstX, i32 dstY, i32 clipW, i32 clipH, i32 clipX, i32 clipY, ColourValue key) {
  MarkRowsChanged(0, 0);  // each tile names its own rows
  if (!HasPixels(sheet) || !triples || tileW < 1 || tileH < 1) return;
  const i32 perRow = sheet->width / tileW;
  if (perRow < 1) return;
  for (i32 i = 0; i < count; ++i, triples += 3) {
    // The tile's rectangle in tile space, cut to the window.
    const i64 u0 = (i64)triples[0] * tileW, v0 = (i64)triples[1] * tileH;
    ClipSpan us = ClipToRange(u0, u0 + tileW, clipX, (i64)clipX + clipW);
    ClipSpan vs = ClipToRange(v0, v0 + tileH, clipY, (i64)clipY + clipH);
    if (us.Empty() || vs.Empty()) continue;
    const i32 tile = triples[2];
    const i64 sheetX = (i64)(tile % perRow) * tileW + (us.from - u0);
    const i64 sheetY = (i64)(tile / perRow) * tileH + (vs.from - v0);
    ShadedRect(sheet, (i32)ClampToI32((i64)dstX + us.from - clipX), (i32)ClampToI32((i64)dstY + vs.from - clipY),
               (i32)sheetX, (i32)ClampToI32(sheetY), us.to - us.from, vs.to - vs.from, ColourIndex(key), identity);
  }
}

i32 Canvas::RandomNumber(i32 n) { return random ? random->Next(n) : 0; }

void Canvas::InitParticles() {
  for (i32 i = 0; i < kParticleCount; ++i) {
    particleX[i] = RandomNumber(276);
    particleY[i] = RandomNumber(100);
    particleLength[i] = 5;
  }
}

void Canvas::DrawParticles(i32 x0, i32 y0, i32 areaWidth, i32 areaHeight, i32 count, const u8* table5,
                           const u8* table4, const u8* table3) {
  // The count comes with the world's data: never more particles than kept.
  if (count > kParticleCount) count = kParticleCount;
  i64 topDrawn = kHeight, bottomDrawn = 0;
  dropPixelCount = 0;
  for (i32 i = 0; i < count; ++i) {
    i32& x = particleX[i];
    i32& y = particleY[i];
    i32& length = particleLength[i];
    if (length == 0) {
      length = 3 + RandomNumber(3);
      x = RandomNumber(areaWidth + 100);
      y = RandomNumber(5);
    }
    const u8* table = length == 3 ? table3 : length == 4 ? table4 : table5;
    if (!table) table = identity;
    if (x < areaWidth) {
      // Each segment is three rows of one column, the next one column
      // further left, so streaks slant down to the left.
      for (i32 k = 0; k < length; ++k) {
        const i64 px = (i64)x0 + x;
        for (i32 t = 0; t < 3; ++t) {
          const i64 py = (i64)y0 + y + 3 * k + t;
          if (frameBuffer && px >= 0 && px < kWidth && py >= 0 && py < kHeight) {
            u8& pixel = frameBuffer[py * kWidth + px];
            pixel = table[pixel];
            if (dropPixelCount < kMostDropPixels) dropPixels[dropPixelCount++] = (u16)(py * kWidth + px);
            if (py < topDrawn) topDrawn = py;
            if (py >= bottomDrawn) bottomDrawn = py + 1;
          }
        }
        if (x != 0) --x;
      }
      y += 3 * length;
    }
    x -= length / 2;
    y += length + 1;
    if (y > areaHeight - 18 || x < 6) x = y = length = 0;
  }
  MarkRowsChanged(topDrawn, bottomDrawn);
}
