#pragma once
#include "platform/String.h"
#include "platform/Types.h"

class Character;
class ItemCatalogue;
class SpellTable;

// The rows the spell book shows for one member: the known spells of a
// school, or the member's magic items. Each row has its text, its entry
// (a spell id, or for a magic item the item's inventory index), and for a
// scroll group the group's spell and the number of scrolls it holds.
struct SpellBookList {
  static constexpr int kMaxRows = 100;
  SpellBookList() = default;
  // The texts point into the list's own strings: a copy would point into
  // the original.
  SpellBookList(const SpellBookList&) = delete;
  SpellBookList& operator=(const SpellBookList&) = delete;
  // The row of the entry, -1 when no row holds it.
  i32 RowOfEntry(i32 entry) const;

  i32 count = 0;
  // 1 when the rows are magic items (the only rows that page).
  u32 magicItems = 0;
  const char* texts[kMaxRows] = {};
  i32 entries[kMaxRows] = {};
  u32 scrollSpells[kMaxRows] = {};
  u32 scrollCounts[kMaxRows] = {};
  // The built texts of the magic items' rows; spell rows point at the
  // spells' own names.
  String itemTexts[kMaxRows];
};

// What the spell book decides: which schools a member may turn to, which
// rows a school lists, and what an empty page says. Nothing is drawn.
class SpellBookRules {
 public:
  // The schools as the member's spellPage holds them: 1 healing to 4
  // attack, 5 the magic items.
  static constexpr u32 kFirstSpellSchool = 1;
  static constexpr u32 kLastSpellSchool = 4;
  static constexpr u32 kMagicItems = 5;

  // Whether the member's class casts spells of the school (1..4); the
  // magic items are open to everyone.
  static u32 UsesSchool(const Character& member, u32 school);
  // The school after the member's current one that the class may use, in
  // the order 1, 2, 3, 4, 5, 1 ...; the current school when none other is.
  static u32 NextSchool(const Character& member);
  // The rows of the member's current school. A spellbook among the items
  // has its amount set to 0 (a book is read, never cast).
  static void BuildList(Character& member, SpellTable& spells, ItemCatalogue& items, SpellBookList& out);
  // The icon character a magic item's row starts with, by its kind's
  // equipment slot (a blank for none).
  static char IconFor(u32 kindId, u32 slot);
  // What an empty page says for the member (named name) and school.
  static void EmptyPageText(const char* name, u32 school, String& out);

 private:
  static void AddSpellRows(const Character& member, SpellTable& spells, SpellBookList& out);
  static void AddItemRows(Character& member, SpellTable& spells, ItemCatalogue& items, SpellBookList& out);
};
