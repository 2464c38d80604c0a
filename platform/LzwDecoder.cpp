#include "platform/LzwDecoder.h"

#include "platform/Blob.h"
#include "platform/PlatformServices.h"

LzwDecoder::LzwDecoder() : outputStack(), prefix(), suffix(), key(nullptr) {}

void LzwDecoder::Init(PlatformServices* game) {
  key = nullptr;
  Blob* pad = game ? game->scrambleTable : nullptr;
  if (pad && pad->data && pad->size >= (u32)kPadSize) key = pad->data;
}

namespace {

// Where the decoder stands relative to the last clear code.
enum class Phase { kStreamStart, kAfterClear, kRunning };

// The scrambled bytes of one stream, read with the sub-block framing and
// the input's end as hard limits.
class BitReader {
 public:
  BitReader(const u8* key, u16 seed, const u8* stream, u32 size)
      : key_(key), keyIndex_(seed % LzwDecoder::kPadSize), in_(stream), end_(stream + size) {}

  bool Byte(u32& value) {
    if (in_ == end_) return false;
    value = (u32)(*in_++ ^ key_[keyIndex_]);
    if (++keyIndex_ == (u32)LzwDecoder::kPadSize) keyIndex_ = 0;
    return true;
  }

  // The next code of width bits; false once the data ends, the input ends
  // or a sub-block length of 0 comes, even in the middle of a code.
  bool Code(u32 width, u32 mask, u32& code) {
    while (bitCount_ < width) {
      if (blockLeft_ == 0) {
        u32 length;
        if (!Byte(length) || length == 0) return false;
        blockLeft_ = length;
      }
      u32 value;
      if (!Byte(value)) return false;
      --blockLeft_;
      buffer_ |= value << bitCount_;
      bitCount_ += 8;
    }
    code = buffer_ & mask;
    buffer_ >>= width;
    bitCount_ -= width;
    return true;
  }

 private:
  const u8* key_;
  u32 keyIndex_;
  const u8* in_;
  const u8* end_;
  u32 buffer_ = 0;
  u32 bitCount_ = 0;
  u32 blockLeft_ = 0;
};

}  // namespace

u32 LzwDecoder::Decode(u16 seed, const u8* stream, u32 streamSize, u8* pixels, u32 pixelCount) {
  if (!key || !stream || !pixels) return 0;
  BitReader reader(key, seed, stream, streamSize);
  u32 minimumSize;
  // Above 11 bits the clear and end codes would not fit the 12-bit table.
  if (!reader.Byte(minimumSize) || minimumSize == 0 || minimumSize > 11) return 0;

  const u32 clear = 1u << minimumSize;
  const u32 end = clear + 1;
  u32 width = minimumSize + 1;
  u32 mask = (1u << width) - 1;
  u32 next = clear + 2;
  u32 previous = 0;
  u32 firstChar = 0;
  Phase phase = Phase::kStreamStart;
  u8* out = pixels;
  u8* const outEnd = pixels + pixelCount;

  u32 code;
  while (out < outEnd && reader.Code(width, mask, code)) {
    if (phase == Phase::kStreamStart || code == clear) {
      width = minimumSize + 1;
      mask = (1u << width) - 1;
      next = clear + 2;
      phase = Phase::kAfterClear;
      continue;
    }
    if (code == end) break;
    if (phase == Phase::kAfterClear) {
      // Only a single character can follow a clear: the table is empty.
      if (code > end) break;
      *out++ = (u8)code;
      previous = firstChar = code;
      phase = Phase::kRunning;
      continue;
    }
    // Every defined code's prefix is a smaller code, so the walk below ends
    // and never pushes more than the table holds.
    if (code > next) break;
    u32 depth = 0;
    u32 walk = code;
    if (code == next) {
      if (next >= (u32)kTableSize) break;
      outputStack[depth++] = (u16)firstChar;
      walk = previous;
    }
    while (walk >= clear) {
      outputStack[depth++] = suffix[walk];
      walk = prefix[walk];
    }
    outputStack[depth++] = (u16)walk;
    firstChar = walk;
    u32 room = (u32)(outEnd - out);
    u32 count = depth < room ? depth : room;
    for (u32 i = 0; i < count; ++i) *out++ = (u8)outputStack[--depth];

    // A full table takes no new codes until the next clear.
    if (next < (u32)kTableSize) {
      prefix[next] = (u16)previous;
      suffix[next] = (u16)firstChar;
      ++next;
      if (next > mask && width < 12) {
        ++width;
        mask = (1u << width) - 1;
      }
    }
    previous = code;
  }
  return (u32)(out - pixels);
}
