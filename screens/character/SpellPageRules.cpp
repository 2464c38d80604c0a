// The spells page's rules: the pages a class turns through, the rows of a
// school or of the magic items, the page's words and the line under a
// spell's description.
#include "screens/character/SpellPageRules.h"

#include "adventure/SpellBookRules.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "content/Spell.h"
#include "content/SpellTable.h"
#include "core/Character.h"
#include "platform/TextHelpers.h"

namespace {

constexpr u8 kSlotScroll = 20;
constexpr u8 kSlotSpellbook = 21;
constexpr u8 kScrollIcon = 181;

// The spells whose short names are too long for the full words.
u32 HasLongShortName(const char* shortName) {
  return StrCmp(shortName, "Hour of Gods") == 0 || StrCmp(shortName, "Harm undead") == 0;
}

// The spell the item casts: only the 24 spells, never a bonus code nor one
// of the codes between them that name no spell.
const Spell* SpellOfItem(const Item& item, SpellTable& spells) {
  if (item.enchantment == 0 || item.enchantment >= SpellTable::kSpellCount) return nullptr;
  return spells.GetSpell(item.enchantment);
}

const char* ShortNameOf(const Spell& spell) { return spell.shortName ? spell.shortName : ""; }

// "turn" or "turns".
const char* TurnsWord(u32 n) { return n == 1 ? "turn" : "turns"; }

}  // namespace

i32 SpellPageRows::RowOfValue(i32 value) const {
  for (i32 row = 0; row < count; ++row)
    if (values[row] == value) return row;
  return -1;
}

// The pages are the spell book's schools: the same round of the class.
u32 SpellPageRules::IsInCycle(const Character& member, u32 page) { return SpellBookRules::UsesSchool(member, page); }

// Starts from the clamped page, so a page the class cannot use counts as its first page and the
// answer is the one after that. For a class with pages 1, 3 and 5, page 3 leads past 4 to 5, and 5
// wraps to 1.
u32 SpellPageRules::NextPage(const Character& member, u32 page) {
  const u32 from = ClampPage(member, page);
  u32 next = from;
  for (u32 step = 0; step < kMagicItemsPage; ++step) {
    // Maps 1 to 4 onto the next number and 5 back onto 1, so five steps try every page, the
    // starting one last.
    next = next % kMagicItemsPage + 1;
    if (IsInCycle(member, next)) return next;
  }
  return from;
}

u32 SpellPageRules::ClampPage(const Character& member, u32 page) {
  if (IsInCycle(member, page)) return page;
  for (u32 school = kFirstSchool; school <= kLastSchool; ++school)
    if (IsInCycle(member, school)) return school;
  return kMagicItemsPage;
}

void SpellPageRules::BuildSchoolRows(const Character& member, SpellTable& spells, u32 school, SpellPageRows& out) {
  out.count = 0;
  for (u32 id = 1; id < SpellTable::kSpellCount && out.count < SpellPageRows::kMaxRows; ++id) {
    const Spell* spell = spells.GetSpell(id);
    if (!spell || spell->school != school || !member.KnowsSpell(id)) continue;
    const i32 row = out.count++;
    const i32 cost = spell->GetPower(member.intelligence, member.characterClass);
    // A cost below 0 is shown as 0; cast to unsigned it would print as a huge number.
    out.texts[row].Format("%s  (%u sp)", spell->name ? spell->name : "", (u32)(cost > 0 ? cost : 0));
    out.values[row] = (i32)id;
    // 0 marks a row that is no scroll group, which RowOfItem relies on when it looks for one.
    out.scrollSpells[row] = 0;
    out.scrollCounts[row] = 1;
  }
}

