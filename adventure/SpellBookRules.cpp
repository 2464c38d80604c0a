// The spell book's rules: the schools a class turns through, the rows of
// a school or of the magic items, and the words of an empty page.
#include "adventure/SpellBookRules.h"

#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "content/SpellTable.h"
#include "core/Character.h"
#include "platform/TextHelpers.h"

namespace {

// The kind slots past the equipment that the magic items' rows mark.
constexpr u8 kSlotScroll = 20;
constexpr u8 kSlotSpellbook = 21;
constexpr u8 kKindGem = 74;

const char* const kSchoolNames[] = {"", "Cure", "Party", "Curse", "Attack"};

// The spell an item casts: its enchantment names a spell of the table.
// Bonus enchantments, no enchantment and codes past the table cast nothing.
Spell* SpellOfItem(const Item& item, SpellTable& spells) {
  if (item.enchantment == 0 || item.enchantment >= kFirstBonusCode) return nullptr;
  return spells.GetSpell(item.enchantment);
}

void FormatItemRow(String& text, u32 kindId, u32 slot, const Spell& spell, u32 shownAmount) {
  text.Format("%c%s (%u)", SpellBookRules::IconFor(kindId, slot), spell.shortName ? spell.shortName : "",
              shownAmount);
}

}  // namespace

i32 SpellBookList::RowOfEntry(i32 entry) const {
  for (i32 row = 0; row < count; ++row)
    if (entries[row] == entry) return row;
  return -1;
}

u32 SpellBookRules::UsesSchool(const Character& member, u32 school) {
  if (school == kMagicItems) return 1;
  if (school < kFirstSpellSchool || school > kLastSpellSchool) return 0;
  return member.GetClassValue(school) != 0 ? 1 : 0;
}

u32 SpellBookRules::NextSchool(const Character& member) {
  // The schools go round 1..5 with 0 between 5 and 1, which is never
  // taken; a current school outside them starts the round at 1.
  const u32 current = member.firstSchool;
  u32 school = current <= kMagicItems ? current : kMagicItems;
  for (u32 step = 0; step < kMagicItems + 1; ++step) {
    school = (school + 1) % (kMagicItems + 1);
    if (school == current) return current;
    if (UsesSchool(member, school)) return school;
  }
  return current;
}

char SpellBookRules::IconFor(u32 kindId, u32 slot) {
  switch (slot) {
    case kSlotShield: return (char)176;
    case kSlotWeapon: return (char)182;
    case kSlotAmulet: return (char)179;
    case kSlotNecklace: return (char)180;
    case kSlotRing: return (char)178;
    case kSlotScroll: return (char)181;
    default: return kindId == kKindGem ? (char)177 : ' ';
  }
}

void SpellBookRules::BuildList(Character& member, SpellTable& spells, ItemCatalogue& items, SpellBookList& out) {
  out.count = 0;
  out.magicItems = member.firstSchool == kMagicItems ? 1 : 0;
  if (out.magicItems)
    AddItemRows(member, spells, items, out);
  else
    AddSpellRows(member, spells, out);
}

void SpellBookRules::AddSpellRows(const Character& member, SpellTable& spells, SpellBookList& out) {
  for (u32 id = 1; id < SpellTable::kSpellCount && out.count < SpellBookList::kMaxRows; ++id) {
    const Spell* spell = spells.GetSpell(id);
    if (!spell || spell->school != member.firstSchool || !member.KnowsSpell(id)) continue;
    const i32 row = out.count++;
    out.texts[row] = spell->name ? spell->name : "";
    out.entries[row] = (i32)id;
    out.scrollSpells[row] = 0;
    out.scrollCounts[row] = 0;
  }
}

void SpellBookRules::AddItemRows(Character& member, SpellTable& spells, ItemCatalogue& items, SpellBookList& out) {
  const ItemList* inventory = member.inventory;
  const i32 itemCount = inventory ? inventory->Count() : 0;
  for (i32 index = 0; index < itemCount; ++index) {
    Item* item = inventory->At(index);
    const Spell* spell = item ? SpellOfItem(*item, spells) : nullptr;
    const ItemKind* kind = spell ? items.GetKind(item->kind) : nullptr;
    if (!kind || item->amount == 0) continue;
    if (kind->slot == kSlotSpellbook) {
      item->amount = 0;
      continue;
    }
    // A scroll of a spell already listed joins its group; the group casts
    // the last such scroll of the inventory.
    i32 group = -1;
    for (i32 row = 0; kind->slot == kSlotScroll && row < out.count && group < 0; ++row)
      if (out.scrollSpells[row] == spell->id) group = row;
    if (group >= 0) {
      out.entries[group] = index;
      ++out.scrollCounts[group];
      FormatItemRow(out.itemTexts[group], item->kind, kind->slot, *spell, out.scrollCounts[group]);
      out.texts[group] = out.itemTexts[group].CStr();  // the text may have moved
      continue;
    }
    if (out.count >= SpellBookList::kMaxRows) continue;
    const i32 row = out.count++;
    out.entries[row] = index;
    out.scrollSpells[row] = kind->slot == kSlotScroll ? spell->id : 0;
    out.scrollCounts[row] = 1;
    FormatItemRow(out.itemTexts[row], item->kind, kind->slot, *spell, kind->slot == kSlotScroll ? 1 : item->amount);
    out.texts[row] = out.itemTexts[row].CStr();
  }
}

void SpellBookRules::EmptyPageText(const char* name, u32 school, String& out) {
  const char* who = name ? name : "";
  if (school == kMagicItems) {
    out.Format("%s doesn't have magic items.", who);
    return;
  }
  const char* schoolName = school <= kLastSpellSchool ? kSchoolNames[school] : "";
  out.Format("%s doesn't know %s spells yet.", who, schoolName);
}
