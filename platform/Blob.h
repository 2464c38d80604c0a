#pragma once
#include "platform/Types.h"

// The bytes of one database record, handed to whoever asked for them. The
// receiver owns the Blob: deleting it frees the bytes.
class Blob {
 public:
  Blob() = default;
  ~Blob();
  Blob(const Blob&) = delete;
  Blob& operator=(const Blob&) = delete;

  // Drops the old bytes and gives the Blob n fresh zeroed bytes; null and
  // size 0 for n = 0.
  u8* Allocate(u32 n);
  // As Allocate, but the bytes are left as they come: for a caller that
  // writes all n of them at once (a record read from its file), where
  // zeroing first would only double the work.
  u8* AllocateForOverwrite(u32 n);
  // Frees the bytes; size becomes 0.
  void Free();

  u8* data = nullptr;
  u32 size = 0;
};
