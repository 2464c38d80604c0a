#pragma once
#include "platform/Types.h"

// A growable array of 32-bit values in insertion order, growing by a fixed
// step. Slots beyond count hold no meaningful value.
class U32List {
 public:
  explicit U32List(i32 growStep = 10);
  ~U32List();
  U32List(const U32List&) = delete;
  U32List& operator=(const U32List&) = delete;

  void Push(u32 value);
  // Back to an empty array of one step.
  void Reset();

  i32 Count() const { return count; }
  // The value at i, 0 outside 0..count-1.
  u32 Get(i32 i) const { return (i >= 0 && i < count) ? items[i] : 0; }

  i32 step;
  i32 count;
  i32 capacity;
  u32* items;
};
