#include "platform/TextPages.h"

#include <vector>

#include "platform/String.h"
#include "platform/StringList.h"
#include "platform/TextHelpers.h"

namespace {

int IsBreakSpace(char c) { return c == ' ' || c == '\r' || c == '\n'; }

// A page starts with the text, not with the spaces it was cut at.
const char* SkipSpaces(const char* text) {
  while (*text && IsBreakSpace(*text)) ++text;
  return text;
}

String StartOf(const char* text, i32 length) {
  String start;
  start.AppendN(text, length);
  return start;
}

}  // namespace

void TextPages::Split(const StringList& pieces, i32 mostLines, const LineCount& linesOf, StringList& pages) {
  std::vector<i32> firstPageOfPiece;
  Split(pieces, mostLines, linesOf, pages, firstPageOfPiece);
}

void TextPages::Split(const StringList& pieces, i32 mostLines, const LineCount& linesOf, StringList& pages,
                      std::vector<i32>& firstPageOfPiece) {
  pages.Reset();
  firstPageOfPiece.clear();
  if (mostLines < 1) mostLines = 1;
  String page;
  for (i32 i = 0; i < pieces.Count(); ++i)
    firstPageOfPiece.push_back(PutOnPages(pieces.Get(i)->CStr(), mostLines, linesOf, page, pages));
  if (!page.IsEmpty()) pages.Add(page);
}

i32 TextPages::MostLines(i32 bottomLimit, const FrameBottom& bottomOf) {
  // A box that never grows (a line height of 0) is held to as many lines
  // as the limit has rows.
  i32 lines = 1;
  while (lines < bottomLimit && bottomOf(lines + 1) <= bottomLimit) ++lines;
  return lines;
}

i32 TextPages::PutOnPages(const char* piece, i32 mostLines, const LineCount& linesOf, String& page,
                          StringList& pages) {
  const char* text = SkipSpaces(piece);
  if (!*text) return -1;
  // The page being gathered gets the index after the pages already added.
  if (!page.IsEmpty()) {
    String joined(page);
    if (text == piece) joined.Append(" ");
    else joined.AppendN(piece, (i32)(text - piece));
    joined.Append(text);
    if (linesOf(joined.CStr()) <= mostLines) {
      page.Assign(joined);
      return pages.Count();
    }
    pages.Add(page);
    page.Clear();
  }
  const i32 firstPage = pages.Count();
  while (*text) {
    if (linesOf(text) <= mostLines) {
      page.Assign(text);
      return firstPage;
    }
    const i32 fits = FittingStart(text, StrLen(text), mostLines, linesOf);
    pages.Add(StartOf(text, fits));
    text = SkipSpaces(text + fits);
  }
  return firstPage;
}

i32 TextPages::FittingStart(const char* text, i32 length, i32 mostLines, const LineCount& linesOf) {
  // A longer start never takes fewer lines, so the longest start that fits
  // is found by halving: first among the cuts at spaces, then, when not
  // even the first word fits, among all characters.
  std::vector<i32> cuts;
  for (i32 i = 1; i < length; ++i)
    if (IsBreakSpace(text[i]) && !IsBreakSpace(text[i - 1])) cuts.push_back(i);
  auto fits = [&](i32 n) { return linesOf(StartOf(text, n).CStr()) <= mostLines; };
  i32 best = 0;
  for (size_t low = 0, high = cuts.size(); low < high;) {
    const size_t middle = low + (high - low) / 2;
    if (fits(cuts[middle])) {
      best = cuts[middle];
      low = middle + 1;
    } else {
      high = middle;
    }
  }
  if (best > 0) return best;
  best = 1;
  for (i32 low = 2, high = length; low <= high;) {
    const i32 middle = low + (high - low) / 2;
    if (fits(middle)) {
      best = middle;
      low = middle + 1;
    } else {
      high = middle - 1;
    }
  }
  return best;
}
