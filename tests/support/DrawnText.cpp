#include "support/DrawnText.h"

#include <cstring>

#include "platform/Canvas.h"
#include "platform/Font.h"
#include "platform/Image.h"

namespace {

Image* CopyOf(const Image& source) {
  Image* copy = new Image;
  copy->AllocatePixels(source.width, source.height);
  std::memcpy(copy->pixels, source.pixels, (size_t)source.width * source.height);
  return copy;
}

int Count(const std::vector<u8>& pixels) {
  int n = 0;
  for (u8 p : pixels) n += p;
  return n;
}

// Whether the text has a character that shows ink anywhere in it: all but
// the blanks and the line breaks.
bool HasLetters(const std::string& text) {
  for (char c : text)
    if (c != ' ' && c != '\r' && c != '\n' && c != 11) return true;
  return false;
}

}  // namespace

DrawnText::DrawnText(Canvas* canvas, Font* font, u8 key)
    : canvas_(canvas), font_(font), key_(key), ownStrip_(font->image), blankStrip_(nullptr), swappedStrip_(nullptr) {
  if (!ownStrip_ || !ownStrip_->pixels) return;
  blankStrip_ = CopyOf(*ownStrip_);
  std::memset(blankStrip_->pixels, key_, (size_t)ownStrip_->width * ownStrip_->height);
  // Black ink becomes the lighter shade and every other ink black, so each
  // ink pixel is drawn in another colour than in the font's own strip.
  swappedStrip_ = CopyOf(*ownStrip_);
  for (i32 i = 0; i < ownStrip_->width * ownStrip_->height; ++i) {
    u8& p = swappedStrip_->pixels[i];
    if (p != key_) p = p == canvas_->blackIndex ? canvas_->grey83Index : canvas_->blackIndex;
  }
}

DrawnText::~DrawnText() {
  font_->image = ownStrip_;
  delete blankStrip_;
  delete swappedStrip_;
}

std::vector<u8> DrawnText::Frame(const std::function<void()>& draw, Image* strip) {
  font_->image = strip;
  std::memset(canvas_->frameBuffer, 0, Canvas::kPixelCount);
  draw();
  font_->image = ownStrip_;
  return std::vector<u8>(canvas_->frameBuffer, canvas_->frameBuffer + Canvas::kPixelCount);
}

std::vector<u8> DrawnText::TextPixels(const std::function<void()>& draw) {
  std::vector<u8> text(Canvas::kPixelCount, 0);
  if (!blankStrip_) return text;
  const std::vector<u8> swapped = Frame(draw, swappedStrip_);
  const std::vector<u8> blank = Frame(draw, blankStrip_);
  // The font's own run last, so the frame is left as a player sees it.
  const std::vector<u8> own = Frame(draw, ownStrip_);
  for (i32 i = 0; i < Canvas::kPixelCount; ++i) text[i] = own[i] != blank[i] || swapped[i] != blank[i];
  return text;
}

int DrawnText::InkOf(const std::string& text) const {
  if (!ownStrip_ || !ownStrip_->pixels) return 0;
  const Image& strip = *ownStrip_;
  int ink = 0;
  for (unsigned char c : text) {
    if (c == '\n') break;
    if (c == '\r') continue;
    for (i32 x = font_->glyphStart[c]; x < font_->glyphEnd[c] && x < strip.width; ++x)
      for (i32 y = 1; y <= font_->lineHeight && y < strip.height; ++y) ink += strip.pixels[y * strip.width + x] != key_;
  }
  return ink;
}

i32 DrawnText::WidthOf(const std::string& text) const {
  i32 width = 0;
  for (unsigned char c : text) width += font_->GlyphWidth(c) + (i32)font_->spacing;
  return text.empty() ? 0 : width - (i32)font_->spacing;
}

