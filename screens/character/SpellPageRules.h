#pragma once
#include "platform/String.h"
#include "platform/Types.h"

class Character;
class Item;
class ItemCatalogue;
class ItemList;
class Spell;
class SpellTable;

// The rows of one page of the spells page: each row's text, its value (a
// spell id, or on the magic items page the inventory index of the item),
// and for a group of scrolls the group's spell and how many it holds.
struct SpellPageRows {
  static constexpr i32 kMaxRows = 100;
  SpellPageRows() = default;
  SpellPageRows(const SpellPageRows&) = delete;
  SpellPageRows& operator=(const SpellPageRows&) = delete;
  // The row whose value is value, -1 for none.
  i32 RowOfValue(i32 value) const;

  i32 count = 0;
  String texts[kMaxRows];
  i32 values[kMaxRows] = {};
  u32 scrollSpells[kMaxRows] = {};
  u32 scrollCounts[kMaxRows] = {};
};

// What the character screen's spells page decides, drawing nothing: the
// pages a class turns through, the rows of a page, the page's words and
// the line under a spell's description.
class SpellPageRules {
 public:
  // Pages 1 to 4 are the spell schools, 5 the magic items.
  static constexpr u32 kFirstSchool = 1;
  static constexpr u32 kLastSchool = 4;
  static constexpr u32 kMagicItemsPage = 5;

  // Whether the member's class may turn to the page; every class has the
  // magic items.
  static u32 IsInCycle(const Character& member, u32 page);
  // The page after page in the cycle 1, 2, 3, 4, 5 of the pages the class
  // uses, wrapping to the first.
  static u32 NextPage(const Character& member, u32 page);
  // The page itself when the class uses it, else the cycle's first page:
  // a page read from a save may name any number.
  static u32 ClampPage(const Character& member, u32 page);

  // The known spells of the school in id order, each with its cost for
  // this member: "Heal  (6 sp)".
  static void BuildSchoolRows(const Character& member, SpellTable& spells, u32 school, SpellPageRows& out);
  // The member's magic items: what still holds a spell (1..24) and a use.
  // Scrolls of one spell make one row that names the last of them; a
  // spellbook is never listed and has its amount set to 0.
  static void BuildItemRows(Character& member, SpellTable& spells, ItemCatalogue& items, SpellPageRows& out);
  // The row that shows the item at index: its own row, or the row of its
  // scroll group. -1 for none.
  static i32 RowOfItem(const SpellPageRows& rows, const ItemList& inventory, i32 index);

  // The page's title, "Cure spells" to "Magic items"; "" outside 1..5.
  static const char* PageTitle(u32 page);
  // What a page without rows says.
  static void EmptyPageText(const char* name, u32 page, String& out);
  // The line under the description of the spell for a caster of that
  // intelligence, in plain digits; empty for a spell without one.
  static void InfoLine(const Spell& spell, i32 intelligence, String& out);

 private:
  static void AddItemRow(const Item& item, u32 slot, const Spell& spell, i32 index, SpellPageRows& out);
};
