#pragma once
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/Types.h"

class PlatformServices;

// Text and widgets drawn without game data: the golden test palette, the
// shared colours, Fonts built on a made-up strip whose glyph cells show
// exactly where each glyph lands (a grey-171 first column, black inside, a
// grey-83 last column, rows 1 to 13), and plain list arrows in known
// colours. The fixtures that draw text derive from it.
class TextScene {
 public:
  // Palette index of the test palette's colour cube (r, g, b in 0..5).
  static u8 Cube(int r, int g, int b) { return (u8)(r * 36 + g * 6 + b); }
  static ColourValue Colour(int r, int g, int b) {
    return MakeColourValue((u8)(r * 51), (u8)(g * 51), (u8)(b * 51), Cube(r, g, b));
  }
  // A new image of w x h pixels of one index.
  static Image* Solid(i32 w, i32 h, u8 index);

  u8 Pixel(i32 x, i32 y) const;
  // How many pixels of the rectangle differ from index.
  int CountNot(i32 x, i32 y, i32 w, i32 h, u8 index) const;
  void ClearFrame(u8 index);

  Fonts* fonts = nullptr;

 protected:
  // Readies the game object, whose canvas is created, for text; what this
  // makes (the fonts, the arrows) belongs to the game object from then on.
  void SetUp(PlatformServices* game);

 private:
  PlatformServices* scene_ = nullptr;
};
