#pragma once
#include <cstring>
#include <vector>

#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/Types.h"

// A contact sheet being written: RGB pixels in the palette's colours, with
// whole screens and single pictures copied onto it (the art sheets in docs/).
struct SheetPixels {
  i32 width, height;
  std::vector<u8> rgb;

  // The canvas's whole frame with its top-left corner at (x0, y0).
  void Screen(const Canvas& canvas, i32 x0, i32 y0) {
    for (i32 y = 0; y < Canvas::kHeight; ++y)
      for (i32 x = 0; x < Canvas::kWidth; ++x)
        std::memcpy(&rgb[((size_t)(y0 + y) * width + x0 + x) * 3],
                    &canvas.currentPalette[canvas.frameBuffer[y * Canvas::kWidth + x] * 3], 3);
  }

  // The picture scaled by k, its key pixels left as the sheet's background.
  void Picture(const Canvas& canvas, const Image* image, i32 x0, i32 y0, i32 k, u8 key) {
    for (i32 y = 0; y < image->height * k; ++y)
      for (i32 x = 0; x < image->width * k; ++x) {
        const u8 index = image->pixels[(y / k) * image->width + x / k];
        if (index == key || x0 + x >= width || y0 + y >= height) continue;
        std::memcpy(&rgb[((size_t)(y0 + y) * width + x0 + x) * 3], &canvas.currentPalette[index * 3], 3);
      }
  }
};
