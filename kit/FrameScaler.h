#pragma once
#include <cstdint>
#include <vector>

namespace kit {

// Draws an RGB565 frame into a window's own pixels at a whole scale,
// nearest-neighbour, converting each pixel with one table lookup. This is
// how the window shows frames without a GPU: a software GL stack would
// spend milliseconds and a hundred megabytes on the same picture.
class FrameScaler {
 public:
  FrameScaler() = default;

  // Learns the window's pixel layout: 2 or 4 bytes a pixel and the bits of
  // each channel (alpha, when there is one, is set opaque). 0 for a layout
  // it can't draw (another pixel size, a channel wider than 8 bits).
  int Init(int bytesPerPixel, uint32_t redMask, uint32_t greenMask, uint32_t blueMask, uint32_t alphaMask);

  // Draws width x height frame pixels, each as a scale x scale square, with
  // the frame's top-left at pixels (rows pitch bytes apart). The caller
  // makes sure the squares fit.
  void Draw(const uint16_t* frame, int width, int height, int scale, uint8_t* pixels, int pitch) const;

  int bytes_per_pixel() const { return bytes_per_pixel_; }

 private:
  int bytes_per_pixel_ = 0;
  std::vector<uint32_t> table_;  // RGB565 value -> window pixel
};

}  // namespace kit
