#pragma once
#include "platform/Types.h"

// One remembered colour pair of anti-aliased text: the two palette indices
// that mix the foreground into the background at 83/256 and 171/256.
struct ShadeEntry {
  u16 key;  // foreground index * 256 + background index
  u8 foregroundIndex;
  u8 backgroundIndex;
  u8 shade83;
  u8 shade171;
};

static_assert(sizeof(ShadeEntry) == 6, "a shade entry is six bytes");

// The mixes of every colour pair the text has used. Searching the palette
// for a mix is slow, so each pair is searched once for the life of the
// program: entries are only added, and looked up linearly from the first.
class ShadeCache {
 public:
  explicit ShadeCache(u32 step);
  ~ShadeCache();
  ShadeCache(const ShadeCache&) = delete;
  ShadeCache& operator=(const ShadeCache&) = delete;

  // keyAndIndices: the key in the low 16 bits, then the foreground and the
  // background index; shades: shade83 in the low byte, shade171 above.
  void Add(u32 keyAndIndices, u16 shades);
  void Grow();
  // The entry of a key, null when the pair was never added.
  const ShadeEntry* Find(u16 key) const;

  u32 step;
  u32 count;
  u32 capacity;
  ShadeEntry* entries;
};
