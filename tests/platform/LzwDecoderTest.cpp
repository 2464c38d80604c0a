#include <gtest/gtest.h>

#include <vector>

#include "platform/Blob.h"
#include "platform/LzwDecoder.h"
#include "support/LzwTestStream.h"
#include "support/TestServices.h"

namespace {

class LzwDecoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = TestScramblePad();
    decoder = std::make_unique<LzwDecoder>();
    decoder->SetKey(pad.data());
  }

  // Decodes into a buffer of capacity bytes pre-filled with 0xEE; returns
  // what was written (the rest must be untouched).
  std::vector<u8> Decode(const std::vector<u8>& stream, u16 seed = 0, u32 capacity = 64) {
    std::vector<u8> pixels(capacity + 16, 0xEE);
    u32 written = decoder->Decode(seed, stream.data(), (u32)stream.size(), pixels.data(), capacity);
    EXPECT_LE(written, capacity);
    for (u32 i = written; i < pixels.size(); ++i) EXPECT_EQ(pixels[i], 0xEE) << "byte " << i;
    return std::vector<u8>(pixels.begin(), pixels.begin() + written);
  }

  std::vector<u8> pad;
  std::unique_ptr<LzwDecoder> decoder;
};

using Bytes = std::vector<u8>;

// clear, 1, 6 (the code being defined: "1 1"), 2, end. Codes are 3 bits
// until code 7 is defined, then 4.
LzwTestStream SmallExample() {
  LzwTestStream s(2);
  s.Codes({{4, 3}, {1, 3}, {6, 3}, {2, 3}, {5, 4}});
  return s;
}

}  // namespace

TEST_F(LzwDecoderTest, DecodesAStringThatRepeatsItsFirstCharacter) {
  EXPECT_EQ(Decode(SmallExample().Scrambled(0, pad.data())), (Bytes{1, 1, 1, 2}));
}

TEST_F(LzwDecoderTest, FirstCodeIsTakenAsClearWhateverItIs) {
  LzwTestStream s(2);
  s.Codes({{3, 3}, {1, 3}, {2, 3}, {5, 3}});
  EXPECT_EQ(Decode(s.Scrambled(0, pad.data())), (Bytes{1, 2}));
}

TEST_F(LzwDecoderTest, ClearInTheMiddleResetsWidthAndTable) {
  LzwTestStream s(2);
  // 1 2 3 define codes 6 and 7; width is then 4. Clear at 4 bits, then a
  // single character at 3 bits and code 6 redefined as "0 3".
  s.Codes({{4, 3}, {1, 3}, {2, 3}, {3, 3}, {4, 4}, {0, 3}, {3, 3}, {6, 3}, {5, 4}});
  EXPECT_EQ(Decode(s.Scrambled(0, pad.data())), (Bytes{1, 2, 3, 0, 3, 0, 3}));
}

TEST_F(LzwDecoderTest, WidthGrowsAfterTheLastCodeOfAWidthAndStopsAtTwelve) {
  // Only single characters after a clear: each code from the second on
  // defines one table entry, and the width follows the next free code.
  // The table fills at 4096 and later codes still decode.
  const u32 count = 6000;
  LzwTestStream s(2);
  s.Code(4, 3);
  Bytes expected;
  u32 next = 6;
  u32 width = 3;
  for (u32 i = 0; i < count; ++i) {
    u8 pixel = (u8)((i * 7 + i / 5) % 4);
    s.Code(pixel, width);
    expected.push_back(pixel);
    if (i > 0 && next < 4096) {
      ++next;
      if (next > (1u << width) - 1 && width < 12) ++width;
    }
  }
  EXPECT_EQ(width, 12u);
  s.Code(5, 12);
  EXPECT_EQ(Decode(s.Scrambled(0, pad.data()), 0, count), expected);
}

TEST_F(LzwDecoderTest, ZeroLengthSubBlockEndsInTheMiddleOfACode) {
  LzwTestStream s(2);
  s.Codes({{4, 3}, {1, 3}, {2, 3}, {3, 3}, {1, 4}, {2, 4}, {5, 4}});
  // One byte per sub-block; a zero length after the first block, where
  // the code at bits 6-8 has two of its three bits.
  Bytes plain = s.Plain(1);
  ASSERT_EQ(plain.size(), 8u);
  Bytes cut(plain.begin(), plain.begin() + 3);
  cut.push_back(0);
  cut.push_back(1);  // anything after the zero length is ignored
  cut.push_back(0x55);
  EXPECT_EQ(Decode(LzwTestStream::Scramble(cut, 0, pad.data())), (Bytes{1}));
  // The whole stream in one-byte blocks decodes the same as in one block.
  EXPECT_EQ(Decode(LzwTestStream::Scramble(plain, 0, pad.data())), (Bytes{1, 2, 3, 1, 2}));
}

