#pragma once

// Deletes what a pointer owns and sets it to none, so a second free (a
// Leave run twice, a destructor after it) finds nothing to do.
template <class T>
void DeleteAndClear(T*& object) {
  delete object;
  object = nullptr;
}
