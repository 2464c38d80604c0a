#pragma once
#include <functional>
#include <vector>

#include "platform/Types.h"

class String;
class StringList;

// A text too tall for its box, given as pages the box holds. The text comes
// as pieces (its sentences, or its lines); a page gathers pieces while the
// box's own measure gives it at most `mostLines` lines. A piece that starts
// with spaces or line ends is joined to the page's text by them, any other
// piece one space apart; a page starts with a piece's text, not with what
// joins it. A piece taller than a page is cut after its last space (in a
// word wider than a page, its last character) that keeps the part within
// the page, and goes on at the next page's start. The rules measure through
// their callers and draw nothing.
class TextPages {
 public:
  using LineCount = std::function<i32(const char* text)>;
  // Where the frame of a box of that many lines ends (its lowest row + 1).
  using FrameBottom = std::function<i32(i32 lines)>;

  static void Split(const StringList& pieces, i32 mostLines, const LineCount& linesOf, StringList& pages);
  // The same, and for each piece the index of the page its text begins on
  // (-1 for a piece of nothing but spaces and line ends, which no page
  // shows): what a caller needs to keep a piece's own mark with its page.
  static void Split(const StringList& pieces, i32 mostLines, const LineCount& linesOf, StringList& pages,
                    std::vector<i32>& firstPageOfPiece);
  // The most lines of a box whose frame ends at bottomLimit or above, for a
  // box that grows with its lines; at least 1, so that a page always takes
  // a line.
  static i32 MostLines(i32 bottomLimit, const FrameBottom& bottomOf);

 private:
  // The length of the longest start of text that fits a page: at least one
  // character, so that every page takes something.
  static i32 FittingStart(const char* text, i32 length, i32 mostLines, const LineCount& linesOf);
  // Puts the piece on the page being gathered or on new ones; the index of
  // the page its text begins on, -1 when it has none.
  static i32 PutOnPages(const char* piece, i32 mostLines, const LineCount& linesOf, String& page,
                        StringList& pages);
};
