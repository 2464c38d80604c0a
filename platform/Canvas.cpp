#include "platform/Canvas.h"

#include <algorithm>
#include <cstring>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define VARNOK_BYTE_TABLES 1
#endif

#include "kit/Backend.h"
#include "platform/Blob.h"
#include "platform/ColourVariant.h"
#include "platform/PalmDatabase.h"
#include "platform/PlatformServices.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordIds.h"

Canvas::Canvas()
    : game(nullptr),
      data(nullptr),
      random(nullptr),
      width(0),
      height(0),
      blackIndex(0),
      grey83Index(0),
      grey171Index(0),
      frameBuffer(nullptr),
      fading(0),
      fadePhase(0),
      stepsLeft(0),
      fadeAmount(0),
      currentPalette(nullptr),
      changed(0),
      changedTop(kHeight),
      changedBottom(0),
      rowsSaid(0),
      drawnTop(0),
      drawnBottom(kHeight),
      created(0),
      remap(nullptr),
      shadeCache(10),
      ratioDen(nullptr),
      ratioNum(nullptr),
      keepPatterns(nullptr),
      displayPixels(nullptr),
      shownFrame(nullptr),
      shownValid(0) {
  std::memset(fadeTarget, 0, sizeof(fadeTarget));
  std::memset(shownLookup, 0, sizeof(shownLookup));
  std::memset(lookup, 0, sizeof(lookup));
  std::memset(identity, 0, sizeof(identity));
  std::memset(particleX, 0, sizeof(particleX));
  std::memset(particleY, 0, sizeof(particleY));
  std::memset(particleLength, 0, sizeof(particleLength));
  std::memset(patternStore_, 0, sizeof(patternStore_));
}

Canvas::~Canvas() {
  delete[] frameBuffer;
  delete[] currentPalette;
  delete[] ratioDen;
  delete[] ratioNum;
  delete[] keepPatterns;
  LetGoOfDisplayPixels();
  delete[] displayPixels;
  delete[] shownFrame;
}

void Canvas::LetGoOfDisplayPixels() {
  if (displayPixels) kit::Current().FrameLeaving(displayPixels);
}

void Canvas::Init(PlatformServices* owner) {
  game = owner;
  data = owner ? owner->data : nullptr;
  random = owner ? owner->random : nullptr;
  for (int i = 0; i < 256; ++i) identity[i] = (u8)i;
  remap = identity;
  InitParticles();

  delete[] ratioDen;
  delete[] ratioNum;
  delete[] keepPatterns;
  ratioDen = new i32[kScaleRatioCount];
  ratioNum = new i32[kScaleRatioCount];
  keepPatterns = new u8*[kScaleRatioCount];
  BuildScaleTables(ratioNum, ratioDen, patternStore_);
  for (int i = 0; i < kScaleRatioCount; ++i) keepPatterns[i] = patternStore_[i];
}

void Canvas::Create(u16 paletteRecordId) {
  width = kWidth;
  height = kHeight;
  delete[] frameBuffer;
  frameBuffer = new u8[kPixelCount];
  std::memset(frameBuffer, 0, kPixelCount);
  LetGoOfDisplayPixels();
  delete[] displayPixels;
  displayPixels = new u16[kPixelCount];
  delete[] shownFrame;
  shownFrame = new u8[kPixelCount];
  shownValid = 0;
  changedTop = kHeight;
  changedBottom = 0;
  rowsSaid = 0;
  drawnTop = 0;
  drawnBottom = kHeight;
  LoadBasePalette(paletteRecordId);
  blackIndex = basePalette.Nearest(0, 0, 0);
  grey83Index = basePalette.Nearest(83, 83, 83);
  grey171Index = basePalette.Nearest(171, 171, 171);
  changed = 0;
  created = 1;
}

