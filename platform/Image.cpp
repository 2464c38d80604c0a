#include "platform/Image.h"

#include <cstring>

#include "platform/RecordStream.h"

namespace {

struct ScaleRatio {
  i32 num;
  i32 den;
  u8 pattern[kMaxScaleDen];
};

// Each pattern spreads its num kept lines over the period as the view's
// depth pictures were drawn; they are not derived from num and den.
const ScaleRatio kScaleRatios[kScaleRatioCount] = {
    {1, 1, {1}},
    {2, 3, {1, 0, 1}},
    {4, 9, {1, 0, 1, 0, 1, 0, 1, 0, 0}},
    {2, 7, {1, 0, 0, 1, 0, 0, 0}},
    {2, 9, {1, 0, 0, 0, 1, 0, 0, 0, 0}},
    {4, 5, {1, 1, 0, 1, 1}},
    {3, 5, {1, 0, 1, 0, 1}},
    {3, 4, {1, 0, 1, 1}},
    {1, 2, {1, 0}},
    {11, 20, {1, 0, 1, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 0, 1}},
};

const ScaleRatio& RatioAt(int index) {
  if (index < 0 || index >= kScaleRatioCount) index = 0;
  return kScaleRatios[index];
}

}  // namespace

i32 ScaleRatioNum(int index) { return RatioAt(index).num; }
i32 ScaleRatioDen(int index) { return RatioAt(index).den; }
const u8* ScaleKeepPattern(int index) { return RatioAt(index).pattern; }

void BuildScaleTables(i32 nums[kScaleRatioCount], i32 dens[kScaleRatioCount],
                      u8 patterns[kScaleRatioCount][kMaxScaleDen]) {
  for (int i = 0; i < kScaleRatioCount; ++i) {
    nums[i] = kScaleRatios[i].num;
    dens[i] = kScaleRatios[i].den;
    std::memcpy(patterns[i], kScaleRatios[i].pattern, kMaxScaleDen);
  }
}

Image::Image()
    : pixels(nullptr),
      width(0),
      height(0),
      sourceWidth(0),
      sourceHeight(0),
      colourTable(nullptr),
      scaledView(0),
      ownsPixels(0),
      scaleIndex(0) {}

Image::~Image() { FreePixels(); }

void Image::FreePixels() {
  if (scaledView && !ownsPixels) return;
  delete[] pixels;
  pixels = nullptr;
}

int Image::AllocatePixels(i32 w, i32 h) {
  FreePixels();
  pixels = nullptr;
  width = height = 0;
  if (w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide) return 0;
  pixels = new u8[(size_t)w * (size_t)h];
  width = w;
  height = h;
  if (scaledView) ownsPixels = 1;
  return 1;
}

void Image::SetScaled(const Image* source, u8 index, const u8* table) {
  FreePixels();
  const ScaleRatio& ratio = RatioAt(index);
  pixels = source->pixels;
  sourceWidth = source->width;
  sourceHeight = source->height;
  width = source->width * ratio.num / ratio.den;
  height = source->height * ratio.num / ratio.den;
  colourTable = table;
  scaledView = 1;
  ownsPixels = 0;
  scaleIndex = index < kScaleRatioCount ? index : 0;
}

int Image::Serialize(RecordStream& stream, u32 formatVersion, u8 keepPixels) {
  i32 w = width, h = height;
  stream.I32(w);
  stream.I32(h);
  if (stream.IsWriting()) {
    if (pixels && w > 0 && h > 0) stream.Bytes(pixels, w * h);
    return 1;
  }
  // A save is outside data: its size must be a picture the record can
  // actually hold before anything is allocated for it.
  FreePixels();
  pixels = nullptr;
  width = height = 0;
  if (stream.Failed() || w <= 0 || h <= 0 || w > kMaxImageSide || h > kMaxImageSide) return 0;
  if ((u64)w * (u64)h > stream.Remaining()) return 0;
  AllocatePixels(w, h);
  stream.Bytes(pixels, w * h);
  return stream.Failed() ? 0 : 1;
}

Image* MakeScaledImage(const Image* source, i32 xNum, i32 xDen, i32 yNum, i32 yDen,
                       u8 keyIndex, i32 maxHeight, i32 cropWidth, const u8* table) {
  if (!source || !source->pixels || source->width <= 0 || source->height <= 0) return nullptr;
  if (xNum <= 0 || xDen <= 0 || yNum <= 0 || yDen <= 0) return nullptr;
  const i32 w = source->width;
  const i32 h = source->height;
  i32 outW = (i32)((i64)w * xNum / xDen);
  i32 outH = (i32)((i64)h * yNum / yDen);

  if (cropWidth < 0) cropWidth = 0;
  if (cropWidth & 1) ++cropWidth;
  // Taken column k lands at k - firstWritten when first <= k < first + width.
  i32 firstWritten = 0;
  if (cropWidth != 0 && cropWidth < outW) firstWritten = (outW - cropWidth) / 2 + 1;
  const i32 imageW = cropWidth != 0 ? cropWidth : outW;

  i32 firstRow = 0;
  if (maxHeight > 0 && maxHeight < outH) {
    i32 rowsUsed = (i32)((i64)maxHeight * yDen / yNum);
    if (rowsUsed > h) rowsUsed = h;
    firstRow = h - rowsUsed;
    outH = maxHeight;
  }

  Image* image = new Image();
  if (!image->AllocatePixels(imageW, outH)) return image;  // an empty picture
  // Lines the rule never reaches (a source too short for its ratio, a crop
  // wider than the picture) stay transparent rather than undefined.
  std::memset(image->pixels, keyIndex, (size_t)imageW * (size_t)outH);

  // The taken source columns, worked out once for every row.
  i32* columnSource = new i32[imageW];
  i32 columnsWritten = 0;
  KeepSkip columns(xNum, xDen);
  for (i32 x = 0, k = 0; x < w && k < outW; ++x) {
    if (!columns.Next()) continue;
    i32 at = k - firstWritten;
    if (at >= 0 && at < imageW) columnSource[columnsWritten++] = x;
    ++k;
  }

  KeepSkip rows(yNum, yDen);
  u8* out = image->pixels;
  for (i32 y = firstRow, rowsWritten = 0; y < h && rowsWritten < outH; ++y) {
    if (!rows.Next()) continue;
    const u8* in = source->pixels + (size_t)y * w;
    for (i32 c = 0; c < columnsWritten; ++c) {
      u8 pixel = in[columnSource[c]];
      out[c] = (table && pixel != keyIndex) ? table[pixel] : pixel;
    }
    out += imageW;
    ++rowsWritten;
  }
  delete[] columnSource;
  return image;
}
