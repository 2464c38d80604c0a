/*
 * Cuts over-wide words in each piece, lets TextPages::Split gather the pieces onto pages, and
 * steps through the result. Paginate replaces the pages and goes back to the first, while Follow
 * appends and leaves the shown page alone. The readers take an index past the last page as empty
 * text without marks.
 */
#include "platform/PagedText.h"

#include "platform/Fonts.h"
#include "platform/TextPages.h"

namespace {

i32 WrappedLines(Fonts* fonts, const char* text, i32 wrapWidth) {
  i32 width = 0, lines = 0;
  if (fonts) fonts->MeasureWrapped(text, wrapWidth, &width, &lines);
  return lines;
}

}  // namespace

void PagedText::ShowWhole(const char* text) {
  pages.clear();
  pages.push_back(Page{String(text ? text : ""), 0});
  shown = 0;
}

void PagedText::Paginate(const MarkedPieces& pieces, Fonts* fonts, i32 wrapWidth, i32 mostLines) {
  pages.clear();
  AddPages(pieces, fonts, wrapWidth, mostLines);
  shown = 0;
}

void PagedText::Paginate(const StringList& pieces, Fonts* fonts, i32 wrapWidth, i32 mostLines) {
  Paginate(Unmarked(pieces), fonts, wrapWidth, mostLines);
}

void PagedText::Follow(const MarkedPieces& pieces, Fonts* fonts, i32 wrapWidth, i32 mostLines) {
  // If the last page was showing, HasPagesLeft turns from 0 to 1 once this adds a page.
  AddPages(pieces, fonts, wrapWidth, mostLines);
}

PagedText::MarkedPieces PagedText::Unmarked(const StringList& pieces) {
  MarkedPieces unmarked;
  for (i32 i = 0; i < pieces.Count(); ++i) unmarked.push_back(MarkedPiece{*pieces.Get(i), 0});
  return unmarked;
}

void PagedText::AddPages(const MarkedPieces& pieces, Fonts* fonts, i32 wrapWidth, i32 mostLines) {
  StringList cut;
  String piece;
  for (const MarkedPiece& marked : pieces) {
    if (fonts) fonts->CutWideWords(marked.text.CStr(), wrapWidth, piece);
    else piece.Assign(marked.text);
    // One entry goes in per piece, even an empty one, so that index i means the same piece in cut,
    // firstPageOfPiece and pieces.
    cut.Add(piece);
  }
  // A piece cut alone keeps its cuts on a page: each part of a cut word
  // starts its own line there too, since it follows a line end or is
  // pushed to a line's start by the space before it.
  StringList added;
  std::vector<i32> firstPageOfPiece;
  TextPages::Split(
      cut, mostLines, [fonts, wrapWidth](const char* text) { return WrappedLines(fonts, text, wrapWidth); }, added,
      firstPageOfPiece);
  // Split numbers its pages from 0, so the pages already held are added: with 2 held, new page 1
  // is pages[3]. Marks are ORed, so pieces with marks 1 and 4 starting on one page give it 5. A
  // negative page number leaves the piece's marks out.
  const size_t before = pages.size();
  for (i32 i = 0; i < added.Count(); ++i) pages.push_back(Page{*added.Get(i), 0});
  for (size_t i = 0; i < firstPageOfPiece.size() && i < pieces.size(); ++i)
    if (firstPageOfPiece[i] >= 0) pages[before + (size_t)firstPageOfPiece[i]].marks |= pieces[i].marks;
}

i32 PagedText::LinesOnAPage(Fonts* fonts, const char* text, i32 wrapWidth) {
  if (!fonts) return 0;
  String cut;
  fonts->CutWideWords(text, wrapWidth, cut);
  return WrappedLines(fonts, cut.CStr(), wrapWidth);
}

// The pointer leads into the page's own String, so fetch it again after any call that changes the
// pages, Follow included, since a growing vector moves them.
const char* PagedText::Shown() const { return (size_t)shown < pages.size() ? pages[(size_t)shown].text.CStr() : ""; }

u32 PagedText::ShownMarks() const { return (size_t)shown < pages.size() ? pages[(size_t)shown].marks : 0; }

u32 PagedText::MarksStillToShow() const {
  u32 marks = 0;
  for (size_t i = (size_t)shown + 1; i < pages.size(); ++i) marks |= pages[i].marks;
  return marks;
}

// Adding 1 to shown, rather than taking 1 from the size, keeps the unsigned comparison right when
// there are no pages.
u32 PagedText::HasPagesLeft() const { return (size_t)shown + 1 < pages.size() ? 1 : 0; }

u32 PagedText::TurnPage() {
  if (!HasPagesLeft()) return 0;
  ++shown;
  return 1;
}

void PagedText::Clear() {
  pages.clear();
  shown = 0;
}