TEST_F(LzwDecoderTest, KeyStartsAtTheSeedModuloTheTable) {
  Bytes plain = SmallExample().Plain();
  // Record 1999 uses pad entries 999, 0, 1, 2 ...
  Bytes stream = plain;
  for (size_t n = 0; n < stream.size(); ++n) stream[n] ^= pad[(999 + n) % 1000];
  EXPECT_EQ(Decode(stream, 1999), (Bytes{1, 1, 1, 2}));
  EXPECT_EQ(Decode(stream, 999), (Bytes{1, 1, 1, 2}));
  EXPECT_NE(Decode(stream, 998), (Bytes{1, 1, 1, 2}));
}

TEST_F(LzwDecoderTest, HostileStreamsStopCleanly) {
  struct Case {
    const char* what;
    u8 minimumSize;
    std::vector<std::pair<u32, u32>> codes;
    Bytes expected;
  };
  const Case cases[] = {
      {"minimum size 0 decodes nothing", 0, {{0, 1}, {0, 1}}, {}},
      {"minimum size above 11 decodes nothing", 12, {{4096, 13}, {1, 13}}, {}},
      {"a string code right after a clear", 2, {{4, 3}, {1, 3}, {4, 3}, {6, 3}, {1, 3}}, {1}},
      {"a code above the next free code", 2, {{4, 3}, {1, 3}, {2, 3}, {3, 3}, {9, 4}, {1, 4}}, {1, 2, 3}},
      {"the first code after a clear above end", 2, {{4, 3}, {7, 3}, {1, 3}}, {}},
      {"end straight after the start", 2, {{4, 3}, {5, 3}, {1, 3}}, {}},
      {"no end code", 3, {{8, 4}, {1, 4}, {2, 4}, {3, 4}}, {1, 2, 3}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    LzwTestStream s(c.minimumSize);
    for (auto [code, width] : c.codes) s.Code(code, width);
    EXPECT_EQ(Decode(s.Scrambled(7, pad.data()), 7), c.expected);
  }
}

TEST_F(LzwDecoderTest, EveryTruncationDecodesAPrefixWithinBounds) {
  Bytes plain = SmallExample().Plain(1);
  for (size_t length = 0; length <= plain.size(); ++length) {
    SCOPED_TRACE(length);
    // An exact-size copy on the heap, so ASan sees any read past it.
    Bytes stream = LzwTestStream::Scramble(Bytes(plain.begin(), plain.begin() + length), 0, pad.data());
    Bytes got = Decode(stream);
    Bytes full{1, 1, 1, 2};
    ASSERT_LE(got.size(), full.size());
    EXPECT_EQ(got, Bytes(full.begin(), full.begin() + got.size()));
  }
}

TEST_F(LzwDecoderTest, OutputStopsAtTheDestinationSize) {
  Bytes stream = SmallExample().Scrambled(0, pad.data());
  const Bytes full{1, 1, 1, 2};
  for (u32 capacity = 0; capacity <= 4; ++capacity)
    EXPECT_EQ(Decode(stream, 0, capacity), Bytes(full.begin(), full.begin() + capacity));
  // A long run of one code's string into a small buffer.
  LzwTestStream run(2);
  run.Codes({{4, 3}, {0, 3}, {6, 3}, {7, 3}});
  Bytes got = Decode(run.Scrambled(0, pad.data()), 0, 5);
  EXPECT_EQ(got, (Bytes{0, 0, 0, 0, 0}));
}

TEST_F(LzwDecoderTest, NoKeyOrNoStreamWritesNothing) {
  Bytes stream = SmallExample().Scrambled(0, pad.data());
  decoder->SetKey(nullptr);
  EXPECT_TRUE(Decode(stream).empty());
  decoder->SetKey(pad.data());
  u8 pixels[4] = {9, 9, 9, 9};
  EXPECT_EQ(decoder->Decode(0, nullptr, 10, pixels, 4), 0u);
  EXPECT_EQ(decoder->Decode(0, stream.data(), 0, pixels, 4), 0u);
  EXPECT_EQ(pixels[0], 9);
}

TEST_F(LzwDecoderTest, RandomBytesNeverOverrunOrHang) {
  u32 x = 12345;
  auto next = [&] {
    x = x * 1103515245u + 12345u;
    return (u8)(x >> 16);
  };
  for (int round = 0; round < 2000; ++round) {
    Bytes plain(1 + next() % 200);
    for (u8& b : plain) b = next();
    plain[0] = (u8)(1 + round % 11);  // every legal minimum size
    Bytes stream = LzwTestStream::Scramble(plain, (u16)round, pad.data());
    Decode(stream, (u16)round, 1 + next() % 300);
  }
}

// The decoder's plain form: each code's string walked back through its
// prefixes onto a stack and written out reversed, from a stream already
// unscrambled and freed of its sub-blocks (minimum size first). The same
// stops as the decoder.
Bytes ReferenceDecode(const Bytes& plain, u32 capacity) {
  Bytes codesBytes;
  size_t at = 1;
  while (at < plain.size() && plain[at] != 0 && at + plain[at] < plain.size()) {
    codesBytes.insert(codesBytes.end(), plain.begin() + at + 1, plain.begin() + at + 1 + plain[at]);
    at += 1 + plain[at];
  }
  const u32 minimumSize = plain[0], clear = 1u << minimumSize, end = clear + 1;
  std::vector<u16> prefix(4096), suffix(4096), stack;
  u32 width = minimumSize + 1, next = clear + 2, previous = 0, firstChar = 0, bits = 0, bitCount = 0;
  size_t in = 0;
  bool started = false, afterClear = false;
  Bytes out;
  while (out.size() < capacity) {
    while (bitCount < width && in < codesBytes.size()) {
      bits |= (u32)codesBytes[in++] << bitCount;
      bitCount += 8;
    }
    if (bitCount < width) break;
    const u32 code = bits & ((1u << width) - 1);
    bits >>= width;
    bitCount -= width;
    if (!started || code == clear) {
      started = afterClear = true;
      width = minimumSize + 1;
      next = clear + 2;
      continue;
    }
    if (code == end) break;
    if (afterClear) {
      if (code > end) break;
      out.push_back((u8)code);
      previous = firstChar = code;
      afterClear = false;
      continue;
    }
    if (code > next || (code == next && next >= 4096)) break;
    stack.clear();
    u32 walk = code;
    if (code == next) {
      stack.push_back((u16)firstChar);
      walk = previous;
    }
    for (; walk >= clear; walk = prefix[walk]) stack.push_back(suffix[walk]);
    stack.push_back((u16)walk);
    firstChar = walk;
    while (!stack.empty() && out.size() < capacity) {
      out.push_back((u8)stack.back());
      stack.pop_back();
    }
    if (next < 4096) {
      prefix[next] = (u16)previous;
      suffix[next] = (u16)firstChar;
      if (++next > (1u << width) - 1 && width < 12) ++width;
    }
    previous = code;
  }
  return out;
}

// Long streams of codes an encoder could write (any defined code, the
// code being defined, now and then a clear, the table filling up at 12
// bits) decode to the plain form's pixels, cut at many sizes.
TEST_F(LzwDecoderTest, LongStreamsMatchThePlainWalkPixelForPixel) {
  u32 x = 99;
  auto random = [&](u32 n) {
    x = x * 1103515245u + 12345u;
    return (x >> 8) % n;
  };
  for (int round = 0; round < 60; ++round) {
    SCOPED_TRACE(round);
    const u32 minimumSize = 2 + round % 7, clear = 1u << minimumSize;
    LzwTestStream stream((u8)minimumSize);
    u32 width = minimumSize + 1, next = clear + 2;
    stream.Code(clear, width);
    stream.Code(random(clear), width);  // a character after the clear
    const int codes = 500 + (int)random(6000);
    for (int i = 0; i < codes; ++i) {
      if (random(400) == 0) {
        stream.Code(clear, width);
        width = minimumSize + 1;
        next = clear + 2;
        stream.Code(random(clear), width);
        continue;
      }
      u32 code = random(next + 1);
      if (code == clear || code == clear + 1) code = random(clear);
      if (code == next && next >= 4096) code = random(clear);
      stream.Code(code, width);
      if (next < 4096 && ++next > (1u << width) - 1 && width < 12) ++width;
    }
    stream.Code(clear + 1, width);
    const Bytes plain = stream.Plain();
    const Bytes scrambled = LzwTestStream::Scramble(plain, (u16)round, pad.data());
    for (u32 capacity : {1u, 7u, 100u, 4000u, 38720u, 1000000u}) {
      SCOPED_TRACE(capacity);
      std::vector<u8> pixels(capacity, 0xEE);
      const u32 written = decoder->Decode((u16)round, scrambled.data(), (u32)scrambled.size(), pixels.data(), capacity);
      ASSERT_EQ(ReferenceDecode(plain, capacity), Bytes(pixels.begin(), pixels.begin() + written));
    }
  }
}

TEST(LzwDecoderInit, TakesTheGamesPadOnlyWhenItIsWhole) {
  TestServices game;
  game.scrambleTable = new Blob();  // the game frees it
  LzwDecoder decoder;
  decoder.Init(&game);
  EXPECT_EQ(decoder.key, nullptr);
  game.scrambleTable->Allocate(999);
  decoder.Init(&game);
  EXPECT_EQ(decoder.key, nullptr);
  game.scrambleTable->Allocate(1000);
  decoder.Init(&game);
  EXPECT_EQ(decoder.key, game.scrambleTable->data);
}
