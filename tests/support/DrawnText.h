#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/Types.h"

class Canvas;
class Font;
class Image;

// A rectangle of the frame a text may show in: x from left to right - 1,
// y from top to bottom - 1.
struct TextBox {
  i32 left, top, right, bottom;
  bool Holds(i32 x, i32 y) const { return x >= left && x < right && y >= top && y < bottom; }
};

// Where a text stands in the frame: the top left corner of its first
// glyph's cell (the cell's rows are the font's line height).
struct TextPlace {
  i32 x, y;
};

// The text a drawing leaves in the frame, read from the frame itself. The
// drawing runs three times over a cleared frame: with the font's own strip,
// with a strip whose glyphs are blank and with one whose ink classes are
// swapped. A pixel is text where the blank run's frame differs from either
// other run (ink that happens to match the pixel under it shows in the
// swapped run). Whatever the drawing does besides text (boxes, rules,
// pictures, other texts drawn over it) is the same in all three runs.
class DrawnText {
 public:
  // key: the strip's transparent index (the shared white).
  DrawnText(Canvas* canvas, Font* font, u8 key);
  ~DrawnText();
  DrawnText(const DrawnText&) = delete;
  DrawnText& operator=(const DrawnText&) = delete;

  // 1 for each frame pixel that shows text after draw.
  std::vector<u8> TextPixels(const std::function<void()>& draw);
  // The ink pixels of the text's glyphs, up to its first LF: what a whole
  // drawing of it shows when no pixel of it lands off the frame or under
  // something drawn later.
  int InkOf(const std::string& text) const;
  // The width the text takes on a line: each glyph and the font's spacing
  // after it, the last one's spacing left out.
  i32 WidthOf(const std::string& text) const;
  // Every place where text pixels (as TextPixels gives them) show the text
  // on one line, read glyph by glyph: over the text's cell, its width by
  // the rows its ink takes, the frame's text pixels are exactly the
  // glyphs' ink. Only places whose ink rows lie inside within count; a text
  // that would reach past it (or the frame's edge) is not found there.
  std::vector<TextPlace> Find(const std::vector<u8>& textPixels, const std::string& text,
                              const TextBox& within = {0, 0, 176, 220}) const;

  // Why the text did not come out whole inside its boxes; empty when it
  // did. draw(text) draws the screen showing the text; the screen is also
  // drawn showing a single space, so that what else it writes is told
  // apart. Every pixel the text adds lies inside one of the boxes, and the
  // frame shows exactly its ink more than with the space: a line left
  // undrawn, cut by the frame's edge or covered by a later drawing shows
  // less. A text with letters of which nothing shows never fits.
  std::string Misfit(const std::function<void(const char*)>& draw, const std::string& text,
                     const std::vector<TextBox>& boxes);
  // Why a box's text did not come out whole inside it; empty when it did.
  // draw() draws the box with its text, the only text it draws: every text
  // pixel lies inside the box, and all of the text's ink shows.
  std::string NotWholeInside(const std::function<void()>& draw, const std::string& text, const TextBox& box);

 private:
  std::vector<u8> Frame(const std::function<void()>& draw, Image* strip);

  Canvas* canvas_;
  Font* font_;
  u8 key_;
  Image* ownStrip_;
  Image* blankStrip_;
  Image* swappedStrip_;
};
