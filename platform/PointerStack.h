#pragma once
#include "platform/Types.h"

// A growable array of pointers to T, in insertion order. It grows by a fixed
// step and deletes its elements only while `owns` is set. The fields are
// public because the users add the removal and popping they need on top.
template <class T>
class PointerStack {
 public:
  explicit PointerStack(i32 growStep = 10)
      : step(growStep < 1 ? 1 : growStep), count(0), capacity(step), items(NewSlots(step)), owns(1) {}
  ~PointerStack() {
    if (owns) DeleteAll();
    delete[] items;
  }
  PointerStack(const PointerStack&) = delete;
  PointerStack& operator=(const PointerStack&) = delete;

  void Push(T* item) {
    if (count == capacity) Grow();
    items[count++] = item;
  }

  // step is a public field: a step below 1 still grows by one slot, so a
  // Push after Grow always has room.
  void Grow() {
    i32 more = step > 0 ? step : 1;
    T** grown = NewSlots(capacity + more);
    for (i32 i = 0; i < count; ++i) grown[i] = items[i];
    delete[] items;
    items = grown;
    capacity += more;
  }

  // Back to an empty array of one step. Owned elements are deleted first:
  // dropping them silently would leak every one.
  void Reset() {
    if (owns) DeleteAll();
    delete[] items;
    items = NewSlots(step);
    count = 0;
    capacity = step;
  }

  // Deletes every non-null element in use. The array is kept, but only one
  // step of it counts as available again (it is at least that large).
  void DeleteAll() {
    // Deleting through a forward declaration would skip T's destructor
    // without a word: the owner's destructor must see the whole class.
    static_assert(sizeof(T) > 0, "PointerStack deletes its elements: T must be a complete type here");
    for (i32 i = 0; i < count; ++i) {
      delete items[i];
      items[i] = nullptr;
    }
    count = 0;
    capacity = step;
  }

  i32 Count() const { return count; }
  int IsEmpty() const { return count == 0; }
  // The element at i, null outside 0..count-1.
  T* Get(i32 i) const { return (i >= 0 && i < count) ? items[i] : nullptr; }
  T* Top() const { return count > 0 ? items[count - 1] : nullptr; }

  // Takes the last element off without deleting it; null when empty.
  T* Pop() {
    if (count == 0) return nullptr;
    T* item = items[--count];
    items[count] = nullptr;
    return item;
  }

  // Puts the item at i, moving the rest up; at or past the end it is pushed.
  void InsertAt(i32 i, T* item) {
    if (i < 0) i = 0;
    if (i >= count) {
      Push(item);
      return;
    }
    if (count == capacity) Grow();
    for (i32 j = count; j > i; --j) items[j] = items[j - 1];
    items[i] = item;
    ++count;
  }

  // Takes the element at i off, keeping the order of the rest; null outside.
  T* RemoveAt(i32 i) {
    if (i < 0 || i >= count) return nullptr;
    T* item = items[i];
    for (i32 j = i; j + 1 < count; ++j) items[j] = items[j + 1];
    items[--count] = nullptr;
    return item;
  }

  // Index of the element, -1 when absent.
  i32 IndexOf(const T* item) const {
    for (i32 i = 0; i < count; ++i)
      if (items[i] == item) return i;
    return -1;
  }

  i32 step;
  i32 count;
  i32 capacity;
  T** items;
  u32 owns;

 private:
  static T** NewSlots(i32 n) {
    T** slots = new T*[n];
    for (i32 i = 0; i < n; ++i) slots[i] = nullptr;
    return slots;
  }
};
