/*
 * Checks how pieces of text are joined and cut into pages that a box can hold, and how many lines
 * such a box may have. The paging tests pass in their own measure, ten characters a line, so the
 * expected pages can be counted by hand without a font. Case tables pin the exact pages and each
 * piece's first page, and a long generated text then checks the line limit and that no letters are
 * lost. The line count is tested apart, with functions that give a box's bottom row for a number
 * of lines.
 */
#include "platform/TextPages.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "platform/String.h"
#include "platform/StringList.h"

namespace {

// A box of ten characters a line, as a measure only the rule sees.
i32 TenALine(const char* text) { return (i32)((std::strlen(text) + 9) / 10); }

std::vector<std::string> Pages(const std::vector<std::string>& pieces, i32 mostLines) {
  StringList in, out;
  for (const std::string& piece : pieces) in.Add(String(piece.c_str()));
  TextPages::Split(in, mostLines, TenALine, out);
  std::vector<std::string> pages;
  for (i32 i = 0; i < out.Count(); ++i) pages.push_back(out.Get(i)->CStr());
  return pages;
}

TEST(TextPages, PiecesGatherOntoPagesTheBoxHolds) {
  // The joining space counts towards the measure, and so does each line end. At one line, "aaaa
  // bbbb cccc" has 14 characters and is cut after "bbbb"; the rest, a space and "dd" make 7, so
  // they share the second page.
  const struct {
    const char* what;
    std::vector<std::string> pieces;
    i32 mostLines;
    std::vector<std::string> pages;
  } cases[] = {
      {"nothing", {}, 2, {}},
      {"two pieces on one page, a space apart", {"aaaa", "bbbb"}, 1, {"aaaa bbbb"}},
      {"the next piece on a page of its own", {"aaaa bbbb", "cc"}, 1, {"aaaa bbbb", "cc"}},
      {"a page of two lines", {"aaaa bbbb", "cc", "dddd"}, 2, {"aaaa bbbb cc dddd"}},
      {"a piece taller than a page, cut after a space", {"aaaa bbbb cccc dddd"}, 1, {"aaaa bbbb", "cccc dddd"}},
      {"the cut's rest shares its page with the next piece", {"aaaa bbbb cccc", "dd"}, 1, {"aaaa bbbb", "cccc dd"}},
      {"a word wider than a page, cut in it", {"abcdefghijklmnopqrstuvwxy"}, 1, {"abcdefghij", "klmnopqrst", "uvwxy"}},
      {"the spaces at a cut start no page", {"aaaa     bbbbbbbb", "  cc"}, 1, {"aaaa", "bbbbbbbb", "cc"}},
      {"no page of fewer than one line", {"aaaa", "bbbb"}, 0, {"aaaa bbbb"}},
      {"a piece's own line ends join it", {"aaaa", "\rbb", "\r\rcc"}, 2, {"aaaa\rbb\r\rcc"}},
      {"a piece's own line ends start no page", {"aaaaaaaa", "\r\rbb"}, 1, {"aaaaaaaa", "bb"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Pages(c.pieces, c.mostLines), c.pages);
  }
}

// The page each piece's text begins on, which a piece's marks follow.
TEST(TextPages, EachPieceKnowsThePageItsTextBeginsOn) {
  // An index counts pages from 0, and -1 marks a piece with no text to show. A piece that does not
  // fit whole starts a new page even if its first word would fit: "bbbb cccc dddd eeee" leaves
  // "aa" alone on page 0, fills pages 1 and 2, and "ff" goes to page 3.
  const struct {
    const char* what;
    std::vector<std::string> pieces;
    i32 mostLines;
    std::vector<i32> firstPages;
  } cases[] = {
      {"pieces sharing a page share its index", {"aa", "bb", "cc"}, 1, {0, 0, 0}},
      {"a piece that does not fit begins the next page", {"aaaa bbbb", "cc", "dd"}, 1, {0, 1, 1}},
      {"a piece cut over pages begins on its first", {"aa", "bbbb cccc dddd eeee", "ff"}, 1, {0, 1, 3}},
      {"a piece begins mid-page after a cut's rest", {"aaaa bbbb cccc", "dd", "ee"}, 1, {0, 1, 1}},
      {"a piece of only spaces and line ends is on no page", {"aaaa", "  \r\r ", "\rbb"}, 2, {0, -1, 0}},
      {"line ends that start no page leave the piece on the next", {"aaaaaaaa", "\r\rbb"}, 1, {0, 1}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StringList in, out;
    for (const std::string& piece : c.pieces) in.Add(String(piece.c_str()));
    std::vector<i32> firstPages;
    TextPages::Split(in, c.mostLines, TenALine, out, firstPages);
    EXPECT_EQ(firstPages, c.firstPages);
  }
}

// The most lines of a box whose frame grows 10 rows a line from 25, or
// starts at the top once 8 lines would lift it above the screen.
TEST(TextPages, MostLinesEndAtTheLimit) {
  const auto growing = [](i32 lines) { return 25 + 10 * lines; };
  const auto liftedThenGrowing = [](i32 lines) { return lines < 8 ? 100 : 10 * lines + 21; };
  const auto neverGrowing = [](i32) { return 0; };
  // The limit itself is allowed: five lines end at 25 + 50 = 75, while a limit of 74 leaves four,
  // ending at 65.
  EXPECT_EQ(TextPages::MostLines(75, growing), 5) << "one more line ends below the limit";
  EXPECT_EQ(TextPages::MostLines(74, growing), 4);
  EXPECT_EQ(TextPages::MostLines(20, growing), 1) << "at least one line, taller or not";
  // 19 lines end at 211 and 20 would end at 221. The flat stretch below 8 lines must not stop the
  // search early.
  EXPECT_EQ(TextPages::MostLines(220, liftedThenGrowing), 19);
  EXPECT_EQ(TextPages::MostLines(50, neverGrowing), 50) << "a box that never grows holds a line a row";
}

// However long the text, every page fits and nothing is lost but the
// spaces at the cuts.
TEST(TextPages, EveryPageFitsAndTheTextIsWhole) {
  // Words run from 4 to 16 letters, and the closing run of 95 is longer than a 30-character page,
  // so cuts fall both at spaces and inside words.
  std::string text;
  for (int n = 0; n < 200; ++n) text += "word" + std::string((size_t)(n % 13), 'x') + " ";
  text += std::string(95, 'y');
  const std::vector<std::string> pages = Pages({text, "end"}, 3);
  std::string joined, original = text + "end";
  for (const std::string& page : pages) {
    EXPECT_LE(TenALine(page.c_str()), 3) << page;
    joined += page;
  }
  std::erase(original, ' ');
  std::erase(joined, ' ');
  EXPECT_EQ(joined, original);
}

}  // namespace
