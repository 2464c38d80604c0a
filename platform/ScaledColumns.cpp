#include "platform/ScaledColumns.h"

#include <cstring>

#include "platform/BlitRows.h"

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define VARNOK_BYTE_SHUFFLES 1
#endif

namespace {

#ifdef VARNOK_BYTE_SHUFFLES
bool HasByteShuffles() {
  static const bool has = __builtin_cpu_supports("ssse3");
  return has;
}

using Block = ScaledColumns::Block;
constexpr i32 kBlock = ScaledColumns::kBlock;

__attribute__((target("ssse3"))) __m128i Window(const u8* in, const Block& block, i32 w) {
  const __m128i window = _mm_loadu_si128((const __m128i*)(const void*)(in + block.from + w * kBlock));
  return _mm_shuffle_epi8(window, _mm_loadu_si128((const __m128i*)(const void*)block.shuffle[w]));
}

// Each window of 16 source bytes gives the pixels its shuffle picks (the
// others come out 0), and the windows are or-ed. Blocks whose windows
// would read past the readable bytes, or that have none, go pixel by
// pixel.
__attribute__((target("ssse3"))) void FetchBlocks(u8* out, const u8* in, i64 readable, const Block* blocks,
                                                  i32 blockCount, const i32* source) {
  for (i32 b = 0; b < blockCount; ++b) {
    const Block& block = blocks[b];
    if (block.windows == 0 || block.from + (i64)block.windows * kBlock > readable) {
      for (i32 j = block.at; j < block.at + kBlock; ++j) out[j] = in[source[j]];
      continue;
    }
    __m128i pixels = Window(in, block, 0);
    for (i32 w = 1; w < block.windows; ++w) pixels = _mm_or_si128(pixels, Window(in, block, w));
    _mm_storeu_si128((__m128i*)(void*)(out + block.at), pixels);
  }
}
bool HasWidePermutes() {
  static const bool has = __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512bw");
  return has;
}

using WideBlock = ScaledColumns::WideBlock;
constexpr i32 kWideBlock = ScaledColumns::kWideBlock;

// One two-register byte permute a block: the 128 source bytes from the
// block's first column give its 64 pixels. Blocks that would read past
// the readable bytes go pixel by pixel.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void FetchWideBlocks(u8* out, const u8* in, i64 readable,
                                                                             const WideBlock* blocks, i32 count,
                                                                             const i32* source) {
  for (i32 b = 0; b < count; ++b) {
    const WideBlock& block = blocks[b];
    if (block.from + (i64)2 * kWideBlock > readable) {
      for (i32 j = block.at; j < block.at + kWideBlock; ++j) out[j] = in[source[j]];
      continue;
    }
    const __m512i low = _mm512_loadu_si512(in + block.from);
    const __m512i high = _mm512_loadu_si512(in + block.from + kWideBlock);
    const __m512i index = _mm512_load_si512(block.index);
    _mm512_storeu_si512(out + block.at, _mm512_permutex2var_epi8(low, index, high));
  }
}
#else
bool HasByteShuffles() { return false; }
bool HasWidePermutes() { return false; }
void FetchBlocks(u8*, const u8*, i64, const ScaledColumns::Block*, i32, const i32*) {}
void FetchWideBlocks(u8*, const u8*, i64, const ScaledColumns::WideBlock*, i32, const i32*) {}
#endif

}  // namespace

ScaledColumns::ScaledColumns() : left_(0), count_(0), blockCount_(0), wideCount_(0) {}

