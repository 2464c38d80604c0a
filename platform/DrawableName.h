#pragma once
#include "platform/String.h"

// A name the game did not write (an add-on maker's file name or world id,
// a member's name read from a save) as a box draws it among its own
// words. The layout acts on some characters: a CR starts a new line, an LF
// ends the box's text after its line, and the pages of a paged box break
// at both. In a name they would cut the sentence around it short, so every
// control character (those among them) is drawn as kMark instead, one mark
// for each: the name stays readable and the text after it is shown. Only
// what a box draws goes through it: stderr and the stored name keep every
// character as it is.
class DrawableName {
 public:
  static constexpr char kMark = '?';

  static String Of(const char* name);
  static int IsReplaced(char c);
};
