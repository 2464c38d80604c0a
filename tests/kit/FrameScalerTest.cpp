#include "kit/FrameScaler.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace {

// What one frame pixel becomes in a layout, written out the slow way.
uint32_t Expected(uint16_t pixel, int redShift, int greenShift, int blueShift, int bits, uint32_t alpha) {
  uint32_t r = (pixel >> 11) & 31, g = (pixel >> 5) & 63, b = pixel & 31;
  uint32_t r8 = (r << 3) | (r >> 2), g8 = (g << 2) | (g >> 4), b8 = (b << 3) | (b >> 2);
  if (bits == 16) return (r8 >> 3) << 11 | (g8 >> 2) << 5 | (b8 >> 3);
  return r8 << redShift | g8 << greenShift | b8 << blueShift | alpha;
}

// Every layout and scale the window may hand over, each square checked
// pixel by pixel, with a margin around the frame that must stay untouched:
// 4x on an aligned surface takes the streamed path, the rest the plain one.
TEST(FrameScaler, DrawsEverySquareInTheWindowsLayout) {
  struct Layout {
    int bytes;
    uint32_t r, g, b, a;
    int redShift, greenShift, blueShift, bits;
  } layouts[] = {
      {4, 0xFF0000, 0xFF00, 0xFF, 0, 16, 8, 0, 32},                 // XRGB8888, the X11 desktop
      {4, 0xFF, 0xFF00, 0xFF0000, 0xFF000000, 0, 8, 16, 32},        // ABGR8888
      {2, 0xF800, 0x07E0, 0x001F, 0, 0, 0, 0, 16},                  // RGB565
  };
  const int width = 7, height = 5;
  std::vector<uint16_t> frame(width * height);
  for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint16_t>(i * 2039 + 0x801F);
  for (const Layout& layout : layouts) {
    kit::FrameScaler scaler;
    ASSERT_TRUE(scaler.Init(layout.bytes, layout.r, layout.g, layout.b, layout.a));
    for (int scale : {1, 2, 3, 4, 5}) {
      for (int left : {0, 1}) {  // the frame's left edge on and off a 16-byte boundary
        SCOPED_TRACE(testing::Message() << layout.bytes << " bytes, scale " << scale << ", left " << left);
        const int columns = width * scale + 8, rows = height * scale + 2, pitch = columns * layout.bytes;
        alignas(16) static uint8_t pixels[64 * 1024];
        ASSERT_LE(static_cast<size_t>(pitch * rows), sizeof pixels);
        std::memset(pixels, 0xAB, sizeof pixels);
        uint8_t* origin = pixels + pitch + left * 4 * layout.bytes;
        scaler.Draw(frame.data(), width, height, scale, origin, pitch);
        for (int y = 0; y < rows; ++y) {
          for (int x = 0; x < columns; ++x) {
            const uint8_t* at = pixels + y * pitch + x * layout.bytes;
            uint32_t got = 0;
            std::memcpy(&got, at, layout.bytes);
            int fx = x - left * 4, fy = y - 1;
            bool inside = fx >= 0 && fy >= 0 && fx < width * scale && fy < height * scale;
            uint32_t want = inside ? Expected(frame[(fy / scale) * width + fx / scale], layout.redShift,
                                              layout.greenShift, layout.blueShift, layout.bits, layout.a)
                                   : (layout.bytes == 4 ? 0xABABABABu : 0xABABu);
            ASSERT_EQ(got, want) << x << "," << y;
          }
        }
      }
    }
  }
}

TEST(FrameScaler, RefusesLayoutsItCannotDraw) {
  kit::FrameScaler scaler;
  EXPECT_FALSE(scaler.Init(3, 0xFF0000, 0xFF00, 0xFF, 0));           // 24-bit pixels
  EXPECT_FALSE(scaler.Init(4, 0x3FF00000, 0xFFC00, 0x3FF, 0));       // 10-bit channels
  EXPECT_FALSE(scaler.Init(4, 0xF0F00000, 0xFF00, 0xFF, 0));         // a channel in two pieces
  EXPECT_EQ(scaler.bytes_per_pixel(), 0);
  uint8_t untouched[16] = {};
  const uint16_t pixel = 0xFFFF;
  scaler.Draw(&pixel, 1, 1, 1, untouched, 16);  // an unready scaler draws nothing
  for (uint8_t byte : untouched) EXPECT_EQ(byte, 0);
}

}  // namespace
