// The image blits' fast row loops against the blits' plain definition,
// pixel by pixel: random pictures of every width from 1 to 200 (the vector
// loops' whole blocks and their odd tails), placed partly outside the
// buffer, mirrored or not, with and without a key and tables, on the
// processor's loops and on the portable ones.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "platform/BlitRows.h"
#include "platform/Canvas.h"
#include "platform/RecordIds.h"

namespace {

ColourValue Index(u8 index) { return MakeColourValue(0, 0, 0, index); }

// A few colours only, so that a key drawn from them hits often.
std::unique_ptr<Image> RandomImage(std::mt19937& random, i32 w, i32 h) {
  auto image = std::make_unique<Image>();
  image->AllocatePixels(w, h);
  for (i32 i = 0; i < w * h; ++i) image->pixels[i] = (u8)(random() % 6 * 40);
  return image;
}

i32 Between(std::mt19937& random, i32 lo, i32 hi) { return lo + (i32)(random() % (u32)(hi - lo + 1)); }

// Pixel (srcX + i, srcY + j) of the image lands at x + i (mirrored:
// x + w - 1 - i) and y + j, through table, unless it is the key (-1: none)
// or either place lies outside its picture.
void ReferenceRect(std::vector<u8>& frame, const Image& image, i32 x, i32 y, i32 srcX, i32 srcY, i32 w, i32 h,
                   int key, bool mirror, const u8* table) {
  for (i64 j = 0; j < h; ++j) {
    for (i64 i = 0; i < w; ++i) {
      const i64 sx = (i64)srcX + i, sy = (i64)srcY + j;
      const i64 dx = mirror ? (i64)x + w - 1 - i : (i64)x + i, dy = (i64)y + j;
      if (sx < 0 || sx >= image.width || sy < 0 || sy >= image.height) continue;
      if (dx < 0 || dx >= Canvas::kWidth || dy < 0 || dy >= Canvas::kHeight) continue;
      const u8 pixel = image.pixels[sy * image.width + sx];
      if (key >= 0 && pixel == key) continue;
      frame[dy * Canvas::kWidth + dx] = table[pixel];
    }
  }
}

// Source row and column sy, sx of a view are drawn when the ratio's keep
// pattern keeps them; the kept ones land side by side from (x, y), running
// left from x + width - 1 when mirrored, through the colour table and then
// the remap.
void ReferenceScaled(std::vector<u8>& frame, const Image& view, i32 x, i32 y, bool mirror, const u8* remap) {
  const u8* pattern = ScaleKeepPattern(view.scaleIndex);
  const i32 den = ScaleRatioDen(view.scaleIndex);
  i64 outY = y;
  for (i32 sy = 0; sy < view.sourceHeight; ++sy) {
    if (!pattern[sy % den]) continue;
    i64 outX = mirror ? (i64)x + view.width - 1 : x;
    for (i32 sx = 0; sx < view.sourceWidth; ++sx) {
      if (!pattern[sx % den]) continue;
      if (outX >= 0 && outX < Canvas::kWidth && outY >= 0 && outY < Canvas::kHeight)
        frame[outY * Canvas::kWidth + outX] = remap[view.colourTable[view.pixels[(i64)sy * view.sourceWidth + sx]]];
      outX += mirror ? -1 : 1;
    }
    ++outY;
  }
}

class CanvasBlitPathTest : public ::testing::TestWithParam<BlitPath> {
 protected:
  void SetUp() override {
    ForceBlitPath(GetParam());
    canvas.Init(nullptr);
    canvas.Create(kBasePaletteRecord);
    for (int i = 0; i < 256; ++i) {
      changing[i] = (u8)(i * 7 + 1);
      sameAsIdentity[i] = (u8)i;
    }
  }
  void TearDown() override { ForceBlitPath(kBlitByProcessor); }

  // Fills the buffer with noise and returns a copy for the reference.
  std::vector<u8> Scramble() {
    for (int i = 0; i < Canvas::kPixelCount; ++i) canvas.frameBuffer[i] = (u8)random();
    return std::vector<u8>(canvas.frameBuffer, canvas.frameBuffer + Canvas::kPixelCount);
  }
  // A remap chosen at random: the Canvas's own identity, an identity table
  // of the caller's, or one that changes every index.
  const u8* PickRemap() {
    const u8* tables[3] = {canvas.identity, sameAsIdentity, changing};
    const u8* table = tables[random() % 3];
    canvas.SetRemap(table);
    return table;
  }
  void ExpectFrame(const std::vector<u8>& want) {
    ASSERT_EQ(want, std::vector<u8>(canvas.frameBuffer, canvas.frameBuffer + Canvas::kPixelCount));
  }

