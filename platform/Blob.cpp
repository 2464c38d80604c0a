/*
 * Holds one heap array at a time, released through Free.
 */
#include "platform/Blob.h"

Blob::~Blob() { Free(); }

u8* Blob::Allocate(u32 n) {
  Free();
  if (n == 0) return nullptr;
  data = new u8[n]();
  size = n;
  return data;
}

u8* Blob::AllocateForOverwrite(u32 n) {
  Free();
  if (n == 0) return nullptr;
  data = new u8[n];
  size = n;
  return data;
}

void Blob::Free() {
  delete[] data;
  // Resetting data makes a second Free harmless.
  data = nullptr;
  size = 0;
}