int Canvas::ReadPaletteRecord(u16 recordId, u8* dst) {
  Blob* record = GetRecord(recordId);
  // A record too short for its 256 entries is refused whole: reading it
  // would run past its end, and half a palette is no better than none.
  int ok = record && record->data && record->size >= kPaletteRecordBytes;
  if (ok) {
    const u8* entry = record->data + kPaletteHeaderBytes;
    for (int i = 0; i < 256; ++i, entry += 4) {
      dst[i * 3] = entry[0];
      dst[i * 3 + 1] = entry[1];
      dst[i * 3 + 2] = entry[2];
    }
  }
  delete record;
  return ok;
}

void Canvas::LoadBasePalette(u16 recordId) {
  delete[] currentPalette;
  currentPalette = new u8[kPaletteBytes];
  std::memset(currentPalette, 0, kPaletteBytes);
  ReadPaletteRecord(recordId, currentPalette);
  BuildRgb565();
  basePalette.CopyFrom(currentPalette);
  ApplyGamma();
}

void Canvas::LoadCurrentPalette(u16 recordId) {
  if (!currentPalette) return;
  if (ReadPaletteRecord(recordId, currentPalette)) BuildRgb565();
}

u16 Canvas::GammaRecord(u32 gamma) {
  for (const GammaPalette& palette : kGammaPalettes)
    if (palette.percent == gamma) return palette.recordId;
  return kBasePaletteRecord;
}

void Canvas::ApplyGamma() { LoadCurrentPalette(GammaRecord(game ? game->settings.gamma : 100)); }

void Canvas::BuildRgb565() {
  if (!currentPalette) return;
  for (int i = 0; i < 256; ++i) {
    u32 r = currentPalette[i * 3], g = currentPalette[i * 3 + 1], b = currentPalette[i * 3 + 2];
    lookup[i] = (u16)(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | (b >> 3));
  }
}

void Canvas::StartFade() {
  fading = 1;
  if (currentPalette) std::memcpy(fadeTarget, currentPalette, kPaletteBytes);
  i32 gamma = game ? (i32)game->settings.gamma : 100;
  if (gamma < 60 || gamma > 200) gamma = 100;
  fadePhase = 1;
  fadeAmount = (u32)(((gamma - 100) / 2 + 120) * 4 / 100);
  stepsLeft = 256 / (fadeAmount ? fadeAmount : 4) + 1;
}

// Does not mark the frame changed: a fade shows only in frames that
// something draws and presents while it runs.
u32 Canvas::FadeStep() {
  if (!fading || !currentPalette) return 0;
  const i32 amount = (i32)fadeAmount;
  u32 ended = 0;
  if (fadePhase) {
    for (int i = 0; i < kPaletteBytes; ++i) {
      i32 c = currentPalette[i];
      currentPalette[i] = (u8)(c > amount ? c - amount : 0);
    }
    if (--stepsLeft == 0) {
      fadePhase = 0;
      stepsLeft = 66;
    }
  } else {
    for (int i = 0; i < kPaletteBytes; ++i) {
      i32 c = currentPalette[i];
      i32 target = fadeTarget[i];
      currentPalette[i] = (u8)(c < target - amount ? c + amount : target);
    }
    if (--stepsLeft == 0) {
      fading = 0;
      ended = 1;
    }
  }
  BuildRgb565();
  return ended;
}

u8 Canvas::NearestColour(u8 r, u8 g, u8 b) const { return basePalette.Nearest(r, g, b); }

Blob* Canvas::GetRecord(u16 id) { return data ? data->GetRecord(id) : nullptr; }

void Canvas::SetRemap(const u8* table) { remap = table ? table : identity; }

void Canvas::SetRemapFrom(const ColourVariant* variant) {
  const u8* table = variant ? variant->Table() : nullptr;
  remap = table ? table : identity;
}

void Canvas::ResetRemap() { remap = identity; }

