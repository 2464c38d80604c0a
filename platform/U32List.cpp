/*
 * Keeps its values in one owned heap block, which Push replaces with a larger copy when full.
 */
#include "platform/U32List.h"

// At least 1, so growing always makes room for the pushed value.
U32List::U32List(i32 growStep)
    : step(growStep < 1 ? 1 : growStep), count(0), capacity(step), items(new u32[step]) {}

U32List::~U32List() { delete[] items; }

void U32List::Push(u32 value) {
  if (count == capacity) {
    u32* grown = new u32[capacity + step];
    for (i32 i = 0; i < count; ++i) grown[i] = items[i];
    delete[] items;
    items = grown;
    capacity += step;
  }
  items[count++] = value;
}

void U32List::Reset() {
  delete[] items;
  items = new u32[step];
  count = 0;
  capacity = step;
}
