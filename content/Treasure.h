#pragma once
#include "platform/Types.h"

// One entry of a treasure table: an item that random treasure can be.
struct TreasureEntry {
  u8 kind;
  u8 variant;
  u8 spell;  // the enchantment it comes with, 0 none
  u8 count;  // the amount it comes with
};

// The random items of one treasure level, filled while the catalogue builds
// its kinds. The table has room for 100 entries; more are ignored.
class TreasureTable {
 public:
  static constexpr u32 kCapacity = 100;

  TreasureTable() : entries{}, count(0) {}
  void Clear() { count = 0; }
  // 0 (and nothing stored) when the table is full.
  int Add(u8 kind, u8 variant, u8 spell, u8 amount);

  TreasureEntry entries[kCapacity];
  u32 count;
};

// How many draws a treasure rule makes before it gives up: the rules draw
// until their filters accept, and a table or a level the filters leave
// empty must not hold the game in a loop.
constexpr u32 kTreasureDrawLimit = 10000;
