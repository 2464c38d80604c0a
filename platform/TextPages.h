#pragma once
#include <functional>

#include "platform/Types.h"

class String;
class StringList;

// A text too tall for its box, given as pages the box holds. The text comes
// as pieces (its sentences); a page gathers pieces, one space apart, while
// the box's own measure gives it at most `mostLines` lines. A piece taller
// than a page is cut after its last space (in a word wider than a page,
// its last character) that keeps the part within the page, and goes on at
// the next page's start. The rule measures through `linesOf` and draws
// nothing.
class TextPages {
 public:
  using LineCount = std::function<i32(const char* text)>;

  static void Split(const StringList& pieces, i32 mostLines, const LineCount& linesOf, StringList& pages);

 private:
  // The length of the longest start of text that fits a page: at least one
  // character, so that every page takes something.
  static i32 FittingStart(const char* text, i32 length, i32 mostLines, const LineCount& linesOf);
  static void PutOnPages(const char* piece, i32 mostLines, const LineCount& linesOf, String& page,
                         StringList& pages);
};
