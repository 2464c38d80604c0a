#include "platform/LzwDecoder.h"

#include <algorithm>

#include "platform/Blob.h"
#include "platform/PlatformServices.h"

LzwDecoder::LzwDecoder() : stringStart(), stringLength(), key(nullptr) {}

void LzwDecoder::Init(PlatformServices* game) {
  key = nullptr;
  Blob* pad = game ? game->scrambleTable : nullptr;
  if (pad && pad->data && pad->size >= (u32)kPadSize) key = pad->data;
}

namespace {

// out[i] = in[i] ^ key[i] for count bytes.
inline void Unscramble(u8* out, const u8* in, const u8* key, u32 count) {
  u32 i = 0;
  for (; i + 8 <= count; i += 8) {
    u64 data, mask;
    __builtin_memcpy(&data, in + i, 8);
    __builtin_memcpy(&mask, key + i, 8);
    data ^= mask;
    __builtin_memcpy(out + i, &data, 8);
  }
  for (; i < count; ++i) out[i] = (u8)(in[i] ^ key[i]);
}

// The scrambled bytes of one stream, read with the sub-block framing and
// the input's end as hard limits. Each sub-block is unscrambled whole into
// a small buffer, from which the decoder's bit buffer is filled several
// bytes at a time.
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

  // Fills buffer (bitCount bits held) with at least width bits; false once
  // the data ends, the input ends or a sub-block length of 0 comes, even in
  // the middle of a code. The decoder holds the buffer itself, so that
  // between refills it stays in registers.
  bool Refill(u64& buffer, u32& bitCount, u32 width) {
    while (bitCount < width) {
      if (blockAt_ == blockEnd_ && !NextBlock()) return false;
      if (blockEnd_ - blockAt_ >= 8 && bitCount <= 56) {
        // As many whole bytes as the buffer takes, in one load.
        const u32 take = (63 - bitCount) / 8 < blockEnd_ - blockAt_ ? (63 - bitCount) / 8 : blockEnd_ - blockAt_;
        u64 word;
        __builtin_memcpy(&word, block_ + blockAt_, 8);
        buffer |= (word & ((1ull << (take * 8)) - 1)) << bitCount;
        bitCount += take * 8;
        blockAt_ += take;
      } else {
        buffer |= (u64)block_[blockAt_++] << bitCount;
        bitCount += 8;
      }
    }
    return true;
  }

 private:
  // Unscrambles the next sub-block, or as much of it as the input holds;
  // false at a length of 0 or the input's end.
  bool NextBlock() {
    u32 length;
    if (!Byte(length) || length == 0) return false;
    const u32 got = length < (u32)(end_ - in_) ? length : (u32)(end_ - in_);
    if (got == 0) return false;
    // The key's run up to its end, and then from its start: each run is
    // unscrambled eight bytes at a time.
    for (u32 done = 0; done < got;) {
      const u32 run = std::min(got - done, (u32)LzwDecoder::kPadSize - keyIndex_);
      Unscramble(block_ + done, in_ + done, key_ + keyIndex_, run);
      done += run;
      keyIndex_ += run;
      if (keyIndex_ == (u32)LzwDecoder::kPadSize) keyIndex_ = 0;
    }
    in_ += got;
    blockAt_ = 0;
    blockEnd_ = got;
    return true;
  }

  const u8* key_;
  u32 keyIndex_;
  const u8* in_;
  const u8* end_;
  u32 blockAt_ = 0;
  u32 blockEnd_ = 0;
  u8 block_[255 + 8] = {};  // room for a whole load at the end
};

// Copies count pixels from earlier in the output to at, front to back, so
// that a string that overlaps its own copy (a code defined by the code
// itself) repeats as it must.
inline void CopyEarlier(u8* at, const u8* from, u32 count) {
  if ((u32)(at - from) >= 8) {
    u32 i = 0;
    for (; i + 8 <= count; i += 8) __builtin_memcpy(at + i, from + i, 8);
    for (; i < count; ++i) at[i] = from[i];
    return;
  }
  for (u32 i = 0; i < count; ++i) at[i] = from[i];
}

constexpr u32 kShortString = 16;

// Copies a string of 1 to 16 pixels as two overlapping loads and stores
// of the widest size that fits, both loads before either store: no loop,
// and nothing written past the string.
template <typename Word>
inline void CopyPair(u8* at, const u8* from, u32 count) {
  Word first, last;
  __builtin_memcpy(&first, from, sizeof(Word));
  __builtin_memcpy(&last, from + count - sizeof(Word), sizeof(Word));
  __builtin_memcpy(at, &first, sizeof(Word));
  __builtin_memcpy(at + count - sizeof(Word), &last, sizeof(Word));
}

inline void CopyShort(u8* at, const u8* from, u32 count) {
  if (count >= 8)
    CopyPair<u64>(at, from, count);
  else if (count >= 4)
    CopyPair<u32>(at, from, count);
  else if (count >= 2)
    CopyPair<u16>(at, from, count);
  else
    at[0] = from[0];
}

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
  // The previous string: where it was written and its length.
  u32 previousStart = 0, previousLength = 0;
  u8* out = pixels;
  u8* const outEnd = pixels + pixelCount;

  // The bits read ahead, held here rather than in the reader so that they
  // stay in registers: each code is a mask and a shift of them.
  u64 bits = 0;
  u32 bitCount = 0;
  auto nextCode = [&](u32& code) {
    if (bitCount < width && !reader.Refill(bits, bitCount, width)) return false;
    code = (u32)bits & mask;
    bits >>= width;
    bitCount -= width;
    return true;
  };
  u32 code;
  // The stream's first code stands for a clear, whatever it is. Each pass
  // of the outer loop starts after a clear; the inner one runs to the
  // next clear (clearing) or the end.
  bool clearing = out < outEnd && nextCode(code);
  while (clearing) {
    clearing = false;
    width = minimumSize + 1;
    mask = (1u << width) - 1;
    next = clear + 2;
    if (out == outEnd || !nextCode(code)) break;
    if (code == clear) {
      clearing = true;
      continue;
    }
    // Only a single character can follow a clear: the table is empty.
    if (code >= end) break;
    previousStart = (u32)(out - pixels);
    previousLength = 1;
    *out++ = (u8)code;

    while (out < outEnd && nextCode(code)) {
      const u32 start = (u32)(out - pixels);
      const u32 room = (u32)(outEnd - out);
      u32 length = 1;
      if (code < clear) {
        *out = (u8)code;
      } else {
        if (code == clear) {
          clearing = true;
          break;
        }
        if (code == end || code > next || (code == next && next >= (u32)kTableSize)) break;
        // The code being defined now is the previous string and its own
        // first character, which the copy reaches as it runs.
        const bool defining = code == next;
        const u8* from = pixels + (defining ? previousStart : stringStart[code]);
        length = defining ? previousLength + 1 : stringLength[code];
        if (length <= kShortString && length <= room) {
          CopyShort(out, from, length);
          // Its last character is its first, read before it was written.
          if (defining) out[length - 1] = out[0];
        } else {
          CopyEarlier(out, from, length < room ? length : room);
        }
      }
      out += length < room ? length : room;

      // A full table takes no new codes until the next clear.
      if (next < (u32)kTableSize) {
        stringStart[next] = previousStart;
        stringLength[next] = (u16)(previousLength + 1);
        ++next;
        if (next > mask && width < 12) {
          ++width;
          mask = (1u << width) - 1;
        }
      }
      previousStart = start;
      previousLength = length;
    }
  }
  return (u32)(out - pixels);
}
