/*
 * Writes RGB and RGB565 pixels as PNG files and reads PNG files back as 8-bit RGBA, through
 * libpng. The RGB565 writer only widens its pixels and leaves the file work to the RGB writer. A
 * libpng error jumps through OnError to the setjmp of the running function, which releases what it
 * holds and returns 0. A write that fails after opening its file removes it; a failed read leaves
 * an empty buffer and zero sizes.
 */
#include "kit/Png.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>

namespace kit {

namespace {

// Bounds for images read from outside: generous for anything the game or
// its tools handle, small enough that a forged header can't ask for
// gigabytes.
constexpr uint32_t kMaxSide = 16384;
// The side limit alone would admit 16384 x 16384 pixels, 1 GiB as RGBA; this one holds the buffer
// to 256 MiB.
constexpr size_t kMaxPixels = size_t(64) * 1024 * 1024;

void SilentWarning(png_structp, png_const_charp) {}

// libpng requires that an error handler never returns, so a setjmp must be in place before any
// call that can fail.
void OnError(png_structp png, png_const_charp) { longjmp(png_jmpbuf(png), 1); }

}  // namespace

int WritePngRgb(const char* path, const uint8_t* rgb, int width, int height) {
  if (!path || !rgb || width <= 0 || height <= 0) return 0;
  FILE* file = std::fopen(path, "wb");
  if (!file) return 0;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, SilentWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    std::remove(path);
    return 0;
  }
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    std::fclose(file);
    std::remove(path);
    return 0;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < height; ++y) {
    png_write_row(png, rgb + static_cast<size_t>(y) * width * 3);
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  // fclose flushes the last buffered bytes, so a full disk may show only here.
  int closed = std::fclose(file) == 0;
  if (!closed) std::remove(path);
  return closed;
}

int WritePngRgb565(const char* path, const uint16_t* pixels, int width, int height) {
  if (!pixels || width <= 0 || height <= 0) return 0;
  std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3);
  for (size_t i = 0; i < static_cast<size_t>(width) * height; ++i) {
    uint16_t p = pixels[i];
    uint32_t r = (p >> 11) & 31, g = (p >> 5) & 63, b = p & 31;
    // Repeat the high bits in the low ones, so full intensity stays 255.
    rgb[i * 3 + 0] = static_cast<uint8_t>((r << 3) | (r >> 2));
    // Six bits need other shifts than five: green 32 becomes 128 | 2 = 130, red 16 becomes 128 | 4
    // = 132.
    rgb[i * 3 + 1] = static_cast<uint8_t>((g << 2) | (g >> 4));
    rgb[i * 3 + 2] = static_cast<uint8_t>((b << 3) | (b >> 2));
  }
  return WritePngRgb(path, rgb.data(), width, height);
}

int ReadPngRgba(const char* path, std::vector<uint8_t>& rgba, int& width, int& height) {
  rgba.clear();
  width = 0;
  height = 0;
  if (!path) return 0;
  FILE* file = std::fopen(path, "rb");
  if (!file) return 0;
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, SilentWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    return 0;
  }
  // Everything the error path touches lives outside the setjmp frame.
  std::vector<png_bytep>* rows = new std::vector<png_bytep>();
  // The pointers used here are set before setjmp and not changed after it, so they still hold
  // their values after the jump.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_read_struct(&png, &info, nullptr);
    std::fclose(file);
    delete rows;
    rgba.clear();
    width = 0;
    height = 0;
    return 0;
  }
  png_set_user_limits(png, kMaxSide, kMaxSide);
  png_init_io(png, file);
  png_read_info(png, info);
  png_uint_32 w = png_get_image_width(png, info);
  png_uint_32 h = png_get_image_height(png, info);
  if (w == 0 || h == 0 || size_t(w) * h > kMaxPixels) png_error(png, "too large");
  int colourType = png_get_color_type(png, info);
  png_set_expand(png);  // palette to RGB, grey below 8 bits to 8, tRNS to alpha
  png_set_strip_16(png);
  // Expanding leaves grey images without colour channels, which would fail the four-byte check
  // below.
  if (colourType == PNG_COLOR_TYPE_GRAY || colourType == PNG_COLOR_TYPE_GRAY_ALPHA) {
    png_set_gray_to_rgb(png);
  }
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);  // no-op when alpha is present
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // The row pointers are spaced w * 4 bytes apart, so a longer row would overrun the buffer.
  if (png_get_rowbytes(png, info) != size_t(w) * 4) png_error(png, "unexpected layout");
  rgba.resize(size_t(w) * h * 4);
  rows->resize(h);
  // These point into rgba, which must not be resized until the image is read.
  for (png_uint_32 y = 0; y < h; ++y) (*rows)[y] = rgba.data() + size_t(y) * w * 4;
  png_read_image(png, rows->data());
  png_read_end(png, nullptr);
  png_destroy_read_struct(&png, &info, nullptr);
  std::fclose(file);
  delete rows;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return 1;
}

}  // namespace kit
