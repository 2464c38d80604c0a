#pragma once
#include <cstdint>
#include <vector>

namespace kit {

// 8-bit RGB (3 bytes a pixel, rows contiguous) to and from PNG files.
int WritePngRgb(const char* path, const uint8_t* rgb, int width, int height);
int ReadPngRgba(const char* path, std::vector<uint8_t>& rgba, int& width, int& height);

// An RGB565 frame as PNG, each channel widened back to 8 bits.
int WritePngRgb565(const char* path, const uint16_t* pixels, int width, int height);

}  // namespace kit