namespace {

// Eight pixels a step, written as one 16-byte store. Its cost is the one
// table load per pixel. Measured, it beat a 65,536-entry table of index
// pairs (which also cost 256 KB and a 40 us rebuild on every fade step),
// AVX2 nibble shuffles and AVX2 gathers.
void ConvertWithLookup(const u8* in, u16* out, i32 count, const u16* lookup) {
  for (i32 i = 0; i < count; i += 8) {
    u16 eight[8];
    for (int k = 0; k < 8; ++k) eight[k] = lookup[in[i + k]];
    std::memcpy(out + i, eight, sizeof(eight));
  }
}

#ifdef VARNOK_BYTE_TABLES
#define VARNOK_BYTE_TABLE_TARGET __attribute__((target("avx512f,avx512bw,avx512vbmi")))

// The byte positions 0, 2, ... 126 of two vector registers.
struct EvenBytes {
  alignas(64) u8 at[64];
};
constexpr EvenBytes MakeEvenBytes() {
  EvenBytes even{};
  for (int i = 0; i < 64; ++i) even.at[i] = (u8)(i * 2);
  return even;
}
constexpr EvenBytes kEvenBytes = MakeEvenBytes();

// 64 pixels a step on processors with byte permutes: the low and the high
// bytes of the 256 values sit in four registers each, and two two-table
// permutes and a blend on bit 7 look up one byte of all 64 pixels. The
// byte interleave that makes pixels of them works within 128-bit lanes,
// so the indices' quadwords are put in lane order first: one cheap
// permute instead of two after. The permute units are the limit here,
// not memory.
VARNOK_BYTE_TABLE_TARGET void ConvertWithByteTables(const u8* in, u16* out, i32 count, const u16* lookup) {
  // Split from the lookup on every call (some 20 instructions), so a
  // palette change needs no rebuild.
  const __m512i even = _mm512_load_si512(kEvenBytes.at);
  const __m512i odd = _mm512_add_epi8(even, _mm512_set1_epi8(1));
  __m512i low[4], high[4];
  for (int t = 0; t < 4; ++t) {
    const __m512i first = _mm512_loadu_si512(lookup + t * 64);
    const __m512i second = _mm512_loadu_si512(lookup + t * 64 + 32);
    low[t] = _mm512_permutex2var_epi8(first, even, second);
    high[t] = _mm512_permutex2var_epi8(first, odd, second);
  }
  const __m512i laneOrder = _mm512_set_epi64(7, 3, 6, 2, 5, 1, 4, 0);
  for (i32 i = 0; i < count; i += 64) {
    // (The zero-masked form only because GCC 12 warns on the plain one.)
    const __m512i index = _mm512_maskz_permutexvar_epi64(0xFF, laneOrder, _mm512_loadu_si512(in + i));
    const __mmask64 upper = _mm512_movepi8_mask(index);  // indices 128..255
    const __m512i lo = _mm512_mask_blend_epi8(upper, _mm512_permutex2var_epi8(low[0], index, low[1]),
                                              _mm512_permutex2var_epi8(low[2], index, low[3]));
    const __m512i hi = _mm512_mask_blend_epi8(upper, _mm512_permutex2var_epi8(high[0], index, high[1]),
                                              _mm512_permutex2var_epi8(high[2], index, high[3]));
    _mm512_storeu_si512(out + i, _mm512_unpacklo_epi8(lo, hi));
    _mm512_storeu_si512(out + i + 32, _mm512_unpackhi_epi8(lo, hi));
  }
}

bool HasByteTables() {
  static const bool has = __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512bw");
  return has;
}
#else
bool HasByteTables() { return false; }
// Never chosen: only there so that Present reads the same everywhere.
void ConvertWithByteTables(const u8* in, u16* out, i32 count, const u16* lookup) {
  ConvertWithLookup(in, out, count, lookup);
}
#endif

// Where two frames differ, for Present's search for changed rows: the
// offset of the first differing byte of [0, n), n a multiple of 16 (n when
// none differs), and of the last (-1 when none). 64 bytes a step.
#ifdef VARNOK_BYTE_TABLES
#define VARNOK_WIDE_COMPARE __attribute__((target("avx2,bmi")))

// Bit k set where byte k of the 64 at a and b differs.
VARNOK_WIDE_COMPARE u64 DifferingBytes64(const u8* a, const u8* b) {
  const __m256i lo = _mm256_cmpeq_epi8(_mm256_loadu_si256((const __m256i*)(const void*)a),
                                       _mm256_loadu_si256((const __m256i*)(const void*)b));
  const __m256i hi = _mm256_cmpeq_epi8(_mm256_loadu_si256((const __m256i*)(const void*)(a + 32)),
                                       _mm256_loadu_si256((const __m256i*)(const void*)(b + 32)));
  return ~((u64)(u32)_mm256_movemask_epi8(lo) | (u64)(u32)_mm256_movemask_epi8(hi) << 32);
}

u32 DifferingBytes16(const u8* a, const u8* b) {
  const __m128i same = _mm_cmpeq_epi8(_mm_loadu_si128((const __m128i*)(const void*)a),
                                      _mm_loadu_si128((const __m128i*)(const void*)b));
  return ~(u32)_mm_movemask_epi8(same) & 0xFFFF;
}

VARNOK_WIDE_COMPARE i32 FirstDifferenceWide(const u8* a, const u8* b, i32 n) {
  i32 at = 0;
  for (; at + 64 <= n; at += 64)
    if (u64 bits = DifferingBytes64(a + at, b + at)) return at + (i32)__builtin_ctzll(bits);
  for (; at < n; at += 16)
    if (u32 bits = DifferingBytes16(a + at, b + at)) return at + __builtin_ctz(bits);
  return n;
}

VARNOK_WIDE_COMPARE i32 LastDifferenceWide(const u8* a, const u8* b, i32 n) {
  i32 end = n;
  for (; end - 64 >= 0; end -= 64)
    if (u64 bits = DifferingBytes64(a + end - 64, b + end - 64)) return end - 1 - (i32)__builtin_clzll(bits);
  for (; end > 0; end -= 16)
    if (u32 bits = DifferingBytes16(a + end - 16, b + end - 16)) return end - 16 + 31 - __builtin_clz(bits);
  return -1;
}

bool HasWideCompare() {
  static const bool has = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi");
  return has;
}
#else
bool HasWideCompare() { return false; }
i32 FirstDifferenceWide(const u8*, const u8*, i32 n) { return n; }
i32 LastDifferenceWide(const u8*, const u8*, i32) { return -1; }
#endif

i32 FirstDifference(const u8* a, const u8* b, i32 n) {
  if (HasWideCompare()) return FirstDifferenceWide(a, b, n);
  for (i32 at = 0; at < n; ++at)
    if (a[at] != b[at]) return at;
  return n;
}

i32 LastDifference(const u8* a, const u8* b, i32 n) {
  if (HasWideCompare()) return LastDifferenceWide(a, b, n);
  for (i32 at = n - 1; at >= 0; --at)
    if (a[at] != b[at]) return at;
  return -1;
}

PresentPath presentPath = kPresentByProcessor;

bool UseByteTables() {
  return presentPath == kPresentByteTables || (presentPath == kPresentByProcessor && HasByteTables());
}

}  // namespace

