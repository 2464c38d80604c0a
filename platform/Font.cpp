#include "platform/Font.h"

#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/PlatformServices.h"

Font::Font()
    : canvas(nullptr), loader(nullptr), lineHeight(0), spacing(0), imageRecordId(0), image(nullptr) {
  for (int c = 0; c < 256; ++c) {
    glyphStart[c] = 0;
    glyphEnd[c] = kNoGlyphEnd;
  }
}

Font::~Font() { delete image; }

void Font::Init(u16 recordId, PlatformServices* game, const u16* starts, const u16* ends, u16 height, u32 glyphSpacing) {
  canvas = game ? game->canvas : nullptr;
  loader = game ? game->imageLoader : nullptr;
  for (int c = 0; c < 256; ++c) {
    glyphStart[c] = starts[c];
    // A table entry that ends before it starts would give a negative
    // width; such a glyph is treated as empty.
    glyphEnd[c] = ends[c] < starts[c] ? starts[c] : ends[c];
  }
  lineHeight = height;
  spacing = glyphSpacing;
  imageRecordId = recordId;
}

void Font::EnsureImage() {
  if (!image && loader) image = loader->Load(imageRecordId);
}
