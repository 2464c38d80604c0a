#include "platform/BlitRows.h"

#include <cstring>

#if defined(__SSE2__) && defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define VARNOK_VECTOR_ROWS 1
#endif

namespace {

BlitPath blitPath = kBlitByProcessor;

struct IdentityTable {
  u8 at[256];
};
constexpr IdentityTable MakeIdentityTable() {
  IdentityTable table{};
  for (int i = 0; i < 256; ++i) table.at[i] = (u8)i;
  return table;
}
constexpr IdentityTable kIdentity = MakeIdentityTable();

// Eight pixels a step, written as one 8-byte store: stores, not the table
// loads, are what such loops run out of first. Each step reads its eight
// before writing them, so in may be out itself.
void PlainCopy(u8* out, const u8* in, i32 count, const u8* table) {
  i32 k = 0;
  for (; k + 8 <= count; k += 8) {
    u8 eight[8];
    for (int e = 0; e < 8; ++e) eight[e] = table[in[k + e]];
    std::memcpy(out + k, eight, sizeof(eight));
  }
  for (; k < count; ++k) out[k] = table[in[k]];
}

void PlainCopyMirrored(u8* out, const u8* in, i32 count, const u8* table) {
  const u8* last = in + count - 1;
  for (i32 k = 0; k < count; ++k) out[k] = table[last[-k]];
}

void PlainKeyed(u8* out, const u8* in, i32 count, u8 key, const u8* table) {
  for (i32 k = 0; k < count; ++k)
    if (in[k] != key) out[k] = table[in[k]];
}

void PlainKeyedMirrored(u8* out, const u8* in, i32 count, u8 key, const u8* table) {
  const u8* last = in + count - 1;
  for (i32 k = 0; k < count; ++k)
    if (last[-k] != key) out[k] = table[last[-k]];
}

#ifdef VARNOK_VECTOR_ROWS
constexpr i32 kStep = 16;

__m128i Load(const u8* p) { return _mm_loadu_si128((const __m128i*)(const void*)p); }
void Store(u8* p, __m128i v) { _mm_storeu_si128((__m128i*)(void*)p, v); }

// The 16 bytes in reverse order, with SSE2's word shuffles and a byte swap
// within each word (a byte shuffle would need SSSE3).
__m128i Reversed(__m128i v) {
  v = _mm_shuffle_epi32(v, _MM_SHUFFLE(0, 1, 2, 3));
  v = _mm_shufflelo_epi16(v, _MM_SHUFFLE(2, 3, 0, 1));
  v = _mm_shufflehi_epi16(v, _MM_SHUFFLE(2, 3, 0, 1));
  return _mm_or_si128(_mm_slli_epi16(v, 8), _mm_srli_epi16(v, 8));
}

// pixels where they are not the key, under where they are.
__m128i OverKey(__m128i pixels, __m128i under, __m128i key) {
  const __m128i isKey = _mm_cmpeq_epi8(pixels, key);
  return _mm_or_si128(_mm_and_si128(isKey, under), _mm_andnot_si128(isKey, pixels));
}

// Calls step(k, under) for blocks of 16 that cover [0, count), count >= 16,
// under being what lies at out + k before the row. A last block that
// would run past the end is moved back to end there instead: it redraws a
// few pixels with the values they already got, so no tail loop is needed.
// Its under is read before the row is drawn: read after the stores it
// overlaps, it would wait for them to reach the cache.
template <typename Step>
void EachBlock(const u8* out, i32 count, Step step) {
  const __m128i lastUnder = Load(out + count - kStep);
  i32 k = 0;
  for (; k + kStep <= count; k += kStep) step(k, Load(out + k));
  if (k < count) step(count - kStep, lastUnder);
}

void VectorCopyMirrored(u8* out, const u8* in, i32 count) {
  i32 k = 0;
  for (; k + kStep <= count; k += kStep) Store(out + k, Reversed(Load(in + count - kStep - k)));
  if (k < count) Store(out + count - kStep, Reversed(Load(in)));
}

void VectorKeyed(u8* out, const u8* in, i32 count, u8 key) {
  const __m128i keys = _mm_set1_epi8((char)key);
  EachBlock(out, count, [&](i32 k, __m128i under) { Store(out + k, OverKey(Load(in + k), under, keys)); });
}

void VectorKeyedMirrored(u8* out, const u8* in, i32 count, u8 key) {
  const __m128i keys = _mm_set1_epi8((char)key);
  EachBlock(out, count, [&](i32 k, __m128i under) {
    Store(out + k, OverKey(Reversed(Load(in + count - kStep - k)), under, keys));
  });
}

// 32 pixels a step, the same way, with AVX2.
#define VARNOK_WIDE_ROWS __attribute__((target("avx2")))
constexpr i32 kWideStep = 32;

bool HasWideRows() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

VARNOK_WIDE_ROWS __m256i WideLoad(const u8* p) { return _mm256_loadu_si256((const __m256i*)(const void*)p); }
VARNOK_WIDE_ROWS void WideStore(u8* p, __m256i v) { _mm256_storeu_si256((__m256i*)(void*)p, v); }

// The 32 bytes in reverse order: each half reversed, then the halves swapped.
VARNOK_WIDE_ROWS __m256i WideReversed(__m256i v) {
  const __m256i backwards = _mm256_setr_epi8(15, 14, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0, 15, 14, 13, 12, 11,
                                             10, 9, 8, 7, 6, 5, 4, 3, 2, 1, 0);
  return _mm256_permute4x64_epi64(_mm256_shuffle_epi8(v, backwards), _MM_SHUFFLE(1, 0, 3, 2));
}

VARNOK_WIDE_ROWS __m256i WideOverKey(__m256i pixels, __m256i under, __m256i key) {
  return _mm256_blendv_epi8(pixels, under, _mm256_cmpeq_epi8(pixels, key));
}

// As EachBlock, 32 at a time, count >= 32.
template <typename Step>
VARNOK_WIDE_ROWS inline void EachWideBlock(const u8* out, i32 count, Step step) {
  const __m256i lastUnder = WideLoad(out + count - kWideStep);
  i32 k = 0;
  for (; k + kWideStep <= count; k += kWideStep) step(k, WideLoad(out + k));
  if (k < count) step(count - kWideStep, lastUnder);
}

VARNOK_WIDE_ROWS void WideCopyMirrored(u8* out, const u8* in, i32 count) {
  i32 k = 0;
  for (; k + kWideStep <= count; k += kWideStep) WideStore(out + k, WideReversed(WideLoad(in + count - kWideStep - k)));
  if (k < count) WideStore(out + count - kWideStep, WideReversed(WideLoad(in)));
}

VARNOK_WIDE_ROWS void WideKeyed(u8* out, const u8* in, i32 count, u8 key) {
  const __m256i keys = _mm256_set1_epi8((char)key);
  EachWideBlock(out, count,
                [&](i32 k, __m256i under) VARNOK_WIDE_ROWS { WideStore(out + k, WideOverKey(WideLoad(in + k), under, keys)); });
}

VARNOK_WIDE_ROWS void WideKeyedMirrored(u8* out, const u8* in, i32 count, u8 key) {
  const __m256i keys = _mm256_set1_epi8((char)key);
  EachWideBlock(out, count, [&](i32 k, __m256i under) VARNOK_WIDE_ROWS {
    WideStore(out + k, WideOverKey(WideReversed(WideLoad(in + count - kWideStep - k)), under, keys));
  });
}

// The vector loops draw without a table and need one whole block.
bool UseVector(i32 count, const u8* table) { return !table && count >= kStep && blitPath != kBlitPlain; }
bool UseWide(i32 count) { return count >= kWideStep && blitPath == kBlitByProcessor && HasWideRows(); }
#else
bool UseVector(i32, const u8*) { return false; }
bool UseWide(i32) { return false; }
void WideCopyMirrored(u8*, const u8*, i32) {}
void WideKeyed(u8*, const u8*, i32, u8) {}
void WideKeyedMirrored(u8*, const u8*, i32, u8) {}
void VectorCopyMirrored(u8*, const u8*, i32) {}
void VectorKeyed(u8*, const u8*, i32, u8) {}
void VectorKeyedMirrored(u8*, const u8*, i32, u8) {}
#endif

}  // namespace

