#pragma once
#include "platform/Types.h"

// 256 (red, green, blue) entries in index order, exactly as a palette
// record stores them. The Canvas embeds one as its base palette and answers
// every colour lookup from it.
class Palette {
 public:
  static constexpr int kEntries = 256;
  static constexpr int kBytes = kEntries * 3;

  Palette();

  // Copies kBytes bytes from src (a palette record's data).
  void CopyFrom(const u8* src);

  // The index of the entry nearest to (r, g, b) by squared distance; an
  // exact match ends the search, ties go to the lower index.
  u8 Nearest(u8 r, u8 g, u8 b) const;

  u8 Red(int index) const { return entries[index][0]; }
  u8 Green(int index) const { return entries[index][1]; }
  u8 Blue(int index) const { return entries[index][2]; }

  u8 entries[kEntries][3];
};

static_assert(sizeof(Palette) == Palette::kBytes, "a palette is its 768 bytes");
