#pragma once
#include "platform/Types.h"

// The columns of one scaled blit: which source column each screen column it
// draws shows, worked out once for the blit rather than for every row, and
// the byte shuffles that fetch 16 of them at a time where the processor has
// byte shuffles (SSSE3).
class ScaledColumns {
 public:
  static constexpr i32 kMaxColumns = 176;

  // No columns; Init fills the tables.
  ScaledColumns();

  // A source row stride pixels wide keeps column sx when pattern[sx mod den]
  // is 1. The k-th kept column lands on screen column first + k * step
  // (step 1, or -1 for a mirrored blit); those landing in [0, limit) are
  // drawn (a limit beyond kMaxColumns counts as kMaxColumns).
  void Init(const u8* pattern, i32 den, i32 stride, i64 first, i32 step, i32 limit);

  i32 Left() const { return left_; }    // the leftmost screen column drawn
  i32 Count() const { return count_; }  // columns drawn, side by side

  // Draws one row: out is screen column Left() of the row, in the source
  // row's first pixel, with readable bytes from in on that may be read;
  // every pixel goes through table unless it is null.
  void Row(u8* out, const u8* in, i64 readable, const u8* table) const;

  // The plan of the fast fetch, public only for the processor-specific
  // loop that carries it out. 16 drawn columns from at on: their source
  // columns lie within windows loads of 16 bytes from source column from;
  // shuffle picks each column out of its window (bit 7 set: not from this
  // one). windows 0: the columns lie too far apart and are fetched one by
  // one.
  static constexpr i32 kBlock = 16;
  static constexpr i32 kMaxWindows = 4;
  struct Block {
    i32 at;
    i32 from;
    i32 windows;
    u8 shuffle[kMaxWindows][kBlock];
  };
  // Where the processor has byte permutes of two registers (AVX-512 VBMI):
  // 64 drawn columns from at on, whose source columns lie within the 128
  // bytes from source column from; index picks each one.
  static constexpr i32 kWideBlock = 64;
  struct WideBlock {
    i32 at;
    i32 from;
    alignas(64) u8 index[kWideBlock];
  };

 private:
  void PlanBlocks();
  void PlanBlock(Block& block, i32 at) const;
  // 1 when every wide block's columns lie within its 128 bytes.
  int PlanWideBlocks();

  i32 left_;
  i32 count_;
  i32 blockCount_;
  i32 source_[kMaxColumns];  // by screen column from Left(), left to right
  Block blocks_[kMaxColumns / kBlock + 1];
  i32 wideCount_;
  WideBlock wide_[kMaxColumns / kWideBlock + 1];
};
