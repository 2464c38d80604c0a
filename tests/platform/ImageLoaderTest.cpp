/*
 * Checks that a four-byte size header followed by a scrambled LZW stream becomes an Image, and
 * that unusable input gives null. Record scrambles its body with the same pad the decoder gets as
 * its key, so a test must pass the same id to Record and LoadFrom. The loader works through a raw
 * pointer to a decoder that the fixture owns.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/LzwTestStream.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/LzwDecoder.h"
#include "platform/PalmDatabase.h"

namespace {

class ImageLoaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = TestScramblePad();
    decoder = std::make_unique<LzwDecoder>();
    decoder->SetKey(pad.data());
    loader.decoder = decoder.get();
  }

  // A record: width and height little-endian, then the stream scrambled
  // for record id.
  std::vector<u8> Record(u16 id, u32 width, u32 height, const LzwTestStream& stream) {
    std::vector<u8> record{(u8)width, (u8)(width >> 8), (u8)height, (u8)(height >> 8)};
    std::vector<u8> body = stream.Scrambled(id, pad.data());
    record.insert(record.end(), body.begin(), body.end());
    return record;
  }

  std::vector<u8> pad;
  std::unique_ptr<LzwDecoder> decoder;
  ImageLoader loader;
};

LzwTestStream OneOneOneTwo() {
  LzwTestStream s(2);
  // Pairs are code and bit width. With a minimum size of 2, code 4 clears and 5 ends; 6 is still
  // being defined when it is read, so it yields 1 1. The 2 then defines code 7, the last that fits
  // in three bits, so the end code takes four.
  s.Codes({{4, 3}, {1, 3}, {6, 3}, {2, 3}, {5, 4}});
  return s;
}

}  // namespace

TEST_F(ImageLoaderTest, LoadsSizeFromTheLittleEndianHeader) {
  std::vector<u8> record = Record(4100, 2, 2, OneOneOneTwo());
  std::unique_ptr<Image> image(loader.LoadFrom(4100, record.data(), (u32)record.size()));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, 2);
  EXPECT_EQ(image->height, 2);
  EXPECT_EQ(std::vector<u8>(image->pixels, image->pixels + 4), (std::vector<u8>{1, 1, 1, 2}));

  // 258 x 1: the high byte of the width counts. The stream ends early and
  // the rest of the picture stays 0.
  record = Record(9, 258, 1, OneOneOneTwo());
  image.reset(loader.LoadFrom(9, record.data(), (u32)record.size()));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, 258);
  EXPECT_EQ(image->pixels[3], 2);
  EXPECT_EQ(image->pixels[4], 0);
  EXPECT_EQ(image->pixels[257], 0);
}

TEST_F(ImageLoaderTest, RefusesShortRecordsAndAbsurdSizes) {
  const u8 three[] = {1, 0, 1};
  EXPECT_EQ(loader.LoadFrom(1, three, 3), nullptr);
  EXPECT_EQ(loader.LoadFrom(1, nullptr, 10), nullptr);
  // At least one side is outside 1 to 4096 in every pair. The stream is a valid one, so only the
  // size can cause the null.
  for (auto [w, h] : {std::pair{0u, 5u}, {5u, 0u}, {4097u, 1u}, {1u, 4097u}, {65535u, 65535u}}) {
    std::vector<u8> record = Record(1, w, h, OneOneOneTwo());
    EXPECT_EQ(loader.LoadFrom(1, record.data(), (u32)record.size()), nullptr) << w << "x" << h;
  }
  // A header alone is a picture whose stream is empty.
  const u8 header[] = {3, 0, 2, 0};
  std::unique_ptr<Image> image(loader.LoadFrom(1, header, 4));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width * image->height, 6);
  EXPECT_EQ(image->pixels[5], 0);
}

TEST_F(ImageLoaderTest, MissingRecordOrDatabaseGivesNull) {
  EXPECT_EQ(loader.Load(4100), nullptr);
  PalmDatabase closed;
  loader.database = &closed;
  EXPECT_EQ(loader.Load(4100), nullptr);
}