  std::mt19937 random{20240613};
  Canvas canvas;
  u8 changing[256];
  u8 sameAsIdentity[256];
};

TEST_P(CanvasBlitPathTest, WholeImagesMatchThePlainDefinition) {
  for (i32 w = 1; w <= 200; ++w) {
    const i32 h = Between(random, 1, 60);
    auto image = RandomImage(random, w, h);
    for (int round = 0; round < 4; ++round) {
      const i32 x = Between(random, -w - 8, Canvas::kWidth + 8), y = Between(random, -h - 8, Canvas::kHeight + 8);
      const bool mirror = round & 1, keyed = round & 2;
      const int key = keyed ? (int)(random() % 7 * 40) : -1;  // 240: a key no pixel has
      const u8* remap = PickRemap();
      SCOPED_TRACE(testing::Message() << w << "x" << h << " at " << x << "," << y << " mirror " << mirror << " key "
                                      << key << " remap " << (remap == changing));
      std::vector<u8> want = Scramble();
      ReferenceRect(want, *image, x, y, 0, 0, w, h, key, mirror, remap);
      if (keyed)
        canvas.BlitTransparent(image.get(), x, y, Index((u8)key), mirror);
      else
        canvas.Blit(image.get(), x, y, mirror);
      ExpectFrame(want);
    }
  }
}

// Parts reach past the image on every side; mirrored, a part at source
// column 0 is taken from the image's last w columns and any other from its
// first w.
TEST_P(CanvasBlitPathTest, PartsMatchThePlainDefinition) {
  for (int round = 0; round < 600; ++round) {
    const i32 iw = Between(random, 1, 200), ih = Between(random, 1, 40);
    auto image = RandomImage(random, iw, ih);
    const i32 w = Between(random, 1, 200), h = Between(random, 1, 50);
    const i32 srcX = round % 5 == 0 ? 0 : Between(random, -20, iw + 5), srcY = Between(random, -10, ih + 5);
    const i32 x = Between(random, -w - 8, Canvas::kWidth + 8), y = Between(random, -h - 8, Canvas::kHeight + 8);
    const bool mirror = random() & 1, keyed = random() & 1;
    const int key = keyed ? (int)(random() % 6 * 40) : -1;
    const u8* remap = PickRemap();
    SCOPED_TRACE(testing::Message() << "part " << srcX << "," << srcY << " " << w << "x" << h << " of " << iw << "x"
                                    << ih << " at " << x << "," << y << " mirror " << mirror << " key " << key);
    std::vector<u8> want = Scramble();
    const i32 column = !mirror ? srcX : srcX == 0 ? iw - w : 0;
    ReferenceRect(want, *image, x, y, column, srcY, w, h, key, mirror, remap);
    if (keyed)
      canvas.BlitPartTransparent(image.get(), x, y, srcX, srcY, w, h, Index((u8)key), mirror);
    else
      canvas.BlitPart(image.get(), x, y, srcX, srcY, w, h, mirror);
    ExpectFrame(want);
  }
}

// Every ratio, sources up to wider than the screen and widths that are no
// multiple of the ratio's period (their extra kept column lands past the
// shown width). The source is allocated to its exact size, so the
// sanitizer build catches a fetch reading past its last row.
TEST_P(CanvasBlitPathTest, ScaledViewsMatchThePlainDefinition) {
  for (int round = 0; round < 400; ++round) {
    const i32 sw = Between(random, 1, 260), sh = Between(random, 1, 300);
    auto source = RandomImage(random, sw, sh);
    const u8 ratio = (u8)(round % kScaleRatioCount);
    const u8* colours = random() & 1 ? canvas.identity : changing;
    Image view;
    view.SetScaled(source.get(), ratio, colours);
    const i32 x = Between(random, -sw - 8, Canvas::kWidth + 8), y = Between(random, -sh - 8, Canvas::kHeight + 8);
    const bool mirror = random() & 1;
    const u8* remap = PickRemap();
    SCOPED_TRACE(testing::Message() << sw << "x" << sh << " ratio " << (int)ratio << " at " << x << "," << y
                                    << " mirror " << mirror);
    std::vector<u8> want = Scramble();
    ReferenceScaled(want, view, x, y, mirror, remap);
    canvas.BlitScaled(&view, x, y, mirror);
    ExpectFrame(want);
  }
}

INSTANTIATE_TEST_SUITE_P(Paths, CanvasBlitPathTest, ::testing::Values(kBlitByProcessor, kBlitSixteen, kBlitPlain),
                         [](const testing::TestParamInfo<BlitPath>& info) {
                           return info.param == kBlitPlain     ? "Plain"
                                  : info.param == kBlitSixteen ? "Sixteen"
                                                               : "ByProcessor";
                         });

}  // namespace
