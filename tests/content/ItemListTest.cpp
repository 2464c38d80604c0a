/*
 * Builds item lists and checks where each item ends up after inserting, removing, merging and
 * resorting. The order follows the kind's sort key first, with variant and enchantment deciding
 * between items of one kind. An item taken out of a list belongs to the caller, which is why the
 * tests delete those themselves.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ItemTestGame.h"

namespace {

class ItemListTest : public ::testing::Test {
 protected:
  ItemTestGame t;
  // Declared after t, so it is destroyed first and the game it points to outlives it.
  ItemList list{&t.game};

  Item* Add(u32 kind, u32 variant, u8 enchantment = 0) {
    Item* item = t.Make(kind, variant);
    // Must be set before the insertion, because the enchantment helps to decide the item's place.
    item->enchantment = enchantment;
    list.Insert(item);
    return item;
  }
  std::vector<Item*> Order() {
    std::vector<Item*> items;
    for (i32 i = 0; i < list.Count(); ++i) items.push_back(list.At(i));
    return items;
  }
};

TEST_F(ItemListTest, InsertKeepsDisplayOrder) {
  Item* potion = Add(kKindPotion, 0);
  Item* mail = Add(17, 0);
  Item* axe = Add(1, 0);
  list.AddMoney(50);
  Item* money = list.At(0);
  EXPECT_EQ(money->kind, kKindMoney);
  EXPECT_EQ(money->valueBonus, 50);
  EXPECT_EQ(Order(), (std::vector<Item*>{money, axe, mail, potion}));
  // Two quivers of the same kind sort by variant.
  Item* iron = Add(kKindQuiver, 1);
  Item* wooden = Add(kKindQuiver, 0);
  EXPECT_EQ(list.IndexOf(wooden) + 1, list.IndexOf(iron));
  // Equal items go after the ones already there.
  Item* secondAxe = Add(1, 0);
  EXPECT_EQ(list.IndexOf(secondAxe), list.IndexOf(axe) + 1);
}

TEST_F(ItemListTest, ScrollsSortBySpellAndTheEnchantmentTestStandsAlone) {
  Item* bless = Add(kKindScroll, 0, 2);        // scroll key 103
  Item* heal = Add(kKindScroll, 0, 8);         // 105
  Item* removeCurse = Add(kKindScroll, 0, 6);  // 104
  EXPECT_EQ(Order(), (std::vector<Item*>{bless, removeCurse, heal}));
  Item* noSpell = Add(kKindScroll, 0, 40);  // names no spell: key 0, first
  EXPECT_EQ(list.At(0), noSpell);

  ItemList rings(&t.game);
  Item* old = t.Make(14, 0);
  old->enchantment = 130;
  rings.Insert(old);
  // Higher variant, lower enchantment: the enchantment test alone places it first.
  Item* fresh = t.Make(14, 3);
  fresh->enchantment = 129;
  rings.Insert(fresh);
  EXPECT_EQ(rings.At(0), fresh);
}

TEST_F(ItemListTest, RemovalTagsAndMoving) {
  Item* a = Add(1, 0);
  Item* b = Add(17, 0);
  b->tag = CopyItemText("3@Amulet");
  // Tags match without regard to case but only as a whole. An empty or null tag finds nothing,
  // even though the axe in this list has no tag.
  EXPECT_EQ(list.FindByTag("3@AMULET"), b);
  EXPECT_EQ(list.FindByTag(""), nullptr);
  EXPECT_EQ(list.FindByTag(nullptr), nullptr);
  EXPECT_EQ(list.FindByTag("3@amulets"), nullptr);
  Item* taken = list.TakeByTag("3@amulet");
  EXPECT_EQ(taken, b);
  EXPECT_EQ(list.Count(), 1);
  list.Remove(taken);  // not in the list: nothing happens
  EXPECT_EQ(list.Count(), 1);
  delete taken;
  EXPECT_EQ(list.RemoveAt(1), nullptr);
  EXPECT_EQ(list.RemoveAt(-1), nullptr);
  EXPECT_EQ(list.At(5), nullptr);
  EXPECT_EQ(list.RemoveAt(0), a);
  delete a;

  Add(kKindPotion, 0);
  Add(17, 0);
  ItemList other(&t.game);
  other.AddMoney(5);
  Item* axe = t.Make(1, 0);
  other.Insert(axe);
  // Merges by display order instead of appending: the mail and the potion land behind the money
  // and axe already there.
  list.MoveAllTo(other);
  EXPECT_EQ(list.Count(), 0);
  ASSERT_EQ(other.Count(), 4);
  EXPECT_EQ(other.At(0)->kind, kKindMoney);
  EXPECT_EQ(other.At(1), axe);
  EXPECT_EQ(other.At(2)->kind, 17);
  EXPECT_EQ(other.At(3)->kind, kKindPotion);
  other.Clear();
  EXPECT_EQ(other.Count(), 0);
}

TEST_F(ItemListTest, ResortOrdersAndReversesEqualItems) {
  Item* first = t.Make(1, 0);
  Item* second = t.Make(1, 0);
  Item* money = t.Make(kKindMoney, 0);
  // Appended out of order, as a save loads them.
  list.items.Push(first);
  list.items.Push(second);
  list.items.Push(money);
  // Equal items come out in reverse, unlike with Insert, which puts a newcomer after its equals.
  // Resorting twice would therefore swap the two axes back.
  list.Resort();
  EXPECT_EQ(Order(), (std::vector<Item*>{money, second, first}));
}

}  // namespace
