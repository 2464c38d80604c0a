#pragma once
#include "platform/String.h"
#include "platform/Types.h"

class Fonts;

// A text typed out one character every second tick, with the two shorter
// stages kept so the newest characters can be drawn darker and fade in
// over the next two steps. The intro, the ending and the game-over screen
// type their texts through it.
class TypedText {
 public:
  TypedText();

  // Starts again from nothing towards the given text (copied); the first
  // character comes at the second tick.
  void Start(const char* text);
  // The same towards the text wrapped once to width in the fonts' current
  // font, so no line break moves while the text grows; without fonts, the
  // text is typed unwrapped.
  void StartWrapped(Fonts* fonts, const char* text, i32 width);
  // Adds the next character: 1 when one was added, 0 when all is typed.
  i32 TypeNext();
  int IsComplete() const { return typed.Length() >= target.Length(); }

  // One tick of typing: kWaiting on the tick between two characters,
  // kTypedOne when a character was added, kComplete once all is typed or
  // while `held` keeps the rest from being typed.
  enum Step : u32 { kWaiting, kTypedOne, kComplete };
  Step Advance(u32 held = 0);

  // The three stages drawn each over the one before, so that the newest
  // character shows in `newest`, the one before it in `second` and all
  // older text in `settled`. draw(const String&, ColourValue) paints one.
  template <class DrawStage>
  void DrawStages(DrawStage draw, ColourValue newest, ColourValue second, ColourValue settled) const {
    draw(typed, newest);
    draw(minusOne, second);
    draw(minusTwo, settled);
  }

  String target;
  String typed;
  String minusOne;  // typed without its last character
  String minusTwo;  // typed without its last two characters
  u32 delay = 0;    // ticks left before the next character
};
