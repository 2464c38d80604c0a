/*
 * Types a target text into typed one character at a time, with Advance spending a tick of delay
 * between calls to TypeNext.
 */
#include "screens/TypedText.h"

#include "platform/Fonts.h"

TypedText::TypedText() : target(10), typed(10), minusOne(10), minusTwo(10) {}

void TypedText::Start(const char* text) {
  target.Assign(text ? text : "");
  typed.Clear();
  minusOne.Clear();
  minusTwo.Clear();
  delay = 1;
}

void TypedText::StartWrapped(Fonts* fonts, const char* text, i32 width) {
  if (!fonts) return Start(text);
  String wrapped(10);
  fonts->WrapToLines(text, width, wrapped);
  Start(wrapped.CStr());
}

i32 TypedText::TypeNext() {
  if (IsComplete()) return 0;
  // The oldest stage moves first: typing c after ab leaves ab in minusOne and a in minusTwo.
  minusTwo.Assign(minusOne);
  minusOne.Assign(typed);
  typed.AppendChar(target.CharAt(typed.Length()));
  return 1;
}

TypedText::Step TypedText::Advance(u32 held) {
  if (delay > 0) {
    --delay;
    return kWaiting;
  }
  if (held || !TypeNext()) return kComplete;
  delay = 1;
  return kTypedOne;
}
