/*
 * Encodes made-up pictures, decodes them again and expects the same pixels. Encoder and decoder
 * must be given the same seed and the same pad, the decoder taking its pad through SetKey before
 * the first Decode. The main round trip also unscrambles each stream and walks its bytes, so a
 * framing mistake that both sides share still shows. Fixed cases pin the minimum code size and the
 * exact bytes of an empty picture.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/LzwDecoder.h"
#include "support/LzwTestStream.h"
#include "tools/LzwEncoder.h"

namespace {

using Bytes = std::vector<u8>;

struct Raster {
  std::string name;
  u32 width, height;
  std::function<u8(u32 x, u32 y)> pixel;
};

Bytes Pixels(const Raster& r) {
  Bytes pixels((size_t)r.width * r.height);
  for (u32 y = 0; y < r.height; ++y)
    for (u32 x = 0; x < r.width; ++x) pixels[(size_t)y * r.width + x] = r.pixel(x, y);
  return pixels;
}

// A hash of the position, not a random generator, so a failing picture is the same on every run.
// The u32 products may wrap, which is well defined for unsigned values.
u8 Noise(u32 x, u32 y) {
  u32 h = x * 73856093u ^ y * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  return (u8)(h >> 15);
}

// Walks the unscrambled stream's framing: the size byte, sub-blocks of 1 to
// 255 bytes and the zero length, which must be the last byte. Returns the
// joined data bytes.
Bytes CheckFraming(const Bytes& plain, u8* minimumSize) {
  EXPECT_GE(plain.size(), 3u);
  *minimumSize = plain[0];
  Bytes data;
  size_t at = 1;
  while (at < plain.size() && plain[at] != 0) {
    // For the bytes 2, 1, 0x2C, 0 the length read at 1 is 1, so one byte is joined and the walk
    // moves to 3, where the zero stops it on the last index.
    size_t length = plain[at];
    EXPECT_LE(at + 1 + length, plain.size());
    data.insert(data.end(), plain.begin() + at + 1, plain.begin() + at + 1 + length);
    at += 1 + length;
  }
  EXPECT_EQ(at, plain.size() - 1) << "the zero length ends the stream";
  return data;
}

}  // namespace

TEST(LzwRoundTrip, EveryPixelComesBack) {
  const Raster rasters[] = {
      {"1x1", 1, 1, [](u32, u32) -> u8 { return 201; }},
      {"flat 176x220", 176, 220, [](u32, u32) -> u8 { return 17; }},
      {"flat zero", 64, 64, [](u32, u32) -> u8 { return 0; }},
      {"noise 176x120", 176, 120, Noise},
      {"noise 168x102", 168, 102, Noise},
      {"two colours", 97, 31, [](u32 x, u32 y) -> u8 { return (u8)(Noise(x, y) & 1); }},
      {"four colours", 50, 50, [](u32 x, u32 y) -> u8 { return (u8)(Noise(x, y) & 3); }},
      {"gradient", 256, 64, [](u32 x, u32 y) -> u8 { return (u8)(x + y); }},
      {"vertical gradient", 3, 300, [](u32, u32 y) -> u8 { return (u8)(y / 2); }},
      {"stripes", 33, 33, [](u32 x, u32) -> u8 { return (u8)((x / 3) % 2 ? 255 : 1); }},
      {"noise 4096 wide", 4096, 3, Noise},
      {"gradient 4096 wide", 4096, 2, [](u32 x, u32) -> u8 { return (u8)(x >> 4); }},
      {"noise 512x512", 512, 512, Noise},
  };
  const Bytes pad = TestScramblePad();
  // One encoder and one decoder serve the whole list, so state left over from one raster would
  // spoil the next.
  LzwEncoder encoder;
  LzwDecoder decoder;
  decoder.SetKey(pad.data());
  u16 seed = 3;
  for (const Raster& raster : rasters) {
    SCOPED_TRACE(raster.name);
    // Another seed for each raster: 1021, 8147, 58029, then 407203, which the cast wraps to 13987.
    seed = (u16)(seed * 7 + 1000);
    Bytes pixels = Pixels(raster);
    Bytes stream = encoder.Encode(seed, pixels.data(), (u32)pixels.size(), pad.data());
    // Eight guard bytes follow the picture while Decode is told only the picture's size, so a
    // write past the end changes the first guard.
    Bytes decoded(pixels.size() + 8, 0xEE);
    u32 written = decoder.Decode(seed, stream.data(), (u32)stream.size(), decoded.data(), (u32)pixels.size());
    ASSERT_EQ(written, pixels.size());
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), decoded.begin()));
    EXPECT_EQ(decoded[pixels.size()], 0xEE);

    u8 minimumSize = 0;
    Bytes data = CheckFraming(LzwTestStream::Scramble(stream, seed, pad.data()), &minimumSize);
    ASSERT_GE(data.size(), 2u);
    // Codes are packed from the low bit up, one bit wider than the minimum size at first. Size 8
    // makes that 9 bits, hence two bytes.
    u32 firstCode = (data[0] | (data[1] << 8)) & ((1u << (minimumSize + 1)) - 1);
    EXPECT_EQ(firstCode, 1u << minimumSize) << "a clear code first";
  }
}

TEST(LzwRoundTrip, SmallestCodeSizeHoldsTheHighestIndex) {
  const u8 two[] = {0, 1, 1, 0};
  const u8 five[] = {0, 5};
  const u8 wide[] = {9, 128, 200};
  // Index 1 would fit in one bit, but the expected size is 2; 5 needs three bits and 200 needs
  // eight.
  EXPECT_EQ(LzwEncoder::MinimumCodeSizeFor(two, 4), 2u);
  EXPECT_EQ(LzwEncoder::MinimumCodeSizeFor(five, 2), 3u);
  EXPECT_EQ(LzwEncoder::MinimumCodeSizeFor(wide, 3), 8u);
}

TEST(LzwRoundTrip, LongStreamsClearBeforeTheTableOverflows) {
  // Noise of 256 colours fills the 4096-code table every few thousand
  // pixels; the decoder stops at a code above its next free one, so a
  // missing or late clear would lose the rest of the picture.
  const Bytes pad = TestScramblePad();
  Bytes pixels(200000);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = Noise((u32)i, 7);
  LzwEncoder encoder;
  LzwDecoder decoder;
  decoder.SetKey(pad.data());
  Bytes stream = encoder.Encode(999, pixels.data(), (u32)pixels.size(), pad.data());
  Bytes decoded(pixels.size());
  ASSERT_EQ(decoder.Decode(999, stream.data(), (u32)stream.size(), decoded.data(), (u32)decoded.size()),
            pixels.size());
  EXPECT_EQ(decoded, pixels);
}

TEST(LzwRoundTrip, AnEmptyRasterIsAClearAndAnEnd) {
  const Bytes pad(1000, 0);
  LzwEncoder encoder;
  Bytes stream = encoder.Encode(0, nullptr, 0, pad.data());
  // Size 2: clear 4 then end 5 at 3 bits each: 0b101100 in one byte.
  EXPECT_EQ(stream, (Bytes{2, 1, 0x2C, 0}));
}
