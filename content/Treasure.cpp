// The treasure rules of the ItemCatalogue: its five tables, random items
// drawn from them, enchantments, potions and arrows.
#include "content/Treasure.h"

#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemList.h"
#include "content/SpellTable.h"
#include "core/GameCore.h"

namespace {

// Bonus points by enchantment level: minimum, maximum and the scroll level
// of the spells that level can put on an item.
struct EnchantLevel {
  i32 min, max;
  u32 spellLevel;
};

const EnchantLevel kEnchantLevels[6] = {
    {1, 4, 1}, {1, 4, 1}, {2, 5, 2}, {3, 6, 3}, {5, 8, 4}, {7, 9, 4},
};

const EnchantLevel& LevelParams(u32 level) { return kEnchantLevels[level >= 1 && level <= 5 ? level : 1]; }

// The options Enchant chooses from.
enum EnchantOption {
  kOptionSpell = 1,
  kOptionPoison = 2,
  kOptionStrength = 3,
  kOptionSp = 8,
  kOptionUndead = 9,
};

// An entry can be given at most this often by one GenerateTreasure.
constexpr u8 kUsesPerEntry = 2;

i32 Max(i32 a, i32 b) { return a > b ? a : b; }

}  // namespace

int TreasureTable::Add(u8 kind, u8 variant, u8 spell, u8 amount) {
  if (count >= kCapacity) return 0;
  entries[count++] = {kind, variant, spell, amount};
  return 1;
}

TreasureTable& ItemCatalogue::TableOfLevel(u32 level) {
  return treasure[level >= 1 && level <= kTreasureLevels ? level - 1 : 0];
}

void ItemCatalogue::RegisterTreasure(u32 kind, u32 variant, u32 spell, u32 count, u32 level) {
  if (level < 1 || level > kTreasureLevels) return;
  treasure[level - 1].Add((u8)kind, (u8)variant, (u8)spell, (u8)count);
}

void ItemCatalogue::RegisterSpellVariants(u32 kind, u32 variant, u32 count, u32 forScroll) {
  if (!game || !game->spells) return;
  for (u32 id = 1; id < SpellTable::kSpellCount; ++id) {
    const Spell* spell = game->spells->GetSpell(id);
    RegisterTreasure(kind, variant, id, count, forScroll ? spell->scrollLevel : spell->bookLevel);
  }
}

i32 ItemCatalogue::GenerateTreasure(ItemList* list, u32 level, i32 n, u32 required, i32 magicChance,
                                    u32 enchantLevel, u32 excluded) {
  TreasureTable& table = TableOfLevel(level);
  if (!list || table.count == 0) return 0;
  u8 uses[TreasureTable::kCapacity] = {};
  i32 added = 0;
  // The rule draws until n items were given; filters that leave too few
  // entries would draw for ever, so the draws are bounded.
  for (u32 tries = 0; added < n && tries < kTreasureDrawLimit; ++tries) {
    u32 i = (u32)Random((i32)table.count);
    const TreasureEntry& entry = table.entries[i];
    ItemKind* kind = GetKind(entry.kind);
    if (!kind) continue;
    if (required && !(kind->flags & required)) continue;
    if (kind->flags & excluded) continue;
    if (uses[i] >= kUsesPerEntry) continue;
    ++uses[i];
    Item* item = kind->CreateItem(entry.variant);
    u32 magicKind = (kind->flags & (kItemArmour | kItemWeapon)) && (kind->flags & (kItemMayGetBonus | kItemMayGetSpell));
    u32 alwaysMagic = kind->flags & (kItemAlwaysMagic | kItemAlwaysSpell);
    if (magicChance && magicKind && (alwaysMagic || Random(100) < magicChance)) {
      Enchant(item, kind, (kind->flags & kItemAlwaysSpell) ? 1 : 0, enchantLevel);
    } else {
      item->enchantment = entry.spell;
      if (kind->flags & kItemSpellbook) item->amount = 0;
      else if (kind->flags & kItemQuiver) item->amount = (u8)(Max(1, (i32)enchantLevel + Random(5)) * 5);
      else item->amount = entry.count;
    }
    list->Insert(item);
    ++added;
  }
  return added;
}

void ItemCatalogue::Enchant(Item* item, const ItemKind* kind, u32 spellOnly, u32 enchantLevel) {
  if (!item || !kind) return;
  u8 options[9];
  i32 optionCount = 0;
  if (spellOnly || (kind->flags & kItemMayGetSpell)) options[optionCount++] = kOptionSpell;
  if (!spellOnly && (kind->flags & kItemMayGetBonus)) {
    for (u8 o = kOptionStrength; o <= kOptionSp; ++o) options[optionCount++] = o;
    if (kind->flags & kItemWeapon) {
      options[optionCount++] = kOptionPoison;
      options[optionCount++] = kOptionUndead;
    }
  }
  if (optionCount == 0) return;
  u8 option = options[Random(optionCount)];
  const EnchantLevel& params = LevelParams(enchantLevel);
  i32 v = params.min + Random(params.max - params.min);
  switch (option) {
    case kOptionSpell: {
      // No spell has a scroll level of 4: the levels that ask for one give
      // up after a bounded search and leave the item as it is.
      if (!game || !game->spells) return;
      for (u32 tries = 0; tries < kTreasureDrawLimit; ++tries) {
        u32 s = (u32)Random(24) + 1;
        if (game->spells->GetSpell(s)->scrollLevel != params.spellLevel) continue;
        item->enchantment = (u8)s;
        item->amount = (u8)(params.min + Random(params.max));
        return;
      }
      return;
    }
    case kOptionPoison:
      item->enchantment = kBonusPoisonDamage;
      item->amount = (u8)(params.min + Random(5 - params.min));
      return;
    case kOptionUndead:
      item->enchantment = kBonusToUndead;
      item->amount = 50;
      return;
    default:
      // Options 3..8 are the bonuses 129..134; hp and sp count five a point.
      item->enchantment = (u8)(kFirstBonusCode + option - kOptionStrength + 1);
      item->amount = (u8)(option >= 7 ? v * 5 : v);
      return;
  }
}

void ItemCatalogue::AddPotions(ItemList* list, u32 variant, i32 n) {
  if (!list) return;
  for (i32 i = 0; i < n; ++i) {
    Item* potion = CreateItem(kKindPotion, variant);
    potion->enchantment = 0;
    potion->amount = 0;
    list->Insert(potion);
  }
}

i32 ItemCatalogue::AddRandomPotions(ItemList* list, u32 level, i32 n) {
  if (!list) return 0;
  ItemKind& kind = kinds[kKindPotion];
  i32 added = 0;
  // A level no potion has would be drawn for ever.
  for (u32 tries = 0; added < n && tries < kTreasureDrawLimit; ++tries) {
    u32 v = (u32)Random((i32)kind.variantCount);
    const ItemVariant* variant = kind.GetVariant(v);
    if (!variant || variant->treasureLevel != level) continue;
    AddPotions(list, v, 1);
    ++added;
  }
  return added;
}

void ItemCatalogue::AddArrows(ItemList* list, u32 variantA, u32 variantB, i32 base, i32 n) {
  if (!list) return;
  for (i32 i = 0; i < n; ++i) {
    u32 variant = Random(100) < 60 ? variantA : variantB;
    Item* quiver = CreateItem(kKindQuiver, variant);
    quiver->amount = (u8)(Max(1, base + Random(5)) * 5);
    list->Insert(quiver);
  }
}