int ForcePresentPath(PresentPath path) {
  if (path == kPresentByteTables && !HasByteTables()) return 0;
  presentPath = path;
  return 1;
}

void Canvas::TakeRowsDrawn(i32& top, i32& bottom) {
  // A change since the last Present that named no rows may lie anywhere.
  const bool unnamed = changed && changedTop >= changedBottom;
  top = unnamed ? 0 : drawnTop;
  bottom = unnamed ? kHeight : drawnBottom;
  drawnTop = kHeight;
  drawnBottom = 0;
}

void Canvas::KeepRows(u8* kept, i32 rows) {
  if (!frameBuffer || !kept) return;
  rows = std::clamp<i32>(rows, 0, kHeight);
  std::memcpy(kept, frameBuffer, (size_t)rows * kWidth);
  i32 top = 0, bottom = 0;
  TakeRowsDrawn(top, bottom);
}

void Canvas::PutBackRows(const u8* kept, i32 rows) {
  if (!frameBuffer || !kept) return;
  i32 top = 0, bottom = 0;
  TakeRowsDrawn(top, bottom);
  bottom = std::min(bottom, rows);
  if (top >= bottom) return;
  const size_t offset = (size_t)top * kWidth;
  std::memcpy(frameBuffer + offset, kept + offset, (size_t)(bottom - top) * kWidth);
  MarkRowsChanged(top, bottom);
  // The rows just put back hold what is kept again.
  TakeRowsDrawn(top, bottom);
}

