/*
 * Compresses pixel indices into LZW codes, cuts the code bytes into length-prefixed blocks and
 * XORs the finished stream with the pad. Encode sets up all the state anew, so one encoder can
 * serve many pictures. Emit sends each code and keeps a model of the decoder's table, which trails
 * the encoder's by one entry and decides the code width.
 */
#include "tools/LzwEncoder.h"

#include <algorithm>

u32 LzwEncoder::MinimumCodeSizeFor(const u8* pixels, u32 count) {
  u32 highest = 0;
  for (u32 i = 0; i < count; ++i) highest = std::max<u32>(highest, pixels[i]);
  // For a highest index of 5, size 2 covers only 0 to 3, so it grows to 3, which covers 0 to 7.
  u32 size = 2;
  while (size < 8 && (1u << size) <= highest) ++size;
  return size;
}

void LzwEncoder::ResetTable() {
  std::fill(child_.begin(), child_.end(), 0);
  encoderNext_ = clear_ + 2;
}

// Packs one code at the width the decoder reads it with, then moves the
// decoder's state on exactly as reading that code will.
void LzwEncoder::Emit(u32 code) {
  bitBuffer_ |= code << bitCount_;
  bitCount_ += width_;
  while (bitCount_ >= 8) {
    data_.push_back((u8)bitBuffer_);
    bitBuffer_ >>= 8;
    bitCount_ -= 8;
  }
  if (code == clear_) {
    width_ = minimumSize_ + 1;
    decoderNext_ = clear_ + 2;
    afterClear_ = true;
  } else if (afterClear_) {
    afterClear_ = false;  // the first code after a clear defines nothing
  } else if (decoderNext_ < kTableSize) {
    ++decoderNext_;
    // With minimum size 2 the width starts at 3 and decoderNext_ at 6; the third code after a
    // clear brings it to 8, past 7, and the width becomes 4.
    if (decoderNext_ > (1u << width_) - 1 && width_ < 12) ++width_;
  }
}

std::vector<u8> LzwEncoder::Encode(u16 seed, const u8* pixels, u32 count, const u8* pad, u32 minimumSize) {
  u32 needed = MinimumCodeSizeFor(pixels, count);
  if (minimumSize < needed) minimumSize = needed;
  // Codes start one bit wider than this, and 12 bits is the widest.
  if (minimumSize > 11) minimumSize = 11;
  minimumSize_ = minimumSize;
  clear_ = 1u << minimumSize;
  const u32 end = clear_ + 1;
  width_ = minimumSize + 1;
  decoderNext_ = clear_ + 2;
  afterClear_ = false;
  child_.assign((size_t)kTableSize << minimumSize, 0);
  data_.clear();
  bitBuffer_ = bitCount_ = 0;

  Emit(clear_);
  ResetTable();
  if (count > 0) {
    u32 string = pixels[0];
    for (u32 i = 1; i < count; ++i) {
      u32 pixel = pixels[i];
      u16& extended = child_[((size_t)string << minimumSize) | pixel];
      if (extended != 0) {
        string = extended;
        continue;
      }
      Emit(string);
      if (encoderNext_ < kTableSize) {
        extended = (u16)encoderNext_++;
      } else {
        // The table is full: start afresh before any code past 4095.
        Emit(clear_);
        ResetTable();
      }
      string = pixel;
    }
    Emit(string);
  }
  Emit(end);
  if (bitCount_ > 0) data_.push_back((u8)bitBuffer_);

  std::vector<u8> stream;
  stream.reserve(data_.size() + data_.size() / kMaxBlock + 3);
  stream.push_back((u8)minimumSize);
  for (size_t at = 0; at < data_.size(); at += kMaxBlock) {
    size_t length = std::min<size_t>(kMaxBlock, data_.size() - at);
    stream.push_back((u8)length);
    stream.insert(stream.end(), data_.begin() + at, data_.begin() + at + length);
  }
  stream.push_back(0);

  u32 k = seed % kPadSize;
  for (u8& byte : stream) {
    byte ^= pad[k];
    if (++k == kPadSize) k = 0;
  }
  return stream;
}
