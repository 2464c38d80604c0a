#include "platform/StringList.h"

StringList::StringList(i32 growStep)
    : step(growStep < 1 ? 1 : growStep), count(0), capacity(step), items(new String[step]) {}

StringList::~StringList() { delete[] items; }

void StringList::Reset() {
  delete[] items;
  items = new String[step];
  count = 0;
  capacity = step;
}

void StringList::Add(const String& text) {
  if (count == capacity) {
    String* grown = new String[capacity + step];
    for (i32 i = 0; i < count; ++i) grown[i] = items[i];
    // Stored before the old array goes: text may be one of its Strings.
    grown[count++] = text;
    delete[] items;
    items = grown;
    capacity += step;
    return;
  }
  items[count++] = text;
}
