#include "kit/FrameScaler.h"

#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kit {

namespace {

int LowestBit(uint32_t mask) {
  int shift = 0;
  while (shift < 32 && !(mask & (1u << shift))) ++shift;
  return shift;
}

int BitCount(uint32_t mask) {
  int count = 0;
  for (; mask; mask &= mask - 1) ++count;
  return count;
}

// A channel's 8-bit value placed in its bits of the window pixel.
uint32_t Place(uint32_t value8, uint32_t mask) {
  if (!mask) return 0;
  int bits = BitCount(mask);
  return ((value8 >> (8 - bits)) << LowestBit(mask)) & mask;
}

// A channel's bits must be one run of at most 8.
bool UsableMask(uint32_t mask) {
  if (!mask) return true;
  int bits = BitCount(mask);
  return bits <= 8 && (mask >> LowestBit(mask)) == (1u << bits) - 1;
}

// One frame row widened into the first row of its squares. A fixed scale
// lets the compiler unroll the copies; any other scale takes the loop.
template <typename Pixel, int kScale>
void WidenRow(const uint32_t* table, const uint16_t* in, int width, int scale, Pixel* out) {
  const int copies = kScale ? kScale : scale;
  for (int x = 0; x < width; ++x) {
    const Pixel value = static_cast<Pixel>(table[in[x]]);
    for (int k = 0; k < copies; ++k) out[k] = value;
    out += copies;
  }
}

template <typename Pixel>
void DrawRows(const uint32_t* table, const uint16_t* frame, int width, int height, int scale, uint8_t* pixels,
              int pitch) {
  const size_t rowBytes = static_cast<size_t>(width) * scale * sizeof(Pixel);
  for (int y = 0; y < height; ++y) {
    uint8_t* first = pixels + static_cast<size_t>(y) * scale * pitch;
    Pixel* out = reinterpret_cast<Pixel*>(first);
    const uint16_t* in = frame + static_cast<size_t>(y) * width;
    switch (scale) {
      case 1: WidenRow<Pixel, 1>(table, in, width, scale, out); break;
      case 2: WidenRow<Pixel, 2>(table, in, width, scale, out); break;
      case 3: WidenRow<Pixel, 3>(table, in, width, scale, out); break;
      case 4: WidenRow<Pixel, 4>(table, in, width, scale, out); break;
      default: WidenRow<Pixel, 0>(table, in, width, scale, out); break;
    }
    // The other rows of the square are copies of the first.
    for (int k = 1; k < scale; ++k) std::memcpy(first + static_cast<size_t>(k) * pitch, first, rowBytes);
  }
}

// The window's pixels are written once a frame and then read by the
// display server, never by us: stores that bypass the cache skip reading
// every line in first and halve the memory traffic of the 2.4 MB a 4x
// frame holds. Only for whole 16-byte squares: 4-byte pixels at scale 4,
// aligned rows.
bool DrawStreamed(const uint32_t* table, const uint16_t* frame, int width, int height, int scale, uint8_t* pixels,
                  int pitch) {
#if defined(__SSE2__)
  if (scale != 4 || reinterpret_cast<uintptr_t>(pixels) % 16 != 0 || pitch % 16 != 0) return false;
  for (int y = 0; y < height; ++y) {
    const uint16_t* in = frame + static_cast<size_t>(y) * width;
    for (int k = 0; k < 4; ++k) {
      __m128i* out = reinterpret_cast<__m128i*>(pixels + (static_cast<size_t>(y) * 4 + k) * pitch);
      for (int x = 0; x < width; ++x) _mm_stream_si128(out + x, _mm_set1_epi32(static_cast<int>(table[in[x]])));
    }
  }
  _mm_sfence();  // the stores are seen before the server is told to look
  return true;
#else
  return false;
#endif
}

}  // namespace

int FrameScaler::Init(int bytesPerPixel, uint32_t redMask, uint32_t greenMask, uint32_t blueMask,
                      uint32_t alphaMask) {
  bytes_per_pixel_ = 0;
  table_.clear();
  if (bytesPerPixel != 2 && bytesPerPixel != 4) return 0;
  for (uint32_t mask : {redMask, greenMask, blueMask, alphaMask}) {
    if (!UsableMask(mask)) return 0;
  }
  table_.resize(65536);
  for (uint32_t v = 0; v < 65536; ++v) {
    // Each channel widened to 8 bits the way the screenshots do it.
    uint32_t r = (v >> 11) & 31, g = (v >> 5) & 63, b = v & 31;
    table_[v] = Place((r << 3) | (r >> 2), redMask) | Place((g << 2) | (g >> 4), greenMask) |
                Place((b << 3) | (b >> 2), blueMask) | alphaMask;
  }
  bytes_per_pixel_ = bytesPerPixel;
  return 1;
}

void FrameScaler::Draw(const uint16_t* frame, int width, int height, int scale, uint8_t* pixels, int pitch) const {
  if (!frame || !pixels || width <= 0 || height <= 0 || scale <= 0 || !bytes_per_pixel_) return;
  if (bytes_per_pixel_ == 4) {
    if (!DrawStreamed(table_.data(), frame, width, height, scale, pixels, pitch))
      DrawRows<uint32_t>(table_.data(), frame, width, height, scale, pixels, pitch);
  } else {
    DrawRows<uint16_t>(table_.data(), frame, width, height, scale, pixels, pitch);
  }
}

}  // namespace kit
