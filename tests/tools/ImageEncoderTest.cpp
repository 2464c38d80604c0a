/*
 * Checks that pictures survive the trip through the encoder and the game's own loader. The fixture
 * gives encoder and decoder the same scramble pad, and builds a palette in which the nearest entry
 * to a colour can be worked out by hand. The tests then encode raw indices, RGBA pixels or PNG
 * files, and compare what the loader gives back with the indices expected. A record must be loaded
 * under the id it was encoded with, since the scrambling depends on it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "kit/Files.h"
#include "kit/Png.h"
#include "platform/Blob.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/LzwDecoder.h"
#include "platform/Palette.h"
#include "support/LzwTestStream.h"
#include "support/TempDir.h"
#include "tools/ImageEncoder.h"

namespace {

class ImageEncoderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    pad = TestScramblePad();
    // Entry i is (i, 255 - i, 0), so a colour on that line names its own index: (200, 55, 0) is
    // entry 200.
    for (int i = 0; i < 256; ++i) {
      palette.entries[i][0] = (u8)i;
      palette.entries[i][1] = (u8)(255 - i);
      palette.entries[i][2] = 0;
    }
    SetEntry(kWhite, 255, 255, 255);
    SetEntry(3, 250, 250, 250);  // a near-white that is not the key
    encoder.Init(&palette, kWhite, pad.data());
    decoder.SetKey(pad.data());
    loader.decoder = &decoder;
  }

  void SetEntry(int i, u8 r, u8 g, u8 b) {
    palette.entries[i][0] = r;
    palette.entries[i][1] = g;
    palette.entries[i][2] = b;
  }

  std::unique_ptr<Image> Load(u16 id, const Blob* record) {
    return std::unique_ptr<Image>(loader.LoadFrom(id, record->data, record->size));
  }

  static constexpr u8 kWhite = 1;
  std::vector<u8> pad;
  Palette palette;
  ImageEncoder encoder;
  LzwDecoder decoder;
  ImageLoader loader;
};

}  // namespace

TEST_F(ImageEncoderTest, IndexedRecordLoadsBackUnderItsId) {
  std::vector<u8> indices(300 * 2);
  // 13 is odd, so the products modulo 256 run through every byte value, the key's index among
  // them, before repeating.
  for (size_t i = 0; i < indices.size(); ++i) indices[i] = (u8)(i * 13);
  std::unique_ptr<Blob> record(encoder.EncodeIndexed(4100, indices.data(), 300, 2));
  ASSERT_NE(record, nullptr);
  // The size leads the record unscrambled, low byte first: 300 is 44 + 1 * 256, then 2 and 0 for
  // the height.
  EXPECT_EQ(record->data[0], 300 & 255);
  EXPECT_EQ(record->data[1], 1);
  EXPECT_EQ(record->data[2], 2);
  EXPECT_EQ(record->data[3], 0);
  std::unique_ptr<Image> image = Load(4100, record.get());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(std::vector<u8>(image->pixels, image->pixels + 600), indices);
  // Scrambled for its own id: read as another record it comes out wrong.
  std::unique_ptr<Image> wrong = Load(4101, record.get());
  ASSERT_NE(wrong, nullptr);
  EXPECT_NE(std::vector<u8>(wrong->pixels, wrong->pixels + 600), indices);

  // An empty picture and one 4097 wide are refused. The buffer holds only 600 indices, so the
  // second must be turned down before its pixels are read.
  EXPECT_EQ(encoder.EncodeIndexed(1, indices.data(), 0, 5), nullptr);
  EXPECT_EQ(encoder.EncodeIndexed(1, indices.data(), 4097, 1), nullptr);
}

TEST_F(ImageEncoderTest, QuantiseKeepsWhiteAsTheKeyAndNothingElse) {
  const u8 rgba[] = {
      255, 255, 255, 255,  // white: the key
      10, 20, 30, 0,       // transparent: the key
      254, 254, 254, 255,  // near white: the nearest other entry
      200, 55, 0, 255,     // exactly entry 200
      201, 54, 3, 255,     // nearest entry 201
  };
  EXPECT_EQ(encoder.Quantise(rgba, 5, 1), (std::vector<u8>{kWhite, kWhite, 3, 200, 201}));
}

TEST_F(ImageEncoderTest, PngFilesBecomeRecordsAndIdsMustBeUnique) {
  TempDir dir;
  // White, entry 200, entry 0 and the near-white of entry 3; the 1 x 1 files use just the first
  // pixel.
  std::vector<u8> rgb = {255, 255, 255, 200, 55, 0, 0, 255, 0, 250, 250, 250};
  ASSERT_TRUE(kit::WritePngRgb((dir.File("4100-door.png")).c_str(), rgb.data(), 2, 2));
  ASSERT_TRUE(kit::WritePngRgb((dir.File("4101.png")).c_str(), rgb.data(), 1, 1));
  ASSERT_TRUE(kit::WritePngRgb((dir.File("notes.png")).c_str(), rgb.data(), 1, 1));

  std::vector<ImageFile> files;
  std::string error;
  ASSERT_TRUE(ImageEncoder::ListImageFiles(dir.path().c_str(), files, error)) << error;
  // notes.png has no leading number, so it is passed over without failing the listing.
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].recordId, 4100);
  EXPECT_EQ(files[1].recordId, 4101);

  std::unique_ptr<Blob> record(encoder.EncodePng(files[0].recordId, files[0].path.c_str()));
  ASSERT_NE(record, nullptr);
  std::unique_ptr<Image> image = Load(4100, record.get());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(std::vector<u8>(image->pixels, image->pixels + 4), (std::vector<u8>{kWhite, 200, 0, 3}));
  EXPECT_EQ(encoder.EncodePng(1, (dir.File("missing.png")).c_str()), nullptr);

  // The leading zero makes another file name but the same id, 4100, so the listing must fail and
  // name that id.
  ASSERT_TRUE(kit::WritePngRgb((dir.File("04100.png")).c_str(), rgb.data(), 1, 1));
  EXPECT_FALSE(ImageEncoder::ListImageFiles(dir.path().c_str(), files, error));
  EXPECT_NE(error.find("4100"), std::string::npos);
}
