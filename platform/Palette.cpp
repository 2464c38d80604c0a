/*
 * Holds the 256 colours as raw bytes, all zero until CopyFrom fills them, and finds the closest
 * one by a linear search.
 */
#include "platform/Palette.h"

#include <cstring>

Palette::Palette() { std::memset(entries, 0, sizeof(entries)); }

void Palette::CopyFrom(const u8* src) { std::memcpy(entries, src, sizeof(entries)); }

u8 Palette::Nearest(u8 r, u8 g, u8 b) const {
  // Larger than any possible distance, 3 * 255 * 255 = 195075, so entry 0 always replaces it.
  i32 bestDistance = 200000000;
  u8 bestIndex = 0;
  for (int i = 0; i < kEntries; ++i) {
    i32 dr = (i32)entries[i][0] - r;
    i32 dg = (i32)entries[i][1] - g;
    i32 db = (i32)entries[i][2] - b;
    i32 distance = dr * dr + dg * dg + db * db;
    if (distance == 0) return (u8)i;
    if (distance < bestDistance) {
      bestDistance = distance;
      bestIndex = (u8)i;
    }
  }
  return bestIndex;
}
