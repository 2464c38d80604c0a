/*
 * Turns pictures into image records, each a small size header followed by an LZW stream. A PNG
 * becomes RGBA pixels, then indices of the base palette, then compressed bytes, and callers may
 * enter that chain at whichever stage their data has reached. Init has to come first: quantising
 * needs the palette and encoding needs the pad, and both are held as pointers that must stay
 * valid. The encoding steps report failure as an empty vector or null.
 */
#include "tools/ImageEncoder.h"

#include <cstring>
#include <map>
#include <unordered_map>

#include "kit/Files.h"
#include "kit/Png.h"
#include "platform/Blob.h"
#include "platform/Image.h"
#include "platform/Palette.h"

void ImageEncoder::Init(const Palette* base, u8 keyIndex, const u8* pad) {
  base_ = base;
  keyIndex_ = keyIndex;
  pad_ = pad;
}

std::vector<u8> ImageEncoder::EncodeIndexedBytes(u16 recordId, const u8* indices, i32 width, i32 height) {
  std::vector<u8> record;
  if (!pad_ || width <= 0 || height <= 0 || width > kMaxImageSide || height > kMaxImageSide) return record;
  std::vector<u8> stream = lzw_.Encode(recordId, indices, (u32)width * (u32)height, pad_);
  record.reserve(4 + stream.size());
  // Both sides are stored low byte first: a width of 300 becomes 44, 1.
  record.push_back((u8)width);
  record.push_back((u8)(width >> 8));
  record.push_back((u8)height);
  record.push_back((u8)(height >> 8));
  record.insert(record.end(), stream.begin(), stream.end());
  return record;
}

Blob* ImageEncoder::EncodeIndexed(u16 recordId, const u8* indices, i32 width, i32 height) {
  std::vector<u8> bytes = EncodeIndexedBytes(recordId, indices, width, height);
  if (bytes.empty()) return nullptr;
  // Ownership passes to the caller.
  Blob* blob = new Blob();
  std::memcpy(blob->Allocate((u32)bytes.size()), bytes.data(), bytes.size());
  return blob;
}

// Takes the least squared RGB distance. The key index is skipped so that an opaque pixel cannot
// turn transparent, and on a tie the lower index wins.
u8 ImageEncoder::NearestOpaque(u8 r, u8 g, u8 b) const {
  i32 bestDistance = 0x7fffffff;
  u8 best = keyIndex_ == 0 ? 1 : 0;
  for (int i = 0; i < Palette::kEntries; ++i) {
    if (i == keyIndex_) continue;
    i32 dr = (i32)base_->Red(i) - r, dg = (i32)base_->Green(i) - g, db = (i32)base_->Blue(i) - b;
    i32 distance = dr * dr + dg * dg + db * db;
    if (distance < bestDistance) {
      bestDistance = distance;
      best = (u8)i;
      if (distance == 0) break;
    }
  }
  return best;
}

std::vector<u8> ImageEncoder::Quantise(const u8* rgba, i32 width, i32 height) const {
  std::vector<u8> indices;
  if (!base_ || width <= 0 || height <= 0) return indices;
  size_t count = (size_t)width * (size_t)height;
  indices.resize(count);
  // Remembers each colour's match, so the palette is searched once per distinct colour.
  std::unordered_map<u32, u8> known;
  const u8 keyR = base_->Red(keyIndex_), keyG = base_->Green(keyIndex_), keyB = base_->Blue(keyIndex_);
  for (size_t i = 0; i < count; ++i) {
    const u8* p = rgba + i * 4;
    // Alpha 127 becomes the key and 128 is matched, but a pixel of exactly the key's colour
    // becomes the key at any alpha.
    if (p[3] < 128 || (p[0] == keyR && p[1] == keyG && p[2] == keyB)) {
      indices[i] = keyIndex_;
      continue;
    }
    u32 colour = (u32)p[0] | ((u32)p[1] << 8) | ((u32)p[2] << 16);
    auto found = known.find(colour);
    if (found == known.end()) found = known.emplace(colour, NearestOpaque(p[0], p[1], p[2])).first;
    indices[i] = found->second;
  }
  return indices;
}

Blob* ImageEncoder::EncodeRgba(u16 recordId, const u8* rgba, i32 width, i32 height) {
  std::vector<u8> indices = Quantise(rgba, width, height);
  if (indices.empty()) return nullptr;
  return EncodeIndexed(recordId, indices.data(), width, height);
}

Blob* ImageEncoder::EncodePng(u16 recordId, const char* path) {
  std::vector<u8> rgba;
  int width = 0, height = 0;
  if (!kit::ReadPngRgba(path, rgba, width, height)) return nullptr;
  // Quantise reads four bytes per pixel without knowing the buffer's length.
  if ((size_t)width * (size_t)height * 4 > rgba.size()) return nullptr;
  return EncodeRgba(recordId, rgba.data(), width, height);
}

int ImageEncoder::ListImageFiles(const char* folder, std::vector<ImageFile>& files, std::string& error) {
  files.clear();
  // Keyed by number, not name, so 7.png and 007.png collide.
  std::map<u32, std::string> claimed;
  for (const std::string& name : kit::ListFiles(folder, "*.png")) {
    size_t digits = 0;
    u32 id = 0;
    // Stopping once id passes 65535 keeps it at 655359 or less, so a long run of digits cannot
    // overflow.
    while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9' && id <= 65535) {
      id = id * 10 + (u32)(name[digits] - '0');
      ++digits;
    }
    if (digits == 0) continue;
    if (id > 65535) {
      error = name + ": record id above 65535";
      return 0;
    }
    auto [at, fresh] = claimed.emplace(id, name);
    if (!fresh) {
      error = "two images for record " + std::to_string(id) + ": " + at->second + " and " + name;
      return 0;
    }
    files.push_back({(u16)id, std::string(folder) + "/" + name});
  }
  return 1;
}
