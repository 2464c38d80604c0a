#pragma once
#include <vector>

#include "platform/String.h"
#include "platform/StringList.h"
#include "platform/Types.h"

class Fonts;

// The text of a message box in the pages it shows, and the page shown now:
// the box's action key turns to the next page and closes the box after the
// last. The pieces are gathered onto pages by `TextPages`, measured as the
// box's font wraps them, with every word wider than a line cut onto the
// next one (the font's wrapping would give such a word the rest of the
// text as one line, past the box's edge, and count every later sentence as
// fitting). It draws nothing: the box lays out and draws the page shown.
//
// A piece may carry marks, bits whose meaning is the box owner's (what is
// to happen when the piece is first seen): a page carries the marks of
// every piece that begins on it, so a mark goes wherever pagination puts
// its piece's text.
class PagedText {
 public:
  // A piece of the text with the marks it carries.
  struct MarkedPiece {
    String text;
    u32 marks = 0;
  };
  using MarkedPieces = std::vector<MarkedPiece>;

  // The text as one page, as it is: a box that is never paged.
  void ShowWhole(const char* text);
  // The pieces on pages of at most mostLines lines wrapped to wrapWidth in
  // the font fonts has selected (without fonts, one page); the first page
  // is shown.
  void Paginate(const MarkedPieces& pieces, Fonts* fonts, i32 wrapWidth, i32 mostLines);
  // Pieces that carry no marks.
  void Paginate(const StringList& pieces, Fonts* fonts, i32 wrapWidth, i32 mostLines);
  // The pieces on pages of their own after the last page, laid out as
  // Paginate lays them: a later box's text, shown once the pages before it
  // are read, so that it never takes the place of a page the player has not seen.
  void Follow(const MarkedPieces& pieces, Fonts* fonts, i32 wrapWidth, i32 mostLines);
  // Plain pieces, each carrying no marks.
  static MarkedPieces Unmarked(const StringList& pieces);
  // The lines the text takes on a page: wrapped to wrapWidth, with its
  // wide words cut.
  static i32 LinesOnAPage(Fonts* fonts, const char* text, i32 wrapWidth);

  // The page shown, "" with none.
  const char* Shown() const;
  // The index of the page shown.
  i32 ShownPage() const { return shown; }
  // The marks of the page shown (0 with none).
  u32 ShownMarks() const;
  // The marks of the pages after the one shown, which the player has yet
  // to see.
  u32 MarksStillToShow() const;
  // 1 while a page after the one shown waits to be seen.
  u32 HasPagesLeft() const;
  // Shows the next page: 1, or 0 (and nothing changes) on the last one.
  u32 TurnPage();
  void Clear();

 private:
  struct Page {
    String text;
    u32 marks = 0;
  };

  // The pieces' pages with their marks, appended to the pages.
  void AddPages(const MarkedPieces& pieces, Fonts* fonts, i32 wrapWidth, i32 mostLines);

  std::vector<Page> pages;
  i32 shown = 0;
};
