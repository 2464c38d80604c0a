#pragma once
#include "platform/Image.h"
#include "platform/Types.h"

// Clipping arithmetic shared by the Canvas's drawing files. Sums of
// coordinates and sizes are formed in 64 bits so that no caller's values,
// however far outside the buffer, can overflow.

// A half-open range [from, to) of offsets or coordinates.
struct ClipSpan {
  i32 from;
  i32 to;
  bool Empty() const { return from >= to; }
  ClipSpan Intersect(i64 lo, i64 hi) const;
};

inline i64 ClampToI32(i64 v) {
  const i64 lo = -2147483647LL - 1, hi = 2147483647LL;
  return v < lo ? lo : v > hi ? hi : v;
}

// [a, b) cut to [lo, hi).
inline ClipSpan ClipToRange(i64 a, i64 b, i64 lo, i64 hi) {
  i64 from = a > lo ? a : lo;
  i64 to = b < hi ? b : hi;
  if (to < from) to = from;
  return ClipSpan{(i32)ClampToI32(from), (i32)ClampToI32(to)};
}

inline ClipSpan ClipSpan::Intersect(i64 lo, i64 hi) const { return ClipToRange(from, to, lo, hi); }

// An image that can be read: present, with pixels and a positive size.
inline bool HasPixels(const Image* image) {
  return image && image->pixels && image->width > 0 && image->height > 0;
}

// One pixel of the 176 x 220 buffer; nothing outside it.
inline void PutPixel(u8* frame, i64 x, i64 y, u8 index) {
  if (x >= 0 && x < 176 && y >= 0 && y < 220) frame[y * 176 + x] = index;
}