void ForceBlitPath(BlitPath path) { blitPath = path; }

bool PlainBlitsForced() { return blitPath == kBlitPlain; }

bool WideBlitsAllowed() { return blitPath == kBlitByProcessor; }

bool IsIdentityTable(const u8* table) { return table && std::memcmp(table, kIdentity.at, 256) == 0; }

const u8* DrawingTable(const u8* table) { return IsIdentityTable(table) ? nullptr : table; }

void CopyRow(u8* out, const u8* in, i32 count, const u8* table) {
  if (count <= 0) return;
  if (table)
    PlainCopy(out, in, count, table);
  else
    std::memcpy(out, in, (size_t)count);
}

void CopyRowMirrored(u8* out, const u8* in, i32 count, const u8* table) {
  if (UseVector(count, table) && UseWide(count))
    WideCopyMirrored(out, in, count);
  else if (UseVector(count, table))
    VectorCopyMirrored(out, in, count);
  else
    PlainCopyMirrored(out, in, count, table ? table : kIdentity.at);
}

void KeyedRow(u8* out, const u8* in, i32 count, u8 key, const u8* table) {
  if (UseVector(count, table) && UseWide(count))
    WideKeyed(out, in, count, key);
  else if (UseVector(count, table))
    VectorKeyed(out, in, count, key);
  else
    PlainKeyed(out, in, count, key, table ? table : kIdentity.at);
}

void KeyedRowMirrored(u8* out, const u8* in, i32 count, u8 key, const u8* table) {
  if (UseVector(count, table) && UseWide(count))
    WideKeyedMirrored(out, in, count, key);
  else if (UseVector(count, table))
    VectorKeyedMirrored(out, in, count, key);
  else
    PlainKeyedMirrored(out, in, count, key, table ? table : kIdentity.at);
}
