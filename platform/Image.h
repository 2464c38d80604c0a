#pragma once
#include "platform/Types.h"

class RecordStream;

// The ten scale ratios of the view and their keep patterns. Pattern i holds
// den(i) bytes with exactly num(i) ones: source line j is drawn when
// pattern[j mod den] is 1. The Canvas keeps its own copy (BuildScaleTables).
constexpr int kScaleRatioCount = 10;
constexpr int kMaxScaleDen = 20;

i32 ScaleRatioNum(int index);
i32 ScaleRatioDen(int index);
// The keep pattern of ratio index, ScaleRatioDen(index) bytes long.
const u8* ScaleKeepPattern(int index);
// Fills the Canvas's tables: numerators, denominators and the patterns,
// each row padded with zeros after its den bytes.
void BuildScaleTables(i32 nums[kScaleRatioCount], i32 dens[kScaleRatioCount],
                      u8 patterns[kScaleRatioCount][kMaxScaleDen]);

// An 8-bit picture of palette indices, or a scaled view of another one.
// Pixels are allocated with new u8[] (AllocatePixels) and freed with delete[].
class Image {
 public:
  Image();
  ~Image();
  Image(const Image&) = delete;
  Image& operator=(const Image&) = delete;

  // Frees the pixels unless this is a scaled view that borrows them.
  void FreePixels();

  // Frees any old pixels and allocates w x h owned, uninitialised bytes;
  // sets width and height. 0 (and an empty image) when w or h is not
  // positive or the buffer would be absurdly large.
  int AllocatePixels(i32 w, i32 h);

  // Makes this image a view of source shown at ratio scaleIndex (0..9),
  // every pixel passed through colourTable (256 entries) before the remap.
  // The view borrows the source's pixels and must not outlive it.
  void SetScaled(const Image* source, u8 scaleIndex, const u8* colourTable);

  // Width and height as 32-bit values, then width x height raw bytes.
  // keepPixels 1 writes; 0 reads, replacing the pixel buffer. A read size
  // that is not positive, more than 4096 on a side or more than the record
  // still holds leaves the image
  // empty and the stream where it was after the two sizes. Returns 1 on
  // success, 0 for a refused size (the caller gives up on the record).
  int Serialize(RecordStream& stream, u32 formatVersion, u8 keepPixels);

  u8* pixels;          // row stride = width (scaled view: source width)
  i32 width;           // scaled view: the shown width
  i32 height;          // scaled view: the shown height
  i32 sourceWidth;     // scaled view only
  i32 sourceHeight;    // scaled view only
  const u8* colourTable;  // scaled view only: 256 entries
  u8 scaledView;       // 1 for a scaled view
  u8 ownsPixels;       // scaled view: 1 when the view owns its pixels
  u8 scaleIndex;       // scaled view: 0..9
};

// The largest side an image may have; records and saves beyond it are
// refused.
constexpr i32 kMaxImageSide = 4096;

// Keep-and-skip alternation along one axis at ratio num/den: taken and
// skipped lines alternate, starting with a taken one, until num lines are
// taken; the rest of each period of den lines is skipped. This is not the
// keep-pattern table: 2/7 takes lines 0 and 2 of every 7 here where the
// pattern draws 0 and 3, and 2/9 takes 0 and 2 where the pattern draws 0
// and 4.
class KeepSkip {
 public:
  KeepSkip(i32 num, i32 den) : num_(num), den_(den) {}
  // Whether the next line is taken; advances to the line after it.
  bool Next() {
    bool take = taken_ < num_ && taken_ == skipped_;
    if (take) ++taken_; else ++skipped_;
    if (taken_ + skipped_ >= den_) taken_ = skipped_ = 0;  // >=: den <= 0 never stalls
    return take;
  }

 private:
  i32 num_, den_;
  i32 taken_ = 0, skipped_ = 0;
};

// The scaled copy behind Canvas::MakeScaledImage: a new image that owns its
// pixels, scaled by xNum/xDen and yNum/yDen with the keep-and-skip rule,
// cut to the bottom maxHeight rows (0: no cut) and to the middle cropWidth
// columns (0: no crop; odd widths round up). Pixels equal to keyIndex are
// copied as they are; the others go through table when one is given.
// Null for a null or empty source or a ratio that is not positive.
Image* MakeScaledImage(const Image* source, i32 xNum, i32 xDen, i32 yNum, i32 yDen,
                       u8 keyIndex, i32 maxHeight, i32 cropWidth, const u8* table);
