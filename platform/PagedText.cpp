#include "platform/PagedText.h"

#include "platform/Fonts.h"
#include "platform/String.h"
#include "platform/TextPages.h"

namespace {

i32 WrappedLines(Fonts* fonts, const char* text, i32 wrapWidth) {
  i32 width = 0, lines = 0;
  if (fonts) fonts->MeasureWrapped(text, wrapWidth, &width, &lines);
  return lines;
}

}  // namespace

void PagedText::ShowWhole(const char* text) {
  pages.Reset();
  pages.Add(String(text ? text : ""));
  shown = 0;
}

void PagedText::Paginate(const StringList& pieces, Fonts* fonts, i32 wrapWidth, i32 mostLines) {
  pages.Reset();
  AddPages(pieces, fonts, wrapWidth, mostLines, pages);
  shown = 0;
}

i32 PagedText::Follow(const StringList& pieces, Fonts* fonts, i32 wrapWidth, i32 mostLines) {
  const i32 first = pages.Count();
  AddPages(pieces, fonts, wrapWidth, mostLines, pages);
  return first;
}

void PagedText::AddPages(const StringList& pieces, Fonts* fonts, i32 wrapWidth, i32 mostLines, StringList& into) {
  StringList cut;
  String piece;
  for (i32 i = 0; i < pieces.Count(); ++i) {
    if (fonts) fonts->CutWideWords(pieces.Get(i)->CStr(), wrapWidth, piece);
    else piece.Assign(*pieces.Get(i));
    cut.Add(piece);
  }
  // A piece cut alone keeps its cuts on a page: each part of a cut word
  // starts its own line there too, since it follows a line end or is
  // pushed to a line's start by the space before it.
  StringList added;
  TextPages::Split(
      cut, mostLines, [fonts, wrapWidth](const char* text) { return WrappedLines(fonts, text, wrapWidth); }, added);
  for (i32 i = 0; i < added.Count(); ++i) into.Add(*added.Get(i));
}

i32 PagedText::LinesOnAPage(Fonts* fonts, const char* text, i32 wrapWidth) {
  if (!fonts) return 0;
  String cut;
  fonts->CutWideWords(text, wrapWidth, cut);
  return WrappedLines(fonts, cut.CStr(), wrapWidth);
}

const char* PagedText::Shown() const {
  const String* page = pages.Get(shown);
  return page ? page->CStr() : "";
}

u32 PagedText::HasPagesLeft() const { return shown + 1 < pages.Count() ? 1 : 0; }

u32 PagedText::TurnPage() {
  if (!HasPagesLeft()) return 0;
  ++shown;
  return 1;
}

void PagedText::Clear() {
  pages.Reset();
  shown = 0;
}