void ScaledColumns::Init(const u8* pattern, i32 den, i32 stride, i64 first, i32 step, i32 limit) {
  left_ = count_ = blockCount_ = wideCount_ = 0;
  if (!pattern || den < 1 || stride < 1 || (step != 1 && step != -1)) return;
  if (limit > kMaxColumns) limit = kMaxColumns;
  // Kept columns land on consecutive screen columns, so the drawn ones are
  // one run; once a landing has left the screen in the direction of travel
  // no later one comes back.
  i32 lowest = limit, highest = -1;
  i64 outX = first;
  for (i32 sx = 0, c = 0; sx < stride; ++sx) {
    const int keep = pattern[c];
    if (++c == den) c = 0;
    if (!keep) continue;
    if (outX >= 0 && outX < limit) {
      source_[outX] = sx;
      if (outX < lowest) lowest = (i32)outX;
      if (outX > highest) highest = (i32)outX;
    } else if (step > 0 ? outX >= limit : outX < 0) {
      break;
    }
    outX += step;
  }
  if (highest < lowest) return;
  left_ = lowest;
  count_ = highest - lowest + 1;
  std::memmove(source_, source_ + left_, sizeof(source_[0]) * (size_t)count_);
  PlanBlocks();
}

void ScaledColumns::PlanBlocks() {
  if (count_ < kBlock || !HasByteShuffles() || PlainBlitsForced()) return;
  if (WideBlitsAllowed() && HasWidePermutes() && PlanWideBlocks()) return;
  // The last block ends at the last column, overlapping the one before
  // when the count is not a multiple of 16; it fetches the same pixels.
  i32 at = 0;
  for (; at + kBlock <= count_; at += kBlock) PlanBlock(blocks_[blockCount_++], at);
  if (at < count_) PlanBlock(blocks_[blockCount_++], count_ - kBlock);
}

int ScaledColumns::PlanWideBlocks() {
  wideCount_ = 0;
  if (count_ < kWideBlock) return 0;
  // As the 16-column blocks: the last ends at the last column.
  for (i32 at = 0; at < count_; at += kWideBlock) {
    WideBlock& block = wide_[wideCount_];
    block.at = at + kWideBlock <= count_ ? at : count_ - kWideBlock;
    i32 lowest = source_[block.at], highest = lowest;
    for (i32 j = 1; j < kWideBlock; ++j) {
      if (source_[block.at + j] < lowest) lowest = source_[block.at + j];
      if (source_[block.at + j] > highest) highest = source_[block.at + j];
    }
    if (highest - lowest >= 2 * kWideBlock) {
      wideCount_ = 0;
      return 0;
    }
    block.from = lowest;
    for (i32 j = 0; j < kWideBlock; ++j) block.index[j] = (u8)(source_[block.at + j] - lowest);
    ++wideCount_;
  }
  return 1;
}

void ScaledColumns::PlanBlock(Block& block, i32 at) const {
  i32 lowest = source_[at], highest = source_[at];
  for (i32 j = 1; j < kBlock; ++j) {
    if (source_[at + j] < lowest) lowest = source_[at + j];
    if (source_[at + j] > highest) highest = source_[at + j];
  }
  block.at = at;
  block.from = lowest;
  block.windows = (highest - lowest) / kBlock + 1;
  if (block.windows > kMaxWindows) {
    block.windows = 0;
    return;
  }
  for (i32 w = 0; w < block.windows; ++w) {
    for (i32 j = 0; j < kBlock; ++j) {
      const i32 offset = source_[at + j] - lowest;
      block.shuffle[w][j] = offset / kBlock == w ? (u8)(offset % kBlock) : (u8)0x80;
    }
  }
}

void ScaledColumns::Row(u8* out, const u8* in, i64 readable, const u8* table) const {
  // (A local count: the compiler cannot tell the stores from the members.)
  const i32 count = count_;
  if (wideCount_ > 0) {
    FetchWideBlocks(out, in, readable, wide_, wideCount_, source_);
    if (table) CopyRow(out, out, count, table);
    return;
  }
  if (blockCount_ == 0) {
    if (table) {
      for (i32 k = 0; k < count; ++k) out[k] = table[in[source_[k]]];
    } else {
      for (i32 k = 0; k < count; ++k) out[k] = in[source_[k]];
    }
    return;
  }
  // The windows may reach past the last column drawn; near the end of the
  // source they would read past its pixels, so readable goes along.
  FetchBlocks(out, in, readable, blocks_, blockCount_, source_);
  if (table) CopyRow(out, out, count, table);
}