void Canvas::ShowWholeFrame() {
  changed = 1;
  shownValid = 0;
}

void Canvas::MarkRowsChanged(i64 top, i64 bottom) {
  // The flag set by a caller since the last Present asks for the whole
  // frame, whatever is drawn after it.
  if (changed && !rowsSaid) shownValid = 0;
  changed = 1;
  rowsSaid = 1;
  if (top < 0) top = 0;
  if (bottom > kHeight) bottom = kHeight;
  if (top >= bottom) return;
  if (top < changedTop) changedTop = (i32)top;
  if (bottom > changedBottom) changedBottom = (i32)bottom;
  if (top < drawnTop) drawnTop = (i32)top;
  if (bottom > drawnBottom) drawnBottom = (i32)bottom;
}

void Canvas::NarrowToChangedRows(i32& top, i32& bottom) const {
  static_assert(kWidth % 16 == 0, "rows are whole blocks of 16 bytes");
  const i32 begin = top * kWidth, count = (bottom - top) * kWidth;
  const i32 first = FirstDifference(frameBuffer + begin, shownFrame + begin, count);
  if (first == count) {
    bottom = top;
    return;
  }
  // The last difference lies at or after the first one's row.
  const i32 from = begin + first / kWidth * kWidth;
  const i32 last = LastDifference(frameBuffer + from, shownFrame + from, begin + count - from);
  top = (begin + first) / kWidth;
  bottom = (from + last) / kWidth + 1;
}

void Canvas::Present() {
  if (!changed || !created || !frameBuffer || !displayPixels || !shownFrame) return;
  static_assert(kPixelCount % 64 == 0, "the frame is whole blocks of 64 pixels");
  i32 top = 0, bottom = kHeight;
  // A new palette changes every row's colours; otherwise only rows that
  // differ from the shown frame need converting, and of those only the
  // ones drawn since, when the drawing said which.
  const bool sameColours = shownValid && std::memcmp(lookup, shownLookup, sizeof(lookup)) == 0;
  // A change that named no rows may lie anywhere, for the rows' keeper too.
  if (changedTop >= changedBottom) {
    drawnTop = 0;
    drawnBottom = kHeight;
  }
  // The flag set by a caller, not by drawing: the whole frame is sent, for
  // a display that may have lost it as much as for pixels written directly.
  const bool flagSetByCaller = !rowsSaid;
  if (sameColours && !flagSetByCaller) {
    if (changedTop < changedBottom) {
      top = changedTop;
      bottom = changedBottom;
    }
    NarrowToChangedRows(top, bottom);
  }
  changed = 0;
  changedTop = kHeight;
  changedBottom = 0;
  rowsSaid = 0;
  if (top >= bottom) return;  // the display shows this frame already

  // Whole blocks of 64 pixels around the rows: pixels beyond them convert
  // to what the display holds.
  const i32 first = top * kWidth / 64 * 64;
  const i32 end = (bottom * kWidth + 63) / 64 * 64;
  if (UseByteTables()) {
    ConvertWithByteTables(frameBuffer + first, displayPixels + first, end - first, lookup);
  } else {
    ConvertWithLookup(frameBuffer + first, displayPixels + first, end - first, lookup);
  }
  std::memcpy(shownFrame + top * kWidth, frameBuffer + top * kWidth, (size_t)(bottom - top) * kWidth);
  std::memcpy(shownLookup, lookup, sizeof(lookup));
  shownValid = 1;
  kit::Current().PresentRows(displayPixels, kWidth, kHeight, top, bottom - top);
}

ColourValue NearestColourValue(const Canvas* canvas, u8 r, u8 g, u8 b) {
  return MakeColourValue(r, g, b, canvas ? canvas->NearestColour(r, g, b) : 0);
}
