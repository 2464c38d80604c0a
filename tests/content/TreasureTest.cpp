/*
 * Checks how the item catalogue turns its treasure tables, one for each level from 1 to 5, into
 * items in a list. GenerateTreasure filters a table's entries by item flags, draws from those left
 * and appends items that carry the entry's spell and amount or a rolled enchantment. Several tests
 * first cut table 5 down to a few known entries, so the possible results can be listed in full.
 * Rolls share one random generator, which is seeded wherever a test compares the whole set of
 * outcomes. The list is cleared between calls because each call adds to it.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "ItemTestGame.h"

namespace {

class TreasureTest : public ::testing::Test {
 protected:
  ItemTestGame t;
  ItemCatalogue* items() { return t.game.items; }
  ItemList list{&t.game};

  // Table 5 made to hold only the given entries.
  void OnlyEntries(std::initializer_list<TreasureEntry> entries) {
    // A reference into the catalogue itself, so the change lasts for the rest of the test and
    // shows in each later call for level 5.
    TreasureTable& table = items()->TableOfLevel(5);
    table.Clear();
    for (const TreasureEntry& e : entries) table.Add(e.kind, e.variant, e.spell, e.count);
  }
};

TEST_F(TreasureTest, TablesHoldTheRegisteredEntries) {
  const u32 sizes[5] = {44, 66, 71, 55, 49};
  for (u32 level = 1; level <= 5; ++level) EXPECT_EQ(items()->TableOfLevel(level).count, sizes[level - 1]) << level;
  // Levels outside 1 to 5 fall back to the very table of level 1, as the equal addresses show.
  EXPECT_EQ(&items()->TableOfLevel(0), &items()->TableOfLevel(1));
  EXPECT_EQ(&items()->TableOfLevel(6), &items()->TableOfLevel(1));
  // The first entry is the first variant built: a Bronze Hand Axe.
  const TreasureEntry& first = items()->TableOfLevel(1).entries[0];
  EXPECT_EQ(first.kind, 1);
  EXPECT_EQ(first.variant, 0);
  // Every scroll of level 1 is there once, with one scroll each.
  std::set<u32> scrolls;
  const TreasureTable& one = items()->TableOfLevel(1);
  for (u32 i = 0; i < one.count; ++i)
    if (one.entries[i].kind == kKindScroll) {
      EXPECT_EQ(one.entries[i].count, 1);
      scrolls.insert(one.entries[i].spell);
    }
  EXPECT_EQ(scrolls, (std::set<u32>{1, 2, 8, 12, 16, 17, 18, 22}));
  // A full table ignores more entries; levels outside 1..5 register nothing.
  TreasureTable table;
  for (int i = 0; i < 120; ++i) table.Add(1, 0, 0, 0);
  EXPECT_EQ(table.count, 100u);
  // The two calls below pass levels 0 and 6 as the last argument. Registering must not use the
  // fallback of TableOfLevel, or both entries would land in table 1 and raise this count.
  u32 before = items()->TableOfLevel(1).count;
  items()->RegisterTreasure(1, 0, 0, 0, 0);
  items()->RegisterTreasure(1, 0, 0, 0, 6);
  EXPECT_EQ(items()->TableOfLevel(1).count, before);
}

TEST_F(TreasureTest, EachEntryAtMostTwiceAndFiltersThatLeaveTooLittleEnd) {
  OnlyEntries({{14, 1, 0, 0}, {1, 1, 0, 0}, {kKindScroll, 0, 8, 1}});
  // After the list come the table's level, the number of items, the flags an item must have, the
  // chance of magic, the enchantment level and the flags that rule an item out. The weapon flag
  // removes the scroll, and two entries used twice each give exactly the 4 asked for.
  EXPECT_EQ(items()->GenerateTreasure(&list, 5, 4, kItemWeapon, 0, 1, 0), 4);
  std::map<u32, int> kinds;
  for (i32 i = 0; i < list.Count(); ++i) ++kinds[list.At(i)->kind];
  EXPECT_EQ(kinds, (std::map<u32, int>{{1, 2}, {14, 2}}));
  list.Clear();
  // Asked for more than the filters allow: gives what it can and stops.
  EXPECT_EQ(items()->GenerateTreasure(&list, 5, 7, kItemWeapon, 0, 1, 0), 4);
  list.Clear();
  // A filter that empties the table, and an empty table, give nothing.
  EXPECT_EQ(items()->GenerateTreasure(&list, 5, 2, kItemMoney, 0, 1, 0), 0);
  EXPECT_EQ(items()->GenerateTreasure(&list, 5, 2, 0, 0, 1, kItemWeapon | kItemScroll), 0);
  items()->TableOfLevel(5).Clear();
  EXPECT_EQ(items()->GenerateTreasure(&list, 5, 2, 0, 0, 1, 0), 0);
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(TreasureTest, EntriesGiveTheirSpellAndAmounts) {
  OnlyEntries({{kKindScroll, 0, 23, 1}, {kKindSpellbook, 0, 23, 1}, {kKindQuiver, 0, 0, 0}});
  SeedRandom(3);
  std::set<u32> arrows;
  for (int round = 0; round < 40; ++round) {
    list.Clear();
    // Three entries at most twice each make exactly 6, so each round holds two scrolls, two
    // spellbooks and two quivers whatever the order of the draws.
    ASSERT_EQ(items()->GenerateTreasure(&list, 5, 6, 0, 50, 0, 0), 6);
    for (i32 i = 0; i < list.Count(); ++i) {
      Item* item = list.At(i);
      if (item->kind == kKindScroll) {
        EXPECT_EQ(item->enchantment, 23);
        EXPECT_EQ(item->amount, 1);
      } else if (item->kind == kKindSpellbook) {
        EXPECT_EQ(item->enchantment, 23);
        // The entry's count of 1 goes to a scroll but not to a spellbook, which keeps an amount of
        // 0.
        EXPECT_EQ(item->amount, 0);
      } else {
        // An entry count of 0 leaves the arrows to a roll, so their amounts are collected over 80
        // quivers.
        arrows.insert(item->amount);
      }
    }
  }
  // Enchantment level 0: draws 0 and 1 give 5 arrows, 2..4 give 10..20.
  EXPECT_EQ(arrows, (std::set<u32>{5, 10, 15, 20}));
}

TEST_F(TreasureTest, StavesAlwaysTakeASpellOfTheEnchantmentLevel) {
  OnlyEntries({{11, 0, 0, 0}});
  SeedRandom(11);
  std::set<u32> charges;
  for (int round = 0; round < 60; ++round) {
    list.Clear();
    // The chance of magic is only 1 here, yet all 60 staves must carry a spell: for a staff any
    // chance above 0 is enough.
    ASSERT_EQ(items()->GenerateTreasure(&list, 5, 1, 0, 1, 2, 0), 1);
    Item* staff = list.At(0);
    // An ASSERT, because GetSpell answers null for ids past the table and the next line reads
    // through its result.
    ASSERT_TRUE(IsSpellEnchantment(staff->enchantment));
    EXPECT_EQ(t.game.spells->GetSpell(staff->enchantment)->scrollLevel, 2u);
    charges.insert(staff->amount);
  }
  EXPECT_EQ(charges, (std::set<u32>{2, 3, 4, 5, 6}));
  // Without a magic chance the staff comes plain.
  list.Clear();
  items()->GenerateTreasure(&list, 5, 1, 0, 0, 2, 0);
  EXPECT_EQ(list.At(0)->enchantment, 0);
}

// Spells are drawn by their scroll level and none has level 4 or 5. Enchant then has to leave the
// item as it was made, without charges and without searching on.
TEST_F(TreasureTest, EnchantmentLevelsWithoutScrollsGiveNothing) {
  for (u32 level : {4u, 5u}) {
    Item* staff = t.Make(13, 0);
    items()->Enchant(staff, t.Kind(13), 1, level);
    EXPECT_EQ(staff->enchantment, 0) << level;
    EXPECT_EQ(staff->amount, 0) << level;
    delete staff;
  }
}

TEST_F(TreasureTest, BonusesOfJewelleryAndWeapons) {
  SeedRandom(5);
  std::set<u32> necklace, sword;
  // The sets are compared for equality after the loop, so each possible bonus has to turn up at
  // least once. With at most eight of them, 400 tries leave ample room, and the seed makes the run
  // repeatable.
  for (int i = 0; i < 400; ++i) {
    Item* item = t.Make(55, 0);
    items()->Enchant(item, t.Kind(55), 0, 2);
    necklace.insert(item->enchantment);
    if (item->enchantment == 133 || item->enchantment == 134) {
      EXPECT_EQ(item->amount % 5, 0);
      EXPECT_GE(item->amount, 10);
      EXPECT_LE(item->amount, 20);  // (2 + Random(3)) x 5
    } else {
      // The other bonuses use the same roll without the factor of five: 2 + Random(3) gives 2 to 4
      // at level 2.
      EXPECT_GE(item->amount, 2);
      EXPECT_LE(item->amount, 4);
    }
    delete item;
    Item* blade = t.Make(14, 1);
    items()->Enchant(blade, t.Kind(14), 0, 4);
    sword.insert(blade->enchantment);
    if (blade->enchantment == 128) {
      EXPECT_EQ(blade->amount, 5);
    }
    if (blade->enchantment == 135) {
      EXPECT_EQ(blade->amount, 50);
    }
    delete blade;
  }
  EXPECT_EQ(necklace, (std::set<u32>{129, 130, 131, 132, 133, 134}));
  EXPECT_EQ(sword, (std::set<u32>{128, 129, 130, 131, 132, 133, 134, 135}));
  // Poison at level 5 is 7 points; a kind that can take nothing stays plain.
  Item* axe = t.Make(1, 1);
  // Each call rolls afresh over the enchantment already there, so one axe can be tried until
  // poison comes up. The limit of 200 makes a missing poison bonus fail below rather than hang.
  for (int i = 0; i < 200 && axe->enchantment != 128; ++i) items()->Enchant(axe, t.Kind(1), 0, 5);
  EXPECT_EQ(axe->enchantment, 128);
  EXPECT_EQ(axe->amount, 7);
  delete axe;
  Item* staff = t.Make(10, 0);
  items()->Enchant(staff, t.Kind(10), 0, 3);
  EXPECT_EQ(staff->enchantment, 0);
  delete staff;
}

TEST_F(TreasureTest, PotionsAndArrows) {
  // The arguments are the variant, 3, and then how many. The potions come plain, without
  // enchantment or amount.
  items()->AddPotions(&list, 3, 2);
  ASSERT_EQ(list.Count(), 2);
  EXPECT_EQ(list.At(0)->variant, 3);
  EXPECT_EQ(list.At(0)->enchantment, 0);
  EXPECT_EQ(list.At(0)->amount, 0);
  list.Clear();
  SeedRandom(9);
  for (int i = 0; i < 30; ++i) {
    // Here the first number is a level, not a variant: 2, 4 and 5 are the variants that lie at
    // level 2.
    EXPECT_EQ(items()->AddRandomPotions(&list, 2, 1), 1);
    u32 v = list.At(list.Count() - 1)->variant;
    EXPECT_TRUE(v == 2 || v == 4 || v == 5) << v;
    list.Clear();
  }
  // No potion lies at level 3: nothing, and no endless search.
  EXPECT_EQ(items()->AddRandomPotions(&list, 3, 2), 0);
  EXPECT_EQ(list.Count(), 0);

  items()->AddArrows(&list, 1, 2, 3, 20);
  ASSERT_EQ(list.Count(), 20);
  std::set<u32> variants;
  for (i32 i = 0; i < list.Count(); ++i) {
    Item* quiver = list.At(i);
    EXPECT_EQ(quiver->kind, kKindQuiver);
    variants.insert(quiver->variant);
    EXPECT_EQ(quiver->amount % 5, 0);
    // The same roll as for the quivers above, now from level 3: 3 plus a draw of 0 to 4, times 5,
    // gives 15 to 35.
    EXPECT_GE(quiver->amount, 15);
    EXPECT_LE(quiver->amount, 35);
  }
  EXPECT_EQ(variants, (std::set<u32>{1, 2}));
}

TEST_F(TreasureTest, ShopAndChestCallsGiveWhatTheyAskFor) {
  SeedRandom(21);
  // One matching flag is enough, so the first mask takes quivers and weapons alike. At two items
  // for each entry, 17 items need at least nine matching entries in the level's table.
  const u32 required[3] = {kItemQuiver | kItemWeapon, kItemGoods, kItemArmour};
  for (u32 level = 1; level <= 5; ++level) {
    for (u32 r = 0; r < 3; ++r) {
      if (r == 1 && level > 3) continue;  // goods are stocked from levels 1 to 3
      list.Clear();
      EXPECT_EQ(items()->GenerateTreasure(&list, level, 17, required[r], 20, 4, 0), 17) << level << " " << r;
      for (i32 i = 0; i < list.Count(); ++i) EXPECT_TRUE(t.Kind(list.At(i)->kind)->flags & required[r]);
    }
    list.Clear();
    EXPECT_EQ(items()->GenerateTreasure(&list, level, 2, kItemLight, 0, level, kItemSpellbook), 2);
  }
}

}  // namespace
