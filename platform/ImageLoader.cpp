/*
 * Turns a game record into an Image: the four header bytes give the size, and the decoder fills
 * the pixels from the rest. The slot helpers at the end replace or release a picture the caller
 * owns.
 */
#include "platform/ImageLoader.h"

#include <cstring>

#include "platform/Blob.h"
#include "platform/Image.h"
#include "platform/LzwDecoder.h"
#include "platform/PalmDatabase.h"
#include "platform/PlatformServices.h"

ImageLoader::ImageLoader() : decoder(nullptr), database(nullptr) {}

void ImageLoader::Init(PlatformServices* game) {
  decoder = game ? game->lzw : nullptr;
  database = game ? game->data : nullptr;
}

Image* ImageLoader::Load(u16 recordId) {
  if (!database) return nullptr;
  Blob* record = database->GetRecord(recordId);
  if (!record) return nullptr;
  Image* image = LoadFrom(recordId, record->data, record->size);
  delete record;
  return image;
}

Image* ImageLoader::LoadFrom(u16 recordId, const u8* record, u32 size) {
  if (!record || size < kHeaderSize) return nullptr;
  // Low byte first: the bytes 64, 1 give 64 + 256 = 320.
  i32 width = record[0] | (record[1] << 8);
  i32 height = record[2] | (record[3] << 8);
  if (width == 0 || height == 0 || width > kMaxImageSide || height > kMaxImageSide) return nullptr;
  Image* image = new Image();
  image->AllocatePixels(width, height);
  u32 count = (u32)width * (u32)height;
  // AllocatePixels leaves the bytes uninitialised, so they are cleared before a decode that may
  // stop early or not run.
  std::memset(image->pixels, 0, count);
  if (decoder) decoder->Decode(recordId, record + kHeaderSize, size - kHeaderSize, image->pixels, count);
  return image;
}

void LoadImageInto(ImageLoader* loader, Image*& slot, u16 recordId) {
  // The old picture goes first, so a failed load leaves the slot null.
  delete slot;
  slot = loader ? loader->Load(recordId) : nullptr;
}

void ReleaseImage(Image*& slot) {
  delete slot;
  slot = nullptr;
}
