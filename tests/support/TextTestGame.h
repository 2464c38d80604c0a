#pragma once
#include <memory>

#include "platform/Fonts.h"
#include "platform/Image.h"
#include "support/TestGame.h"

// A TestGame that can draw text and widgets without game data: the golden
// test palette, the shared colours, Fonts built on a made-up strip whose
// glyph cells show exactly where each glyph lands (a grey-171 first column,
// black inside, a grey-83 last column, rows 1 to 13), and plain interface
// pictures (arrows, frame and soft-key images) in known colours.
class TextTestGame : public TestGame {
 public:
  TextTestGame();
  ~TextTestGame();

  // Palette index of the test palette's colour cube (r, g, b in 0..5).
  static u8 Cube(int r, int g, int b) { return (u8)(r * 36 + g * 6 + b); }
  static ColourValue Colour(int r, int g, int b) {
    return MakeColourValue((u8)(r * 51), (u8)(g * 51), (u8)(b * 51), Cube(r, g, b));
  }
  u8 Pixel(i32 x, i32 y) const;
  // How many pixels of the rectangle differ from index.
  int CountNot(i32 x, i32 y, i32 w, i32 h, u8 index) const;
  void ClearFrame(u8 index);

  Fonts* fonts;

 private:
  static Image* Solid(i32 w, i32 h, u8 index);
};
