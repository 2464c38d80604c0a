#pragma once
#include "platform/Types.h"

class Image;
class LzwDecoder;
class PalmDatabase;
class PlatformServices;

// Makes Images from the image records of the game data: width and height as
// little-endian 16-bit values, then the scrambled LZW stream.
class ImageLoader {
 public:
  static constexpr u32 kHeaderSize = 4;

  ImageLoader();

  // Keeps the game's decoder and its game-data database.
  void Init(PlatformServices* game);

  // A new image owning width x height pixels decoded from record recordId;
  // the caller deletes it. Null for a missing record, one shorter than its
  // header, or a size that is 0 or more than 4096 on a side. Pixels the
  // stream does not reach stay 0.
  Image* Load(u16 recordId);

  // The same from a record's bytes already in hand.
  Image* LoadFrom(u16 recordId, const u8* record, u32 size);

  LzwDecoder* decoder;
  PalmDatabase* database;
};

// The slot's image let go and replaced by record recordId's: none when there
// is no loader or the record does not load.
void LoadImageInto(ImageLoader* loader, Image*& slot, u16 recordId);
// The slot's image let go; the slot then holds none.
void ReleaseImage(Image*& slot);
