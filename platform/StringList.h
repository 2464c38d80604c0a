#pragma once
#include "platform/String.h"
#include "platform/Types.h"

// A growable array of Strings in insertion order, growing by a fixed step.
// Every slot holds a String of step 10; those beyond count are empty.
class StringList {
 public:
  explicit StringList(i32 growStep = 10);
  ~StringList();
  StringList(const StringList&) = delete;
  StringList& operator=(const StringList&) = delete;

  // Destroys every String and starts again with one step of empty slots.
  void Reset();
  // Stores a copy of text (with its capacity and step) after the others.
  void Add(const String& text);

  i32 Count() const { return count; }
  // The String at i, null outside 0..count-1.
  String* Get(i32 i) const { return (i >= 0 && i < count) ? &items[i] : nullptr; }

  i32 step;
  i32 count;
  i32 capacity;
  String* items;
};
