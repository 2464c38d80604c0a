/*
 * Settles a cast in steps: whether the member may act, which spell the selected entry gives and
 * from what source, and whether a nearby demon spoils it. Spell points, charges and round flags
 * are only read here, never spent.
 */
#include "adventure/CastRules.h"

#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "content/Spell.h"
#include "content/SpellTable.h"
#include "core/Character.h"
#include "core/Party.h"
#include "platform/RandomGenerator.h"

CastRules::CasterRefusal CastRules::CheckCaster(const Party& party, i32 slot, u32 roundRunning) {
  const Character* member = slot >= 0 && slot < kPartySize ? party.members[slot] : nullptr;
  if (!member) return kCastNoMember;
  // Tested before death, so a member who acted and then died counts as finished.
  if (roundRunning && !member->roundFlag) return kCastFinished;
  if (member->IsDead()) return kCastDead;
  if (member->IsParalyzed()) return kCastParalysed;
  return kCastAllowed;
}

u32 CastRules::ChooseCastSource(const Character& member, SpellTable& spells, ItemCatalogue* items,
                                CastSource& out) {
  // Item casts never set a cost, so theirs stays 0 from here.
  out = CastSource{nullptr, 0, nullptr, nullptr};
  if (member.firstSchool != kMagicItemsPage) {
    Spell* spell = member.readySpell > 0 ? spells.GetSpell((u32)member.readySpell) : nullptr;
    if (!spell) return 0;
    out.spell = spell;
    out.cost = SpellCost(*spell, member);
    return 1;
  }
  const ItemList* inventory = member.inventory;
  // Index 0 is a valid inventory entry, whereas spell id 0 above means no spell.
  Item* item = inventory && member.readySpell >= 0 ? inventory->At(member.readySpell) : nullptr;
  // Only an item that still carries a spell and has a use left casts.
  if (!item || item->enchantment == 0 || item->enchantment >= SpellTable::kSpellCount || item->amount == 0) return 0;
  // Without a catalogue or a known kind, the item counts as charged, not as a scroll.
  const ItemKind* kind = items ? items->GetKind(item->kind) : nullptr;
  out.spell = spells.GetSpell(item->enchantment);
  if (kind && (kind->flags & kItemScroll))
    out.scroll = item;
  else
    out.chargedItem = item;
  return 1;
}

i32 CastRules::SpellCost(const Spell& spell, const Character& member) {
  return spell.GetPower(member.intelligence, member.characterClass);
}

u32 CastRules::DemonicCastFails(u32 demonNear, RandomGenerator& random) {
  if (!demonNear) return 0;
  // A draw of 30 passes and 31 fails, so 69 of the 100 draws fail.
  return random.Next(100) > kDemonicPassMark ? 1 : 0;
}