// Row values are inventory indices, so the rows hold only until the inventory's order changes and
// must then be built again. The member is not const because a spellbook's amount is cleared on the
// way.
void SpellPageRules::BuildItemRows(Character& member, SpellTable& spells, ItemCatalogue& items, SpellPageRows& out) {
  out.count = 0;
  const ItemList* inventory = member.inventory;
  const i32 itemCount = inventory ? inventory->Count() : 0;
  for (i32 index = 0; index < itemCount && out.count < SpellPageRows::kMaxRows; ++index) {
    Item* item = inventory->At(index);
    // Each lookup runs only if the one before it succeeded, so an empty entry, a spent item, one
    // without a spell or one of unknown kind all end as a null kind and are skipped.
    const Spell* spell = item && item->amount > 0 ? SpellOfItem(*item, spells) : nullptr;
    const ItemKind* kind = spell ? items.GetKind(item->kind) : nullptr;
    if (!kind) continue;
    if (kind->slot == kSlotSpellbook) {
      item->amount = 0;  // a book is read, never cast
      continue;
    }
    // Only scrolls look for an existing row. Other items get -1 and a row each, even when two of
    // them cast the same spell.
    const i32 group = kind->slot == kSlotScroll ? [&] {
      for (i32 row = 0; row < out.count; ++row)
        if (out.scrollSpells[row] == spell->id) return row;
      return -1;
    }() : -1;
    if (group < 0) {
      AddItemRow(*item, kind->slot, *spell, index, out);
      continue;
    }
    // The group casts the last scroll of its spell.
    out.values[group] = index;
    // Counts inventory entries, not their amounts. Scrolls of one spell at indices 2 and 6 first
    // make a row with value 2 worded in charges; the second turns it into value 6 and "(2
    // scrolls)".
    const u32 scrolls = ++out.scrollCounts[group];
    out.texts[group].Format(HasLongShortName(ShortNameOf(*spell)) ? "%c%s  (%u scr.)" : "%c%s  (%u scrolls)",
                            kScrollIcon, ShortNameOf(*spell), scrolls);
  }
}

void SpellPageRules::AddItemRow(const Item& item, u32 slot, const Spell& spell, i32 index, SpellPageRows& out) {
  const i32 row = out.count++;
  const char icon = SpellBookRules::IconFor(item.kind, slot);
  out.texts[row].Format(HasLongShortName(ShortNameOf(spell)) ? "%c%s (%u ch.)" : "%c%s (%u charges)", icon,
                        ShortNameOf(spell), (u32)item.amount);
  out.values[row] = index;
  // Only a scroll's row records its spell, so later scrolls cannot join the row of another item
  // that casts it.
  out.scrollSpells[row] = slot == kSlotScroll ? spell.id : 0;
  out.scrollCounts[row] = 1;
}

// An earlier scroll of a group no longer has its index in any row, since the row names the last
// one. It is found by its spell instead: with scrolls at 2 and 6, index 2 finds the row whose
// value is 6.
i32 SpellPageRules::RowOfItem(const SpellPageRows& rows, const ItemList& inventory, i32 index) {
  const i32 own = rows.RowOfValue(index);
  if (own >= 0) return own;
  const Item* item = inventory.At(index);
  // Rows that are no scroll group hold 0 in scrollSpells, so an item without an enchantment would
  // match them.
  if (!item || item->enchantment == 0) return -1;
  for (i32 row = 0; row < rows.count; ++row)
    if (rows.scrollSpells[row] == item->enchantment) {
      const Item* last = inventory.At(rows.values[row]);
      // The kinds must agree too, or another sort of item with the same spell would be taken for
      // one of the scrolls.
      if (last && last->kind == item->kind) return row;
    }
  return -1;
}

const char* SpellPageRules::PageTitle(u32 page) {
  // Entry 0 is empty so that the page number indexes the table directly.
  static const char* const kTitles[] = {"", "Cure spells", "Party spells", "Curse spells", "Attack spells",
                                        "Magic items"};
  return page <= kMagicItemsPage ? kTitles[page] : "";
}

void SpellPageRules::EmptyPageText(const char* name, u32 page, String& out) {
  const char* who = name ? name : "";
  if (page == kMagicItemsPage) out.Format("%s doesn't have magic items.", who);
  else out.Format("%s doesn't know %s yet.", who, PageTitle(page));
}

void SpellPageRules::InfoLine(const Spell& spell, i32 intelligence, String& out) {
  out.Clear();
  const u32 wits = intelligence > 0 ? (u32)intelligence : 0;
  switch (spell.id) {
    case 8:   // Heal
    case 9:   // Mass heal
      // Multiplied before halving, so less is lost to rounding: intelligence 13 gives 65 / 2 = 32.
      out.Format("Heals %u hp.", wits * 5 / 2);
      return;
    case 15: {  // Paralyze
      // Integer division plus one keeps at least one turn: intelligence 9 gives 1, 25 gives 3.
      const u32 turns = wits / 10 + 1;
      out.Format("Dur: %u %s.", turns, TurnsWord(turns));
      return;
    }
    case 17: {  // Curse: the line has no full stop
      const u32 turns = wits / 7 + 1;
      out.Format("Dur: %u %s", turns, TurnsWord(turns));
      return;
    }
    default: break;
  }
  // Of the spells not handled above, only ids 18 to 24 get a damage line; for the rest out stays
  // cleared.
  if (spell.id < 18 || spell.id > 24) return;
  i32 least = 0, most = 0;
  spell.GetDamageRange(intelligence, least, most);
  out.Format("Dam: %u-%u", (u32)(least > 0 ? least : 0), (u32)(most > 0 ? most : 0));
}
