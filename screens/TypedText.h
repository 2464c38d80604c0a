#pragma once
#include "platform/String.h"
#include "platform/Types.h"

class Fonts;

// A text typed out one character at a time, with the two shorter stages
// kept so the newest characters can be drawn darker and fade in over the
// next two steps.
class TypedText {
 public:
  TypedText();

  // Starts again from nothing towards the given text (copied).
  void Start(const char* text);
  // The same towards the text wrapped once to width in the fonts' current
  // font, so no line break moves while the text grows; without fonts, the
  // text is typed unwrapped.
  void StartWrapped(Fonts* fonts, const char* text, i32 width);
  // Adds the next character: 1 when one was added, 0 when all is typed.
  i32 TypeNext();
  int IsComplete() const { return typed.Length() >= target.Length(); }

  String target;
  String typed;
  String minusOne;  // typed without its last character
  String minusTwo;  // typed without its last two characters
};
