#pragma once
#include <vector>

#include "platform/Types.h"

// Writes the stream LzwDecoder reads: the minimum code size, the codes in
// sub-blocks of 1 to 255 bytes, a zero length, every byte XORed with the
// scramble pad from entry seed mod 1000 on. The code widths are those the
// decoder will expect at each point, worked out by following its rules.
class LzwEncoder {
 public:
  static constexpr u32 kTableSize = 4096;
  static constexpr u32 kPadSize = 1000;
  static constexpr u32 kMaxBlock = 255;

  // The smallest minimum code size (2 to 8) whose roots hold every index.
  static u32 MinimumCodeSizeFor(const u8* pixels, u32 count);

  // The scrambled stream of count pixels for record id seed. minimumSize
  // 0 picks MinimumCodeSizeFor; a size too small for an index is raised.
  std::vector<u8> Encode(u16 seed, const u8* pixels, u32 count, const u8* pad, u32 minimumSize = 0);

 private:
  void Emit(u32 code);
  void ResetTable();

  // What the decoder will hold when it reads the next code.
  u32 minimumSize_ = 0;
  u32 clear_ = 0;
  u32 width_ = 0;
  u32 decoderNext_ = 0;
  bool afterClear_ = false;

  // child_[(code << minimumSize_) | pixel] = the code of that string plus
  // the pixel, 0 for none (no string code is ever 0).
  std::vector<u16> child_;
  u32 encoderNext_ = 0;

  std::vector<u8> data_;
  u32 bitBuffer_ = 0;
  u32 bitCount_ = 0;
};
