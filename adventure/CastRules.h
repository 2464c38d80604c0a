#pragma once
#include "platform/Types.h"

class Character;
class Item;
class ItemCatalogue;
class Party;
class RandomGenerator;
class Spell;
class SpellTable;

// The decisions of a cast that draw nothing: who may cast, what the
// selected entry of the member's spell book casts and what it costs, and
// whether a demon near the party spoils it. The adventure screen acts on
// their answers; tests feed them members and generators of their own.
class CastRules {
 public:
  // Why the active member may not cast, in the order the checks run.
  enum CasterRefusal : u32 {
    kCastAllowed = 0,
    kCastFinished = 1,  // a round runs and the member has acted in it
    kCastDead = 2,
    kCastParalysed = 3,
    kCastNoMember = 4,  // the slot holds nobody
  };
  static CasterRefusal CheckCaster(const Party& party, i32 slot, u32 roundRunning);

  // The spell book's page of magic items: its selected entry is an index
  // into the member's inventory, not a spell id.
  static constexpr u32 kMagicItemsPage = 5;

  // What one cast uses: the spell, and either the spell points it costs
  // or the item it comes from (a scroll is used up, anything else loses
  // a charge).
  struct CastSource {
    Spell* spell;
    i32 cost;
    Item* scroll;
    Item* chargedItem;
  };
  // The member's selected entry as a cast: 0 (out cleared) when it names
  // no spell, or, on the magic items page, when the inventory no longer
  // holds a usable item there (the index was chosen when the book opened,
  // and a thief may have taken the item since).
  static u32 ChooseCastSource(const Character& member, SpellTable& spells, ItemCatalogue* items, CastSource& out);
  // The spell points a cast of the spell costs the member.
  static i32 SpellCost(const Spell& spell, const Character& member);

  // Near a demon a cast fails unless the draw of 0..99 is at most this.
  static constexpr i32 kDemonicPassMark = 30;
  // One draw of the generator when a demon is near; none otherwise.
  static u32 DemonicCastFails(u32 demonNear, RandomGenerator& random);
};
