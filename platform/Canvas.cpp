#include "platform/Canvas.h"

#include <cstring>

#if defined(__GNUC__) && defined(__x86_64__)
#include <immintrin.h>
#define VARNOK_VBMI_PRESENT 1
#endif

#include "core/GameCore.h"
#include "kit/Backend.h"
#include "platform/Blob.h"
#include "platform/ColourVariant.h"
#include "platform/PalmDatabase.h"
#include "platform/RandomGenerator.h"

Canvas::Canvas()
    : owner(nullptr),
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
      created(0),
      remap(nullptr),
      shadeCache(10),
      ratioDen(nullptr),
      ratioNum(nullptr),
      keepPatterns(nullptr),
      displayPixels(nullptr),
      pairLookup_(nullptr),
      lookupStale_(1) {
  std::memset(fadeTarget, 0, sizeof(fadeTarget));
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
  delete[] displayPixels;
  delete[] pairLookup_;
}

void Canvas::Init(GameCore* game) {
  owner = game;
  data = game ? game->data : nullptr;
  random = game ? game->random : nullptr;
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
  delete[] displayPixels;
  displayPixels = new u16[kPixelCount];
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
  switch (gamma) {
    case 80: return 4821;  // 80 and 90 are stored the other way round
    case 90: return 4820;
    case 110: return 4822;
    case 120: return 4823;
    case 130: return 4824;
    case 140: return 4825;
    default: return kBasePaletteRecord;
  }
}

void Canvas::ApplyGamma() { LoadCurrentPalette(GammaRecord(owner ? owner->settings.gamma : 100)); }

void Canvas::BuildRgb565() {
  if (!currentPalette) return;
  for (int i = 0; i < 256; ++i) {
    u32 r = currentPalette[i * 3], g = currentPalette[i * 3 + 1], b = currentPalette[i * 3 + 2];
    lookup[i] = (u16)(((r & 0xF8) << 8) | ((g & 0xFC) << 3) | (b >> 3));
  }
  lookupStale_ = 1;
}

void Canvas::BuildPairLookup() {
  if (!pairLookup_) pairLookup_ = new u32[65536];
  for (u32 second = 0; second < 256; ++second) {
    for (u32 first = 0; first < 256; ++first) {
      u16 both[2] = {lookup[first], lookup[second]};
      std::memcpy(&pairLookup_[first | (second << 8)], both, sizeof(both));
    }
  }
  lookupStale_ = 0;
}

void Canvas::StartFade() {
  fading = 1;
  if (currentPalette) std::memcpy(fadeTarget, currentPalette, kPaletteBytes);
  i32 gamma = owner ? (i32)owner->settings.gamma : 100;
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

#ifdef VARNOK_VBMI_PRESENT
namespace {

// The conversion 64 pixels at a time on processors with byte permutes:
// the low and the high bytes of the 256 RGB565 values sit in four vector
// registers each, and two two-table permutes per byte plane look up all 64
// indices at once.
// tables: the low bytes of the 256 values, then their high bytes.
__attribute__((target("avx512f,avx512bw,avx512vbmi"))) void ConvertWithByteTables(const u8* in, u16* out,
                                                                                 i32 count, const u8* tables) {
  const u8* low = tables;
  const u8* high = tables + 256;
  const __m512i low0 = _mm512_loadu_si512(low), low1 = _mm512_loadu_si512(low + 64);
  const __m512i low2 = _mm512_loadu_si512(low + 128), low3 = _mm512_loadu_si512(low + 192);
  const __m512i high0 = _mm512_loadu_si512(high), high1 = _mm512_loadu_si512(high + 64);
  const __m512i high2 = _mm512_loadu_si512(high + 128), high3 = _mm512_loadu_si512(high + 192);
  // The byte interleave works within 128-bit lanes; these put the lanes
  // back in pixel order.
  const __m512i firstHalf = _mm512_set_epi64(11, 10, 3, 2, 9, 8, 1, 0);
  const __m512i secondHalf = _mm512_set_epi64(15, 14, 7, 6, 13, 12, 5, 4);
  for (i32 i = 0; i < count; i += 64) {
    const __m512i index = _mm512_loadu_si512(in + i);
    const __mmask64 upper = _mm512_movepi8_mask(index);  // indices 128..255
    const __m512i lo = _mm512_mask_blend_epi8(upper, _mm512_permutex2var_epi8(low0, index, low1),
                                              _mm512_permutex2var_epi8(low2, index, low3));
    const __m512i hi = _mm512_mask_blend_epi8(upper, _mm512_permutex2var_epi8(high0, index, high1),
                                              _mm512_permutex2var_epi8(high2, index, high3));
    const __m512i a = _mm512_unpacklo_epi8(lo, hi);
    const __m512i b = _mm512_unpackhi_epi8(lo, hi);
    _mm512_storeu_si512(out + i, _mm512_permutex2var_epi64(a, firstHalf, b));
    _mm512_storeu_si512(out + i + 32, _mm512_permutex2var_epi64(a, secondHalf, b));
  }
}

bool HasByteTables() {
  static const bool has = __builtin_cpu_supports("avx512vbmi") && __builtin_cpu_supports("avx512bw");
  return has;
}

}  // namespace
#endif

void Canvas::Present() {
  if (!changed || !created || !frameBuffer || !displayPixels) return;
#ifdef VARNOK_VBMI_PRESENT
  static_assert(kPixelCount % 64 == 0, "the frame is whole blocks of 64 pixels");
  if (HasByteTables()) {
    if (lookupStale_) {
      for (int i = 0; i < 256; ++i) {
        lookupBytes_[i] = (u8)lookup[i];
        lookupBytes_[256 + i] = (u8)(lookup[i] >> 8);
      }
      lookupStale_ = 0;
    }
    ConvertWithByteTables(frameBuffer, displayPixels, kPixelCount, lookupBytes_);
    kit::Current().Present(displayPixels, kWidth, kHeight);
    changed = 0;
    return;
  }
#endif
  if (lookupStale_) BuildPairLookup();
  const u8* in = frameBuffer;
  u8* out = (u8*)displayPixels;
  const u32* pairs = pairLookup_;
  for (i32 i = 0; i < kPixelCount; i += 2) {
    u32 both = pairs[in[i] | (in[i + 1] << 8)];
    std::memcpy(out + i * 2, &both, 4);
  }
  kit::Current().Present(displayPixels, kWidth, kHeight);
  changed = 0;
}
