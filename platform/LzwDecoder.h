#pragma once
#include "platform/Types.h"

class PlatformServices;

// Turns the scrambled LZW stream of an image record into palette indices.
// The tables live in the object, so decoding allocates nothing; one
// decoder serves every load, one after another.
class LzwDecoder {
 public:
  static constexpr int kTableSize = 4096;
  static constexpr int kPadSize = 1000;

  LzwDecoder();

  // Points the key at the game's 1000-byte scramble table; a missing or
  // short table leaves no key, and every Decode then writes nothing.
  void Init(PlatformServices* game);
  // The same for a bare table (the builder's checks and the tests).
  void SetKey(const u8* pad) { key = pad; }

  // Unscrambles (seed = the record id) and decodes streamSize bytes of
  // stream into at most pixelCount pixels. Stops at the end code, a zero
  // length sub-block, the end of the input, a full output or a code that
  // no encoder writes (a string code straight after a clear, a code above
  // the next free one). Returns the number of pixels written; pixels
  // beyond it are left as they were.
  u32 Decode(u16 seed, const u8* stream, u32 streamSize, u8* pixels, u32 pixelCount);

  // Every string code's string lies in the pixels written already: the
  // previous string and the first character after it. A code is where
  // that copy starts and how long it is, and is drawn by copying it.
  u32 stringStart[kTableSize];
  u16 stringLength[kTableSize];
  const u8* key;  // the scramble table, owned by the game
};
