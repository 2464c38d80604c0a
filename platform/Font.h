#pragma once
#include "platform/Types.h"

class Canvas;
class Image;
class ImageLoader;
class PlatformServices;

// One bitmap font: a strip image whose columns hold the glyphs side by
// side, with each character's first column and the column after it. Row 0
// of the strip is not drawn; rows 1 to the line height are.
class Font {
 public:
  static constexpr u16 kNoGlyphEnd = 5;

  Font();
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  void Init(u16 imageRecordId, PlatformServices* game, const u16* starts, const u16* ends, u16 lineHeight, u32 spacing);
  // Loads the strip the first time it is needed.
  void EnsureImage();

  i32 GlyphWidth(u8 c) const { return (i32)glyphEnd[c] - (i32)glyphStart[c]; }

  Canvas* canvas;
  ImageLoader* loader;
  u16 glyphStart[256];
  u16 glyphEnd[256];
  u16 lineHeight;
  u32 spacing;
  u16 imageRecordId;
  Image* image;  // owned
};
