#pragma once
#include <string>
#include <vector>

#include "platform/Types.h"
#include "tools/LzwEncoder.h"

class Blob;
class Palette;

// One picture file of the data folder and the record id its name gives.
struct ImageFile {
  u16 recordId;
  std::string path;
};

// Turns pictures into image records of the game data: width and height as
// little-endian 16-bit values, then the scrambled LZW stream of the palette
// indices, ready to be added under their record id.
class ImageEncoder {
 public:
  // base: the base palette pictures are matched against; keyIndex: its
  // white, the transparent key of sprites; pad: the 1000-byte scramble
  // table. None is copied.
  void Init(const Palette* base, u8 keyIndex, const u8* pad);

  // The record of a raster of palette indices; null when a side is 0 or
  // more than 4096.
  Blob* EncodeIndexed(u16 recordId, const u8* indices, i32 width, i32 height);
  std::vector<u8> EncodeIndexedBytes(u16 recordId, const u8* indices, i32 width, i32 height);

  // RGBA (4 bytes a pixel) to palette indices: transparent pixels (alpha
  // below 128) and the key's own colour become the key; every other pixel
  // takes the nearest entry other than the key, so no opaque colour turns
  // transparent by accident.
  std::vector<u8> Quantise(const u8* rgba, i32 width, i32 height) const;
  Blob* EncodeRgba(u16 recordId, const u8* rgba, i32 width, i32 height);

  // The record of a PNG file; null when it cannot be read or is too big.
  Blob* EncodePng(u16 recordId, const char* path);

  // The *.png files of folder whose names begin with a decimal record id
  // ("4100.png", "4100-door.png"), in name order. 0 with a message in error
  // when two files claim one id or an id is above 65535.
  static int ListImageFiles(const char* folder, std::vector<ImageFile>& files, std::string& error);

 private:
  u8 NearestOpaque(u8 r, u8 g, u8 b) const;

  const Palette* base_ = nullptr;
  u8 keyIndex_ = 0;
  const u8* pad_ = nullptr;
  LzwEncoder lzw_;
};
