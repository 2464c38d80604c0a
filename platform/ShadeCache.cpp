/*
 * Keeps the entries in one heap block that Add fills from the front and Grow replaces with a
 * larger one, so a pointer returned by Find holds only until the next growth.
 */
#include "platform/ShadeCache.h"

ShadeCache::ShadeCache(u32 growStep)
    : step(growStep < 1 ? 1 : growStep), count(0), capacity(step), entries(new ShadeEntry[step]) {}

ShadeCache::~ShadeCache() { delete[] entries; }

void ShadeCache::Add(u32 keyAndIndices, u16 shades) {
  if (count == capacity) Grow();
  ShadeEntry& entry = entries[count++];
  // With foreground 3 and background 5 the argument is 0x05030305: key 0x0305, then 3, then 5.
  entry.key = (u16)keyAndIndices;
  entry.foregroundIndex = (u8)(keyAndIndices >> 16);
  entry.backgroundIndex = (u8)(keyAndIndices >> 24);
  entry.shade83 = (u8)shades;
  entry.shade171 = (u8)(shades >> 8);
}

void ShadeCache::Grow() {
  ShadeEntry* grown = new ShadeEntry[capacity + step];
  for (u32 i = 0; i < count; ++i) grown[i] = entries[i];
  delete[] entries;
  entries = grown;
  capacity += step;
}

const ShadeEntry* ShadeCache::Find(u16 key) const {
  for (u32 i = 0; i < count; ++i)
    if (entries[i].key == key) return &entries[i];
  return nullptr;
}