std::vector<TextPlace> DrawnText::Find(const std::vector<u8>& textPixels, const std::string& text,
                                       const TextBox& within) const {
  std::vector<TextPlace> places;
  if (!ownStrip_ || !ownStrip_->pixels || text.empty() || textPixels.size() != (size_t)Canvas::kPixelCount)
    return places;
  const Image& strip = *ownStrip_;
  const i32 width = WidthOf(text), height = font_->lineHeight;
  if (height < 1 || height >= strip.height) return places;
  // The text's ink as one picture of its cell.
  std::vector<u8> ink((size_t)width * height, 0);
  i32 at = 0;
  for (unsigned char c : text) {
    for (i32 sx = font_->glyphStart[c]; sx < font_->glyphEnd[c] && sx < strip.width; ++sx) {
      const i32 x = at + sx - font_->glyphStart[c];
      for (i32 y = 0; y < height && x < width; ++y)
        if (strip.pixels[(y + 1) * strip.width + sx] != key_) ink[(size_t)y * width + x] = 1;
    }
    at += font_->GlyphWidth(c) + (i32)font_->spacing;
  }
  // Only the rows the text's ink takes are read: the blank rows of a
  // line's cell may lie over the line next to it or past the box.
  i32 inkTop = height, inkBottom = -1;
  for (i32 y = 0; y < height; ++y)
    for (i32 x = 0; x < width; ++x)
      if (ink[(size_t)y * width + x]) {
        if (y < inkTop) inkTop = y;
        inkBottom = y;
      }
  if (inkBottom < 0) return places;
  const i32 right = within.right < Canvas::kWidth ? within.right : Canvas::kWidth;
  const i32 bottom = within.bottom < Canvas::kHeight ? within.bottom : Canvas::kHeight;
  for (i32 top = (within.top > 0 ? within.top : 0) - inkTop; top + inkBottom < bottom; ++top)
    for (i32 left = within.left > 0 ? within.left : 0; left + width <= right; ++left) {
      bool same = true;
      for (i32 y = inkTop; y <= inkBottom && same; ++y)
        for (i32 x = 0; x < width && same; ++x)
          same = textPixels[(size_t)(top + y) * Canvas::kWidth + left + x] == ink[(size_t)y * width + x];
      if (same) places.push_back({left, top});
    }
  return places;
}

std::string DrawnText::Misfit(const std::function<void(const char*)>& draw, const std::string& text,
                              const std::vector<TextBox>& boxes) {
  const std::vector<u8> with = TextPixels([&] { draw(text.c_str()); });
  const std::vector<u8> without = TextPixels([&] { draw(" "); });
  int outside = 0;
  i32 firstX = -1, firstY = -1;
  for (i32 i = 0; i < Canvas::kPixelCount; ++i) {
    if (!with[i] || without[i]) continue;
    const i32 x = i % Canvas::kWidth, y = i / Canvas::kWidth;
    bool inside = false;
    for (const TextBox& box : boxes) inside = inside || box.Holds(x, y);
    if (inside) continue;
    if (outside++ == 0) firstX = x, firstY = y;
  }
  if (outside > 0)
    return std::to_string(outside) + " of its pixels lie outside its box, the first at (" + std::to_string(firstX) +
           ", " + std::to_string(firstY) + ")";
  const int shown = Count(with) - Count(without), ink = InkOf(text);
  // No ink at all agrees with no ink expected, which a text with letters
  // never is: a drawing that left it out, letters after an LF, or a strip
  // that is not there.
  if (HasLetters(text) && (shown <= 0 || ink == 0)) return "nothing of it is drawn";
  if (shown != ink)
    return "the frame shows " + std::to_string(shown) + " of its " + std::to_string(ink) +
           " ink pixels: a line is not drawn, cut or covered";
  return "";
}

std::string DrawnText::NotWholeInside(const std::function<void()>& draw, const std::string& text,
                                      const TextBox& box) {
  const std::vector<u8> pixels = TextPixels(draw);
  int in = 0, out = 0;
  for (i32 i = 0; i < Canvas::kPixelCount; ++i)
    if (pixels[i]) (box.Holds(i % Canvas::kWidth, i / Canvas::kWidth) ? in : out) += 1;
  if (out) return std::to_string(out) + " pixels of text outside the box";
  const int ink = InkOf(text);
  if (in != ink) return std::to_string(in) + " of the text's " + std::to_string(ink) + " ink pixels shown";
  return "";
}
