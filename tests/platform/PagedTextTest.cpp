// A box's text in pages as the font wraps it: no line of any page wider
// than the box, whatever words it holds, and nothing of it lost.
#include "platform/PagedText.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Fonts.h"
#include "platform/String.h"
#include "support/TextTestServices.h"

namespace {

constexpr i32 kWrap = 60;

// Every line of the text as the font lays it out in a box kWrap wide:
// ends at a line end, or wraps at a space, never past the width.
bool EveryLineFits(Fonts& fonts, const std::string& text) {
  const i32 len = (i32)text.size();
  for (i32 pos = 0; pos < len;) {
    i32 width = 0;
    u32 atLF = 0;
    i32 end = fonts.FindBreak(text.c_str(), pos, kWrap, &width, 1, &atLF);
    i32 unwrapped = 0;
    if (end == len) fonts.FindBreak(text.c_str(), pos, kWrap, &unwrapped, 0, &atLF);
    if (unwrapped >= kWrap) return false;
    if (end < len && (text[end] == '\r' || text[end] == '\n')) ++end;
    while (end < len && text[end] == ' ') ++end;
    pos = end;
  }
  return true;
}

std::string WithoutBreaks(std::string text) {
  std::erase(text, '\r');
  std::erase(text, ' ');
  return text;
}

TEST(PagedText, NoLineOfAPageIsWiderThanTheBoxAndTheTextIsWhole) {
  TextTestServices t;
  Fonts& fonts = *t.fonts;
  fonts.Select(Fonts::kMedium, t.game.colours[0].Value(), t.game.colours[1].Value());
  // Words of every width up to far wider than the box, joined by spaces or
  // by the pieces' own line ends.
  StringList pieces;
  std::string whole;
  for (int n = 0; n < 40; ++n) {
    std::string piece = n % 3 == 1 ? "\r" : n % 5 == 2 ? "\r\r" : "";
    for (int word = 0; word < n % 4 + 1; ++word) {
      if (word) piece += ' ';
      piece.append((size_t)((n * 7 + word * 3) % 23 + 1), (char)('a' + n % 26));
    }
    pieces.Add(String(piece.c_str()));
    whole += piece;
  }
  PagedText paged;
  paged.Paginate(pieces, &fonts, kWrap, 3);
  std::string shown;
  int pages = 0;
  do {
    const std::string page = paged.Shown();
    SCOPED_TRACE(page);
    EXPECT_TRUE(EveryLineFits(fonts, page));
    EXPECT_LE(PagedText::LinesOnAPage(&fonts, page.c_str(), kWrap), 3);
    shown += page;
    ++pages;
  } while (paged.TurnPage() && pages < 500);
  EXPECT_FALSE(paged.HasPagesLeft());
  EXPECT_GT(pages, 1);
  EXPECT_EQ(WithoutBreaks(shown), WithoutBreaks(whole));
}

}  // namespace
