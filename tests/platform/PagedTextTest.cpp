// A box's text in pages as the font wraps it: no line of any page wider
// than the box, whatever words it holds, and nothing of it lost.
#include "platform/PagedText.h"

#include <gtest/gtest.h>

#include <ostream>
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

// One line a word at a box this wide: the marks tests' pages are counted
// in lines.
constexpr i32 kWideWrap = 170;

struct ShownPage {
  std::string text;
  u32 shownMarks;
  u32 stillToShow;
};

// Every page from the one shown to the last, with the marks it shows and
// those of the pages after it.
std::vector<ShownPage> ReadToTheEnd(PagedText& paged) {
  std::vector<ShownPage> read;
  do read.push_back({paged.Shown(), paged.ShownMarks(), paged.MarksStillToShow()});
  while (paged.TurnPage() && read.size() < 50);
  return read;
}

bool operator==(const ShownPage& a, const ShownPage& b) {
  return a.text == b.text && a.shownMarks == b.shownMarks && a.stillToShow == b.stillToShow;
}

void PrintTo(const ShownPage& page, std::ostream* out) {
  *out << "{\"" << page.text << "\", shown " << page.shownMarks << ", to show " << page.stillToShow << "}";
}

// A piece's marks show with the page its text begins on, first when that
// page is shown, and count as still to show until then.
TEST(PagedText, APiecesMarksShowWithThePageItBeginsOn) {
  TextTestServices t;
  Fonts& fonts = *t.fonts;
  fonts.Select(Fonts::kMedium, t.game.colours[0].Value(), t.game.colours[1].Value());
  const struct {
    const char* what;
    PagedText::MarkedPieces pieces;
    i32 mostLines;
    std::vector<ShownPage> pages;
  } cases[] = {
      {"a page a piece",
       {{"One", 1}, {"\rTwo", 2}, {"\rThree", 4}},
       1,
       {{"One", 1, 6}, {"Two", 2, 4}, {"Three", 4, 0}}},
      {"pieces on one page show their marks together",
       {{"One", 1}, {"\rTwo", 2}, {"\rThree", 4}},
       2,
       {{"One\rTwo", 3, 4}, {"Three", 4, 0}}},
      {"a piece that begins mid-page after a cut piece",
       {{"One\rTwo\rThree", 1}, {"\rFour", 2}, {"\rFive", 4}},
       2,
       {{"One\rTwo", 1, 6}, {"Three\rFour", 2, 4}, {"Five", 4, 0}}},
      {"a piece without marks leaves its page unmarked",
       {{"One", 0}, {"\rTwo", 2}},
       1,
       {{"One", 0, 2}, {"Two", 2, 0}}},
      {"a piece of nothing but line ends carries its marks nowhere",
       {{"One", 1}, {"\r\r", 8}, {"\rTwo", 2}},
       1,
       {{"One", 1, 2}, {"Two", 2, 0}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PagedText paged;
    paged.Paginate(c.pieces, &fonts, kWideWrap, c.mostLines);
    EXPECT_EQ(ReadToTheEnd(paged), c.pages);
  }
}

// Pages that follow a box's last page bring their marks to what is still
// to show; a cleared box, as a load leaves it, holds nothing still to
// show, and a box opened on it afterwards shows only its own.
TEST(PagedText, FollowedPagesAddToWhatIsStillToShowAndAResetForgetsIt) {
  TextTestServices t;
  Fonts& fonts = *t.fonts;
  fonts.Select(Fonts::kMedium, t.game.colours[0].Value(), t.game.colours[1].Value());
  PagedText paged;
  paged.Paginate(PagedText::MarkedPieces{{"One", 1}, {"\rTwo", 2}}, &fonts, kWideWrap, 1);
  paged.Follow(PagedText::MarkedPieces{{"Three", 4}}, &fonts, kWideWrap, 1);
  EXPECT_EQ(paged.ShownMarks(), 1u);
  EXPECT_EQ(paged.MarksStillToShow(), 6u) << "the followed page's mark waits with the second page's";
  ASSERT_TRUE(paged.TurnPage());
  EXPECT_EQ(ReadToTheEnd(paged), (std::vector<ShownPage>{{"Two", 2, 4}, {"Three", 4, 0}}));

  paged.Paginate(PagedText::MarkedPieces{{"One", 1}, {"\rTwo", 2}}, &fonts, kWideWrap, 1);
  paged.Clear();
  EXPECT_EQ(paged.ShownMarks(), 0u);
  EXPECT_EQ(paged.MarksStillToShow(), 0u);
  paged.Follow(PagedText::MarkedPieces{{"Four", 8}}, &fonts, kWideWrap, 1);
  EXPECT_EQ(ReadToTheEnd(paged), (std::vector<ShownPage>{{"Four", 8, 0}}));

  paged.Paginate(PagedText::MarkedPieces{{"One", 1}, {"\rTwo", 2}}, &fonts, kWideWrap, 1);
  paged.Paginate(StringList(), &fonts, kWideWrap, 1);
  EXPECT_EQ(paged.MarksStillToShow(), 0u) << "a new text forgets the old one's marks";
}

}  // namespace
