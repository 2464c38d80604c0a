// Checks every constraint the completed kind table must meet: the rows the
// design fixes, the patterns of slots, sort keys and pictures, the treasure
// tables' contents, the shops' trade and the hirelings' starting gear.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ItemTestGame.h"
#include "platform/RecordIds.h"

namespace {

// GoogleTest builds a new fixture for every test, so each one reads the table of its own
// ItemTestGame.
class ItemKindTableTest : public ::testing::Test {
 protected:
  ItemTestGame t;
  ItemKind* Kind(u32 id) { return t.Kind(id); }
};

// Indexed by kind id: the empty entry 0 makes kNames[1] the Hand Axe and kNames[94] the Quiver.
// Names are not unique, since 17 and 18 are both "Mail" and 21 and 22 both "Plate Mail", so a kind
// has to be identified by its id. Inserting or removing an entry shifts the expected name of every
// later kind.
const char* const kNames[95] = {
    "",
    "Hand Axe", "Battle Axe", "Blade", "Club", "Dagger", "Warhammer", "Battle Hammer", "Flail", "Sabre",
    "Wood Staff", "Gothic Staff", "Gnarled Staff", "War Staff", "Sword", "Battle sword", "Cutlass", "Mail",
    "Mail", "Rune Mail", "Ring Mail", "Plate Mail", "Plate Mail", "Leather Armor", "Padded Leather",
    "Studded Leather", "Spiked Shield", "Rune Shield", "Warrior Shield", "Round Shield", "Serpent Shield",
    "Grim Shield", "Ancient Shield", "Crown", "Helm", "Full Helm", "Great Helm", "Bone Helm", "Winged Helm",
    "Shirt", "Leather Shirt", "Chain Shirt", "Pants", "Leather Pants", "Leather Skirt", "Battle Skirt",
    "Fine Skirt", "Armored Pants", "Boots", "Leather Boots", "Heavy Boots", "War Boots", "Plate Boots",
    "Heavy Gauntlets", "Battle Gauntlets", "Necklace with medal", "Necklace with gem", "Priest Necklace",
    "Sun Amulet", "Amulet", "Magic Amulet", "Opal Ring", "Gold Ring", "Gem Ring", "Ring", "Apple", "Book",
    "Ancient Book", "Mysterious Book", "Spellbook", "potion", "Coin", "Crucifix", "Fur", "Gem", "Small Key",
    "Key", "Skeleton Key", "Winged Key", "Letter", "Magic Sphere", "Map", "Mushroom", "Plant", "Rock",
    "Scroll", "Sphere", "Small Statue", "Purple Flower", "Yellow Flower", "Gold Rock", "Money", "Short Bow",
    "Long Bow", "Quiver",
};

// The three shop bits together. The fixed rows leave them out and mask them off, while
// ShopsTradeTheirKinds compares them exactly, so a change of trade is made in one test only.
constexpr u32 kTrade = kItemSoldToArmoury | kItemSoldToBlacksmith | kItemSoldToMagicShop;

// One expected table row, filled by position, so the order of the fields must match the order of
// the numbers in the rows below. The mx, my pair is compared with the male doll position and fx,
// fy with the female one.
struct FixedRow {
  u32 id, flags, slot, icon, inventory, doll, damageMin, damageMax, ac;
  i32 value;
  i32 mx, my, fx, fy;
  u32 sound, sort;
  // The place of a pair in this list is the variant number. The first number indexes the material
  // table and the second is the treasure level expected for that variant.
  std::vector<std::pair<u32, u32>> variants;  // material, level (-1: named)
};

TEST_F(ItemKindTableTest, TheFixedRowsStandAsGiven) {
  // Reading the first row: kind 1 goes in slot 9, does 4 to 12 damage, has AC 0 and is worth 300.
  // Its variant 0 is material 1 at treasure level 1, and its variant 5 is material 29 at level 5.
  const FixedRow rows[] = {
      {1, 0x9010c, 9, 17, 5275, 6376, 4, 12, 0, 300, 16, 72, 19, 70, 1, 11, {{1, 1}, {0, 2}, {2, 3}, {3, 4}, {4, 4}, {29, 5}}},
      {3, 0xa010c, 9, 23, 5277, 6377, 5, 18, 0, 1100, 17, 62, 20, 59, 6, 13, {{34, 1}, {0, 2}, {36, 3}, {35, 4}, {37, 5}, {38, 0}}},
      {9, 0x2010c, 9, 23, 5283, 6393, 5, 17, 0, 1000, 20, 62, 23, 60, 6, 19, {{0, 2}, {26, 3}, {27, 4}, {28, 5}, {33, 0}}},
      {10, 0xc, 9, 22, 5284, 6394, 3, 7, 0, 300, 19, 62, 22, 59, 2, 20, {{0, 2}}},
      {11, 0x230c, 9, 22, 5285, 6395, 3, 9, 0, 400, 13, 57, 14, 54, 2, 21, {{0, 2}}},
      {17, 0x200141, 6, 3, 5201, 6300, 0, 0, 6, 600, 37, 38, 40, 39, 0, 30, {{6, 2}, {0, 3}, {7, 4}, {8, 5}, {30, 5}}},
      {18, 0x200181, 6, 3, 5202, 6301, 0, 0, 6, 700, 37, 38, 40, 39, 0, 31, {{6, 2}, {0, 3}, {7, 4}, {8, 5}, {30, 5}}},
      {21, 0x200141, 6, 3, 5203, 6306, 0, 0, 10, 1100, 22, 36, 33, 38, 0, 34, {{6, 3}, {0, 4}, {7, 4}, {8, 5}, {30, 0}}},
      {23, 0x101, 6, 2, 5205, 6302, 0, 0, 3, 300, 41, 38, 40, 39, 0, 36, {{12, 1}, {0, 2}, {13, 3}, {32, 4}}},
      {26, 0x200101, 1, 15, 5258, 6359, 0, 0, 3, 400, 71, 48, 61, 46, 0, 39, {{6, 1}, {0, 2}, {7, 3}, {8, 4}, {30, 5}}},
      {31, 0x200101, 1, 15, 5267, 6359, 0, 0, 10, 1600, 71, 48, 61, 46, 0, 44, {{15, 3}, {0, 4}, {16, 5}}},
      {32, 0x200101, 1, 15, 5268, 6359, 0, 0, 12, 2000, 71, 48, 61, 46, 0, 45, {{0, 4}}},
      {33, 0x129, 7, 10, 5224, 6340, 0, 0, 1, 150, 43, 1, 46, 6, 0, 46, {{0, 1}}},
      {35, 0x200141, 7, 10, 5233, 6346, 0, 0, 3, 500, 43, 3, 0, 0, 0, 48, {{6, 2}, {0, 3}, {7, 4}, {8, 5}, {30, 0}}},
      {45, 0xa1, 2, 7, 5251, 6356, 0, 0, 3, 500, 0, 0, 34, 75, 0, 58, {{17, 2}, {0, 3}, {18, 4}}},
      {47, 0x200161, 3, 7, 5253, 6358, 0, 0, 4, 800, 31, 95, 0, 0, 0, 60, {{6, 3}, {0, 4}, {7, 4}, {8, 5}, {30, 0}}},
      {55, 0x4121, 11, 11, 5248, 0, 0, 0, 0, 200, 0, 0, 0, 0, 0, 70, {{0, 1}}},
      {58, 0x4121, 10, 11, 5210, 0, 0, 0, 0, 300, 0, 0, 0, 0, 0, 73, {{0, 2}}},
      {65, 0x22, 14, 1, 5200, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 80, {{0, 0}}},
      {69, 0xa22, 21, 4, 5216, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 84, {{0, 0}}},
      {70, 0x22, 16, 6, 5222, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 85, {}},
      {73, 0x2, 14, 7, 5228, 0, 0, 0, 0, 100, 0, 0, 0, 0, 0, 90, {{0, 0}}},
      {75, 0x22, 17, 12, 5237, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 92, {{19, 0}, {20, 0}, {21, 0}, {22, 0}, {23, 0}, {24, 0}, {25, 0}}},
      {79, 0x22, 18, 14, 5241, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 96, {{0, 0}}},
      {85, 0x622, 20, 14, 5257, 0, 0, 0, 0, 40, 0, 0, 0, 0, 0, 103, {{0, 0}}},
      {86, 0x222, 14, 25, 5272, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 140, {{0, 0}}},
      {91, 0x1020, 22, 27, 5274, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, {{0, 0}}},
      {92, 0x10c, 9, 28, 5291, 6401, 4, 6, 0, 400, 5, 52, 7, 49, 12, 27, {{39, 1}, {0, 2}, {40, 3}, {41, 4}, {42, 5}}},
      {94, 0x10000020, 13, 29, 5293, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 29, {}},
  };
  for (const FixedRow& row : rows) {
    ItemKind* k = Kind(row.id);
    SCOPED_TRACE(row.id);
    // The shop bits are cleared from the table's value before the comparison, so a row must be
    // written without them. A shop bit left in a row could never match.
    EXPECT_EQ(k->flags & ~kTrade, row.flags);
    EXPECT_EQ(k->slot, row.slot);
    EXPECT_EQ(k->iconGroup, row.icon);
    EXPECT_EQ(k->inventoryImageId, row.inventory);
    EXPECT_EQ(k->dollImageId, row.doll);
    EXPECT_EQ(k->damageMin, row.damageMin);
    EXPECT_EQ(k->damageMax, row.damageMax);
    EXPECT_EQ(k->ac, row.ac);
    EXPECT_EQ(k->value, row.value);
    EXPECT_EQ(k->maleDollX, row.mx);
    EXPECT_EQ(k->maleDollY, row.my);
    EXPECT_EQ(k->femaleDollX, row.fx);
    EXPECT_EQ(k->femaleDollY, row.fy);
    EXPECT_EQ(k->hitSound, row.sound);
    EXPECT_EQ(k->sortKey, row.sort);
    // The variants of these two kinds have names of their own instead of a material's, so their
    // rows carry empty lists. Without this skip the count check below would compare 6 with 0 and
    // end the test before the named variants are reached.
    if (row.id == kKindPotion || row.id == kKindQuiver) continue;
    // This has to be an ASSERT, because the loop below indexes row.variants by the table's own
    // count and would read past the end if the table had more variants than the row.
    ASSERT_EQ(k->variantCount, row.variants.size());
    for (u32 v = 0; v < k->variantCount; ++v) {
      // A variant takes its name, colour and price modifier from the material, while the treasure
      // level belongs to the pairing of kind and material. Material 0 shows this: it is level 2 on
      // kind 1 but level 3 on kind 17.
      const ItemVariant& material = t.game.items->materials[row.variants[v].first];
      EXPECT_STREQ(k->variants[v].name, material.name);
      EXPECT_EQ(k->variants[v].colour, material.colour);
      EXPECT_EQ(k->variants[v].priceMod, material.priceMod);
      EXPECT_EQ(k->variants[v].treasureLevel, row.variants[v].second);
    }
  }
  // The named variants.
  ItemKind* potion = Kind(kKindPotion);
  // The checks below reach variant 5, so the count must be settled first; the quiver gets the same
  // guard.
  ASSERT_EQ(potion->variantCount, 6u);
  EXPECT_STREQ(potion->variants[4].name, "Remove paralysis");
  EXPECT_EQ(potion->variants[4].colour, 20);
  EXPECT_EQ(potion->variants[5].priceMod, 80);
  EXPECT_EQ(potion->variants[2].treasureLevel, 2u);
  EXPECT_EQ(potion->variants[0].prefixFlag, 1);
  ItemKind* quiver = Kind(kKindQuiver);
  ASSERT_EQ(quiver->variantCount, 6u);
  EXPECT_STREQ(quiver->variants[5].name, "thunder arrow");
  EXPECT_EQ(quiver->variants[5].damageMinMod, 12);
  EXPECT_EQ(quiver->variants[5].damageMaxMod, 18);
  EXPECT_EQ(quiver->variants[3].colour, 44);
  EXPECT_EQ(quiver->variants[0].prefixFlag, 0);
}

// Works out the expected sort key and slot of each kind from its id alone, then picks the
// remaining checks by that slot. A kind moved to another id must therefore fit the ranges of its
// new neighbours.
TEST_F(ItemKindTableTest, EveryKindFollowsTheGroupPatterns) {
  std::set<u32> inventory;
  for (u32 id = 1; id <= 94; ++id) {
    ItemKind* k = Kind(id);
    SCOPED_TRACE(id);
    EXPECT_EQ(k->id, id);
    EXPECT_STREQ(k->name, kNames[id]);
    EXPECT_GE(k->iconGroup, 1);
    EXPECT_LE(k->iconGroup, 29);
    EXPECT_GE(k->variantCount, 1u);
    // insert() reports false in second when the value is already in the set, so two kinds sharing
    // an inventory picture fail at the later id.
    EXPECT_TRUE(inventory.insert(k->inventoryImageId).second);
    EXPECT_GE(k->inventoryImageId, (u32)kItemPictureFirstRecord);
    EXPECT_LT(k->inventoryImageId, (u32)kItemPictureFirstRecord + kItemPictureCount);
    // Sort keys by their runs.
    u32 sort = id <= 16 ? id + 10 : id <= 54 ? id + 13 : id <= 72 ? id + 15 : id <= 84 ? id + 17 : 0;
    // The chain above gives 0 for ids over 84, so 85 to 94 get their keys here or from the list
    // below. Keys 88 and 89 fill the gap between kind 72, at 72 + 15 = 87, and kind 73, at 73 + 17
    // = 90.
    if (id == 88 || id == 89) sort = id;
    // These keys place late ids among earlier groups. Kind 16 ends its run at 26 and kind 17
    // starts the next at 30, so the bows and the quiver take 27 to 29 between them. Kind 90 gets
    // 102, between kind 84 at 101 and the scroll at 103. Money keeps 0 and so sorts before
    // everything else.
    const std::pair<u32, u32> special[] = {{85, 103}, {86, 140}, {87, 141}, {90, 102}, {91, 0}, {92, 27}, {93, 28}, {94, 29}};
    for (auto& s : special)
      if (s.first == id) sort = s.second;
    EXPECT_EQ(k->sortKey, sort);
    // Slots by group.
    u32 slot = id <= 16 ? 9 : id <= 25 ? 6 : id <= 32 ? 1 : id <= 38 ? 7 : id <= 41 ? 4 : id <= 46 ? 2 : id == 47 ? 3
               : id <= 52 ? 5 : id <= 54 ? 8 : id <= 57 ? 11 : id <= 60 ? 10 : id <= 64 ? 12 : 0;
    // The chain above knows nothing of ids over 64, so the bows and the quiver are put in by hand
    // here. Bows share slot 9 with the other weapons and thus go through the weapon checks below.
    if (id >= 92 && id <= 93) slot = 9;
    if (id == 94) slot = 13;
    // An expected slot of 0 means that the id range does not fix one. Such a kind only has to stay
    // out of the slots below 14; the exact numbers of some are held by the fixed rows.
    if (slot) EXPECT_EQ(k->slot, slot);
    else EXPECT_GE(k->slot, 14);
    // Worn kinds have pictures and paper dolls; goods have no combat values.
    if (slot && slot != 13 && slot < 10) {
      // One past the last doll picture, so the valid ids run from the first record up to but not
      // including this one.
      const u32 dollEnd = (u32)kDollPictureFirstRecord + kDollPictureCount;
      EXPECT_GE(k->dollImageId, (u32)kDollPictureFirstRecord);
      EXPECT_LT(k->dollImageId, dollEnd);
      // Armour with neither flag also needs the picture right after its own. Its first id may
      // therefore not be the last in the range, or the second would fall outside.
      if ((k->flags & kItemArmour) && !(k->flags & (kItemOneDoll | kItemFemaleOnly))) {
        EXPECT_LT(k->dollImageId + 1, dollEnd);
      }
    } else {
      // This branch takes the quiver, the kinds in slots 10 to 12 and those with no expected slot,
      // all of which must have a doll id of 0.
      EXPECT_EQ(k->dollImageId, 0u);
    }
    // Tests the slot in the table and not the expected one, which is 0 for these kinds.
    if (k->slot >= 14) {
      EXPECT_EQ(k->damageMax, 0);
      EXPECT_EQ(k->ac, 0);
      EXPECT_EQ(k->flags & (kItemArmour | kItemWeapon), 0u);
    }
    if (slot == 9) {
      EXPECT_TRUE(k->flags & kItemWeapon);
      EXPECT_GT(k->damageMax, 0);
      // The bounds come from the runs above: kind 1 has 1 + 10 = 11 and kind 93 has 28. The
      // quiver's 29 lies just outside, as it is in slot 13.
      EXPECT_GE(k->sortKey, 11);
      EXPECT_LE(k->sortKey, 28);
    }
    if (slot >= 1 && slot <= 8) {
      EXPECT_TRUE(k->flags & kItemArmour);
    }
    if (slot >= 10 && slot <= 12) {
      EXPECT_EQ(k->variantCount, 1u);
      EXPECT_GE(k->value, 100);
      EXPECT_LE(k->value, 500);
      // Comparing with the whole mask demands both bits; a plain truth test would pass with either
      // one set.
      EXPECT_EQ(k->flags & (kItemAlwaysMagic | kItemMayGetBonus), (u32)(kItemAlwaysMagic | kItemMayGetBonus));
    }
    // No variant makes a value, damage or AC negative, and none that
    // treasure and shops draw takes a kind of some worth down to nothing.
    for (u32 v = 0; v < k->variantCount; ++v) {
      i32 ac, low, high, value;
      // Fills all four numbers through its reference parameters, with the variant's modifiers
      // already applied to the kind's base values.
      k->GetBaseStats(v, ac, low, high, value);
      EXPECT_GE(ac, 0);
      EXPECT_GE(low, 0);
      EXPECT_LE(low, high);
      EXPECT_GE(value, 0);
      // Two cases may come out at 0: kinds with no base value, such as the Apple, and variants of
      // treasure level 0, which the tables do not draw.
      if (k->value > 0 && k->variants[v].treasureLevel > 0) {
        EXPECT_GT(value, 0) << k->name << " variant " << v;
      }
      // Levels run from 1 to 5, one for each treasure table, with 0 for a variant that belongs to
      // none.
      EXPECT_LE(k->variants[v].treasureLevel, 5u);
    }
  }
  EXPECT_EQ(inventory.size(), 94u);
}

TEST_F(ItemKindTableTest, HitSoundsAndWeaponGroups) {
  // Indexed by kind id, with a filler at 0. The bows lie far from ids 1 to 16 and are checked on
  // their own below.
  const u32 sounds[] = {0, 1, 1, 6, 3, 5, 1, 1, 1, 6, 2, 2, 2, 2, 6, 6, 6};
  for (u32 id = 1; id <= 16; ++id) EXPECT_EQ(Kind(id)->hitSound, sounds[id]) << id;
  EXPECT_EQ(Kind(92)->hitSound, 12u);
  EXPECT_EQ(Kind(93)->hitSound, 11u);
  for (u32 id : {1u, 2u}) EXPECT_TRUE(Kind(id)->flags & kItemAxes);
  for (u32 id : {3u, 9u, 14u, 15u, 16u}) EXPECT_TRUE(Kind(id)->flags & kItemSwords) << id;
  EXPECT_TRUE(Kind(5)->flags & kItemDaggers);
  for (u32 id : {6u, 7u, 8u}) EXPECT_TRUE(Kind(id)->flags & kItemHammers) << id;
  // Of the weapons and armour only the three magic staves take spells, and always.
  for (u32 id = 1; id <= 94; ++id) {
    if (!(Kind(id)->flags & (kItemWeapon | kItemArmour))) continue;
    // Ids 11 to 13 are the Gothic, Gnarled and War Staff. The Wood Staff, id 10, is an ordinary
    // weapon, so it must have neither spell flag.
    bool staff = id >= 11 && id <= 13;
    EXPECT_EQ((Kind(id)->flags & kItemMayGetSpell) != 0, staff) << id;
    EXPECT_EQ((Kind(id)->flags & kItemAlwaysSpell) != 0, staff) << id;
    // The & binds tighter than &&, so this asks whether the kind is both goods and a magic staff.
    // It can fail only for ids 11 to 13.
    EXPECT_EQ(Kind(id)->flags & kItemGoods && staff, false) << id;
  }
}

TEST_F(ItemKindTableTest, ShopsTradeTheirKinds) {
  for (u32 id = 1; id <= 94; ++id) {
    // Stays 0 for kinds that no shop deals in: 58, 75 to 79, 84 and 91. Since the ranges do not
    // overlap and the comparison covers all three bits, a kind listed here must have exactly one
    // shop.
    u32 expected = 0;
    if ((id <= 16) || id >= 92) expected = kItemSoldToBlacksmith;
    if ((id >= 17 && id <= 57) || (id >= 59 && id <= 64) || id == 73) expected = kItemSoldToArmoury;
    if ((id >= 65 && id <= 72) || id == 74 || (id >= 80 && id <= 83) || (id >= 85 && id <= 90))
      expected = kItemSoldToMagicShop;
    EXPECT_EQ(Kind(id)->flags & kTrade, expected) << id;
  }
}

TEST_F(ItemKindTableTest, TreasureTablesServeTheShopsAndChests) {
  for (u32 level = 1; level <= 5; ++level) {
    const TreasureTable& table = t.game.items->TableOfLevel(level);
    // The four counters are independent, so one entry can add to several of them, for instance as
    // both goods and light.
    int weapons = 0, armour = 0, goods = 0, light = 0;
    for (u32 i = 0; i < table.count; ++i) {
      const TreasureEntry& e = table.entries[i];
      // Stops the test at an unknown entry, because the next line reads the flags of that kind
      // through a pointer.
      ASSERT_TRUE(t.game.items->IsKnownItem(e.kind, e.variant));
      u32 flags = Kind(e.kind)->flags;
      // Quivers count towards the weapons here, although they are not in the weapon slot.
      weapons += (flags & (kItemWeapon | kItemQuiver)) != 0;
      armour += (flags & kItemArmour) != 0;
      goods += (flags & kItemGoods) != 0;
      // Spellbooks are left out of the light items, so a table cannot reach its minimum of six
      // through them.
      light += (flags & kItemLight) && !(flags & kItemSpellbook);
      // Magic staves lie only where their enchantments find scrolls.
      if (flags & kItemAlwaysSpell) {
        EXPECT_TRUE(level == 2 || level == 3) << (int)e.kind;
      }
    }
    SCOPED_TRACE(level);
    EXPECT_GE(weapons, 11);
    EXPECT_GE(armour, 11);
    // Only the first three levels have to offer goods; levels 4 and 5 may have fewer or none.
    if (level <= 3) {
      EXPECT_GE(goods, 11);
    }
    EXPECT_GE(light, 6);
  }
}

// A shop or a chest hands out no armour that protects nothing: a Rusty
// variant of a kind of AC 2 would be a shield of AC 0 at a price of 100.
// The Worn Boots and the Rusty Heavy Gauntlets are the kept exceptions
// (docs/intended-quirks.md).
TEST_F(ItemKindTableTest, EveryArmourAShopOrChestHandsOutProtects) {
  for (u32 level = 1; level <= 5; ++level) {
    const TreasureTable& table = t.game.items->TableOfLevel(level);
    for (u32 i = 0; i < table.count; ++i) {
      const TreasureEntry& e = table.entries[i];
      const ItemKind* kind = Kind(e.kind);
      // Armour with a base AC of 0 is passed over, because there the zero comes from the kind and
      // not from a poor variant.
      if (!(kind->flags & kItemArmour) || kind->ac == 0) continue;
      // Joins the variant name and the kind name, as in "Worn" and "Boots", which is the form the
      // two exceptions are compared in. Renaming either part would make an exception stop
      // matching.
      const std::string name = std::string(kind->GetVariant(e.variant)->name) + " " + kind->name;
      if (name == "Worn Boots" || name == "Rusty Heavy Gauntlets") continue;
      i32 ac = 0, low = 0, high = 0, value = 0;
      kind->GetBaseStats(e.variant, ac, low, high, value);
      EXPECT_GT(ac, 0) << name << " at treasure level " << level;
    }
  }
}

// One piece of gear with its wearer. The sex is repeated on each entry because the fit is tested
// item by item.
struct StartingItem {
  const char* hireling;
  bool male;
  u32 kind, variant;
};

TEST_F(ItemKindTableTest, EveryHirelingsStartingItemExistsAndFits) {
  // Variants count from 0, so Sorrath's {2, 4} is the fifth variant of the Battle Axe. A kind that
  // loses variants can break an entry here even though the kind itself still exists.
  const StartingItem gear[] = {
      {"O'Hara", 1, 16, 0}, {"O'Hara", 1, 48, 0}, {"O'Hara", 1, 42, 0}, {"O'Hara", 1, 23, 0},
      {"Trissa", 0, 23, 0}, {"Trissa", 0, 44, 0}, {"Trissa", 0, 48, 0}, {"Trissa", 0, 4, 0},
      {"Ketiara", 0, 11, 0}, {"Ketiara", 0, 39, 0}, {"Ketiara", 0, 48, 0}, {"Ketiara", 0, 46, 0},
      {"Lord Bregennan", 1, 48, 0}, {"Lord Bregennan", 1, 42, 0}, {"Lord Bregennan", 1, 14, 0}, {"Lord Bregennan", 1, 23, 0},
      {"Seynave", 0, 48, 0}, {"Seynave", 0, 1, 0}, {"Seynave", 0, 40, 0}, {"Seynave", 0, 45, 0},
      {"Alessa", 0, 14, 0}, {"Alessa", 0, 48, 0}, {"Alessa", 0, 42, 0}, {"Alessa", 0, 23, 0},
      {"Father Asmodeus", 1, 40, 0}, {"Father Asmodeus", 1, 42, 0}, {"Father Asmodeus", 1, 11, 0}, {"Father Asmodeus", 1, 48, 0},
      {"Seirenna", 0, 44, 1}, {"Seirenna", 0, 6, 0},
      {"Julius", 1, 12, 0}, {"Julius", 1, 39, 0}, {"Julius", 1, 48, 0}, {"Julius", 1, 42, 0},
      {"Thalas", 1, 39, 0}, {"Thalas", 1, 42, 0}, {"Thalas", 1, 49, 0}, {"Thalas", 1, 5, 0},
      {"Cyssa", 0, 5, 3}, {"Cyssa", 0, 48, 1}, {"Cyssa", 0, 43, 1}, {"Cyssa", 0, 24, 1},
      {"Nelly Narver", 0, 24, 1}, {"Nelly Narver", 0, 42, 0}, {"Nelly Narver", 0, 50, 1}, {"Nelly Narver", 0, 14, 1},
      {"Yezdagert", 1, 23, 1}, {"Yezdagert", 1, 39, 1}, {"Yezdagert", 1, 50, 1}, {"Yezdagert", 1, 43, 1}, {"Yezdagert", 1, 9, 0},
      {"Eola", 0, 48, 1}, {"Eola", 0, 42, 0}, {"Eola", 0, 13, 0}, {"Eola", 0, 23, 1},
      {"Ohelea", 0, 48, 1}, {"Ohelea", 0, 11, 0}, {"Ohelea", 0, 40, 1}, {"Ohelea", 0, 43, 1},
      {"Father Namentus", 1, 6, 1}, {"Father Namentus", 1, 48, 1}, {"Father Namentus", 1, 42, 0}, {"Father Namentus", 1, 23, 1},
      {"The Unknown", 1, 17, 0}, {"The Unknown", 1, 42, 0}, {"The Unknown", 1, 3, 0}, {"The Unknown", 1, 49, 0}, {"The Unknown", 1, 35, 0},
      {"Codric", 1, 40, 1}, {"Codric", 1, 44, 1}, {"Codric", 1, 49, 1}, {"Codric", 1, 7, 0},
      {"Rumina Nea", 0, 13, 0}, {"Rumina Nea", 0, 48, 2}, {"Rumina Nea", 0, 45, 2}, {"Rumina Nea", 0, 63, 0},
      {"Rumina Nea", 0, 60, 0}, {"Rumina Nea", 0, 55, 0}, {"Rumina Nea", 0, 53, 1},
      {"Malbordus", 1, 24, 2}, {"Malbordus", 1, 43, 2}, {"Malbordus", 1, 50, 2}, {"Malbordus", 1, 13, 0}, {"Malbordus", 1, 34, 1},
      {"Aykesha", 0, 25, 2}, {"Aykesha", 0, 39, 2}, {"Aykesha", 0, 50, 2}, {"Aykesha", 0, 44, 2}, {"Aykesha", 0, 7, 1},
      {"Kran Kna Ta", 1, 49, 2}, {"Kran Kna Ta", 1, 42, 0}, {"Kran Kna Ta", 1, 6, 2}, {"Kran Kna Ta", 1, 23, 2},
      {"Sinistre", 1, 52, 2}, {"Sinistre", 1, 9, 1}, {"Sinistre", 1, 40, 2}, {"Sinistre", 1, 43, 2}, {"Sinistre", 1, 47, 2},
      {"Sinistre", 1, 20, 1},
      {"Ine Yercese", 0, 16, 3}, {"Ine Yercese", 0, 52, 2}, {"Ine Yercese", 0, 43, 2}, {"Ine Yercese", 0, 20, 2},
      {"Ine Yercese", 0, 35, 1},
      {"Astara", 0, 9, 3}, {"Astara", 0, 30, 2}, {"Astara", 0, 22, 2}, {"Astara", 0, 38, 2}, {"Astara", 0, 52, 2},
      {"Astara", 0, 40, 2}, {"Astara", 0, 43, 2}, {"Astara", 0, 60, 0},
      {"Drassus Dren", 1, 25, 2}, {"Drassus Dren", 1, 43, 2}, {"Drassus Dren", 1, 50, 2}, {"Drassus Dren", 1, 63, 0},
      {"Drassus Dren", 1, 13, 0}, {"Drassus Dren", 1, 37, 0},
      {"Sorrath", 1, 2, 4}, {"Sorrath", 1, 47, 2}, {"Sorrath", 1, 19, 2}, {"Sorrath", 1, 39, 2}, {"Sorrath", 1, 50, 2},
      {"Sorrath", 1, 44, 2}, {"Sorrath", 1, 63, 0},
  };
  for (const StartingItem& item : gear) {
    // Uses the kind as an index into kNames, so an entry in the list must not go above 94.
    SCOPED_TRACE(std::string(item.hireling) + " " + kNames[item.kind]);
    EXPECT_TRUE(t.game.items->IsKnownItem(item.kind, item.variant));
    // The full helm is a man's helm that one woman starts with anyway.
    bool exception = item.kind == 35 && !item.male;
    if (!exception) {
      EXPECT_TRUE(Kind(item.kind)->IsUsableBySex(item.male));
    }
  }
}

}  // namespace
