/*
 * Round-trips pixels through the kit's PNG writers and reader in a temporary folder, then feeds
 * the reader damaged copies of a valid file. The reader's return value, the size it reports and
 * the RGBA bytes it fills are what the checks look at.
 */
#include "kit/Png.h"

#include <gtest/gtest.h>

#include "KitTestFolder.h"
#include "kit/Files.h"

namespace {

TEST(Png, Rgb565RoundTripWidensEachChannel) {
  KitTestFolder folder;
  std::string path = folder.File("frame.png");
  const uint16_t pixels[6] = {0xFFFF, 0x0000, 0xF800, 0x07E0, 0x001F, 0x8410};
  ASSERT_TRUE(kit::WritePngRgb565(path.c_str(), pixels, 3, 2));
  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  ASSERT_TRUE(kit::ReadPngRgba(path.c_str(), rgba, w, h));
  EXPECT_EQ(w, 3);
  EXPECT_EQ(h, 2);
  // Full channels widen to 255. The last pixel, 0x8410, holds red 16, green 32 and blue 16:
  // repeating the top bits below gives 16 * 8 + 4 = 132 and 32 * 4 + 2 = 130.
  const std::vector<uint8_t> expected = {255, 255, 255, 255, 0,   0,   0,   255, 255, 0,   0,   255,
                                         0,   255, 0,   255, 0,   0,   255, 255, 132, 130, 132, 255};
  EXPECT_EQ(rgba, expected);
}

TEST(Png, DamagedFilesReadAsFailure) {
  KitTestFolder folder;
  std::string good = folder.File("good.png");
  std::vector<uint8_t> rgb(17 * 9 * 3);
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = uint8_t(i * 7);
  ASSERT_TRUE(kit::WritePngRgb(good.c_str(), rgb.data(), 17, 9));
  std::vector<uint8_t> bytes;
  ASSERT_TRUE(kit::ReadWholeFile(good.c_str(), bytes));

  std::vector<uint8_t> rgba;
  int w = 0, h = 0;
  std::string cut = folder.File("cut.png");
  // Every truncation, and a flipped byte in every position of the header
  // and first chunk, must fail cleanly or decode to a whole image.
  for (size_t n = 0; n < bytes.size(); ++n) {
    // Lengths run from 0, an empty file, to one byte short of the whole.
    ASSERT_TRUE(kit::WriteWholeFileAtomic(cut.c_str(), bytes.data(), n));
    EXPECT_FALSE(kit::ReadPngRgba(cut.c_str(), rgba, w, h)) << n;
    EXPECT_TRUE(rgba.empty());
  }
  for (size_t at = 0; at < 64 && at < bytes.size(); ++at) {
    std::vector<uint8_t> flipped = bytes;
    flipped[at] ^= 0x5A;
    ASSERT_TRUE(kit::WriteWholeFileAtomic(cut.c_str(), flipped.data(), flipped.size()));
    if (kit::ReadPngRgba(cut.c_str(), rgba, w, h)) {
      // Widening w first keeps the product out of int arithmetic.
      EXPECT_EQ(rgba.size(), size_t(w) * h * 4);
    }
  }
  EXPECT_FALSE(kit::ReadPngRgba(folder.File("missing.png").c_str(), rgba, w, h));
  // The folder "no" is never created, so the write has to fail.
  EXPECT_FALSE(kit::WritePngRgb(folder.File("no/folder.png").c_str(), rgb.data(), 17, 9));
}

}  // namespace
