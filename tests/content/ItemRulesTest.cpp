/*
 * Pins down what items are worth, what they are called, how they are described, what creation
 * fills in and where equipped pictures are placed. The fixture holds one ItemTestGame, built anew
 * for each test. A test makes an item from kind and variant, writes its enchantment, amount,
 * bonus, name or tag directly, and compares what the item functions then report, so one item can
 * serve several cases in turn.
 */
#include <gtest/gtest.h>

#include <memory>

#include "ItemTestGame.h"

namespace {

class ItemRulesTest : public ::testing::Test {
 protected:
  // As a fixture member it outlives the items, which are locals of the test body and are freed
  // when the body returns.
  ItemTestGame t;
  std::unique_ptr<Item> Make(u32 kind, u32 variant) { return std::unique_ptr<Item>(t.Make(kind, variant)); }
  // The variant of a kind whose name is `name` ("" the plain one).
  u32 VariantNamed(u32 kind, const char* name) {
    ItemKind* k = t.Kind(kind);
    for (u32 v = 0; v < k->variantCount; ++v)
      if (std::string(k->variants[v].name) == name) return v;
    // ADD_FAILURE also works in a function that returns a value, where the ASSERT macros do not
    // compile. The test goes on with variant 0, so later mismatches may only follow from this one.
    ADD_FAILURE() << "no variant " << name << " of kind " << kind;
    return 0;
  }
};

TEST_F(ItemRulesTest, StatsAddVariantModifiersAndValuesFollowEnchantments) {
  i32 ac, low, high, value;
  auto axe = Make(2, VariantNamed(2, "Bronze"));
  GetItemStats(t.Kind(2), axe.get(), ac, low, high, value);
  EXPECT_EQ(t.Name(axe.get()), "Bronze Battle Axe");
  EXPECT_EQ(low, 5);
  EXPECT_EQ(high, 24);
  EXPECT_EQ(value, 1900);

  // The Rusty variant costs the mail 2 armour class and 200 in value: Descriptions shows the plain
  // one as AC 6 and 600.
  auto mail = Make(17, VariantNamed(17, "Rusty"));
  GetItemStats(t.Kind(17), mail.get(), ac, low, high, value);
  EXPECT_EQ(t.Name(mail.get()), "Rusty Mail (male)");
  EXPECT_EQ(ac, 4);
  EXPECT_EQ(value, 400);

  auto dagger = Make(5, VariantNamed(5, "Bronze"));
  EXPECT_EQ(t.Value(dagger.get()), 40);
  dagger->valueBonus = -100;  // below 0 is worth nothing
  EXPECT_EQ(t.Value(dagger.get()), 0);

  auto scroll = Make(kKindScroll, 0);
  scroll->enchantment = 23;
  EXPECT_EQ(t.Value(scroll.get()), 96);  // 40 + 140 * 2 / 5
  auto book = Make(kKindSpellbook, 0);
  book->enchantment = 23;
  EXPECT_EQ(t.Value(book.get()), 1220);  // 100 + 140 * 8

  // Charges: amount x price / 2. Detect mind has price 18.
  auto staff = Make(11, 0);
  staff->enchantment = 1;
  staff->amount = 3;
  EXPECT_EQ(t.Value(staff.get()), 400 + 27);
  // A bonus: x 150 %, "to undead" 5 more a point.
  auto sword = Make(14, VariantNamed(14, ""));
  // The plain sword is worth 500, and 500 x 1.5 = 750. Enchantment 135 then adds 50 points x 5 =
  // 250.
  sword->enchantment = 129;
  sword->amount = 2;
  EXPECT_EQ(t.Value(sword.get()), 750);
  sword->enchantment = 135;
  sword->amount = 50;
  EXPECT_EQ(t.Value(sword.get()), 750 + 250);
  // An enchantment that names no spell adds nothing.
  sword->enchantment = 60;
  EXPECT_EQ(t.Value(sword.get()), 500);

  // A quiver is worth its arrows.
  auto quiver = Make(kKindQuiver, 4);
  quiver->amount = 15;
  EXPECT_EQ(t.Value(quiver.get()), 600);

  auto sun = Make(58, 0);
  auto amulet = Make(59, 0);
  EXPECT_EQ(t.Name(sun.get()), "Sun Amulet");
  EXPECT_EQ(t.Value(sun.get()), 300);
  EXPECT_EQ(t.Name(amulet.get()), "Amulet");
  EXPECT_EQ(t.Value(amulet.get()), 150);
}

// An own name replaces the variant's name and also the arrow type, so two wooden arrows read "(2
// arrows)". The gender is not added to an own name that already ends in it, even as "(Female)".
// Money is written in thousands from 10000 on.
TEST_F(ItemRulesTest, NamesOfEveryRule) {
  // A gold of 0 or a null ownName leaves the created item's field alone, while enchantment and
  // amount are overwritten in every row, scroll defaults included.
  struct Case {
    u32 kind;
    u32 variant;
    u8 enchantment;
    u8 amount;
    i32 gold;
    const char* ownName;
    const char* expected;
  } cases[] = {
      {14, 4, 0, 0, 0, nullptr, "Mithril Sword"},
      {14, 1, 0, 0, 0, nullptr, "Sword"},
      {kKindPotion, 3, 0, 0, 0, nullptr, "Healing potion"},
      {kKindQuiver, 4, 0, 15, 0, nullptr, "Quiver (15 holy arrows)"},
      {kKindQuiver, 0, 0, 1, 0, nullptr, "Quiver (1 wooden arrow)"},
      {kKindQuiver, 0, 0, 0, 0, nullptr, "Quiver (empty)"},
      {kKindQuiver, 0, 0, 2, 0, "Elf Quiver", "Elf Quiver (2 arrows)"},
      {kKindQuiver, 0, 0, 0, 0, "Elf Quiver", "Elf Quiver (empty)"},
      {kKindScroll, 0, 23, 1, 0, nullptr, "Scroll of Fireball"},
      {kKindScroll, 0, 40, 1, 0, nullptr, "Scroll of ?"},
      {kKindSpellbook, 0, 6, 0, 0, nullptr, "Spellbook (Rem. curse)"},
      {kKindSpellbook, 0, 200, 0, 0, nullptr, "Spellbook (?)"},
      {kKindMoney, 0, 0, 0, 9999, nullptr, "Money (9999\t)"},
      {kKindMoney, 0, 0, 0, 10000, nullptr, "Money (10K\t)"},
      {kKindMoney, 0, 0, 0, 25000, nullptr, "Money (25K\t)"},
      {kKindMoney, 0, 0, 0, -5, nullptr, "Money (4294967291\t)"},  // a negative amount is at most 9999
      {22, 0, 0, 0, 0, nullptr, "Rusty Plate Mail (female)"},
      {22, 0, 0, 0, 0, "Queen's armour (Female)", "Queen's armour (Female)"},
      {18, 1, 0, 0, 0, "Mail", "Mail (female)"},
      {75, 1, 0, 0, 0, nullptr, "Blue Small Key"},
  };
  for (const Case& c : cases) {
    auto item = Make(c.kind, c.variant);
    item->enchantment = c.enchantment;
    item->amount = c.amount;
    if (c.gold) item->valueBonus = c.gold;
    if (c.ownName) item->name = CopyItemText(c.ownName);
    EXPECT_EQ(t.Name(item.get()), c.expected);
  }
}

// A quest tag outranks the magic mark, and a $ after the @ cancels the quest mark, so the same
// enchantment of 130 is marked, unmarked and marked again.
TEST_F(ItemRulesTest, MarksQuestItemsAndMagicButNotScrolls) {
  auto sword = Make(14, 1);
  String text;
  // Both start at 9, which no check expects, so a 0 proves that GetItemName wrote the output.
  u32 enchanted = 9, quest = 9;
  GetItemName(t.Kind(14), sword.get(), text, enchanted, quest);
  EXPECT_EQ(enchanted, 0u);
  EXPECT_EQ(quest, 0u);
  sword->enchantment = 130;
  GetItemName(t.Kind(14), sword.get(), text, enchanted, quest);
  EXPECT_EQ(enchanted, 1u);
  sword->tag = CopyItemText("1@ring");  // a quest item: no magic mark
  GetItemName(t.Kind(14), sword.get(), text, enchanted, quest);
  EXPECT_EQ(quest, 1u);
  EXPECT_EQ(enchanted, 0u);
  // Freed first, since replacing the pointer alone would leak the old tag.
  delete[] sword->tag;
  sword->tag = CopyItemText("1@$sold");
  GetItemName(t.Kind(14), sword.get(), text, enchanted, quest);
  EXPECT_EQ(quest, 0u);
  EXPECT_EQ(enchanted, 1u);
  sword->enchantment = 77;  // names nothing: not magic
  GetItemName(t.Kind(14), sword.get(), text, enchanted, quest);
  EXPECT_EQ(enchanted, 0u);
  auto scroll = Make(kKindScroll, 0);
  GetItemName(t.Kind(kKindScroll), scroll.get(), text, enchanted, quest);
  EXPECT_EQ(enchanted, 0u);
}

// The parts are joined by \r: name, armour class or damage, enchantment, value. Passing 0 leaves
// the value out. An empty quiver stops after its name, and money gets no value line even when one
// is asked for.
TEST_F(ItemRulesTest, Descriptions) {
  auto mail = Make(17, 1);
  EXPECT_EQ(t.Describe(mail.get()), "Mail (male)\rAC: 6\rValue: 600");
  auto axe = Make(1, 1);
  EXPECT_EQ(t.Describe(axe.get(), 0), "Hand Axe\rDam: 4-12");
  axe->enchantment = 128;
  axe->amount = 5;
  EXPECT_EQ(t.Describe(axe.get(), 0), "Hand Axe\rDam: 4-12\r+5 poison damage");
  axe->enchantment = 135;
  axe->amount = 50;
  EXPECT_EQ(t.Describe(axe.get(), 0), "Hand Axe\rDam: 4-12\r+50% to undead");
  auto staff = Make(11, 0);
  staff->enchantment = 20;
  staff->amount = 2;
  EXPECT_EQ(t.Describe(staff.get(), 0), "Gothic Staff\rDam: 3-9\rVampiric touch (2 charges)");
  staff->enchantment = 99;  // no spell: no charges line
  EXPECT_EQ(t.Describe(staff.get(), 0), "Gothic Staff\rDam: 3-9");
  auto quiver = Make(kKindQuiver, kHolyArrowVariant);
  EXPECT_EQ(t.Describe(quiver.get(), 0), "Quiver (empty)");
  // The undead line comes from the holy arrows themselves, as the quiver's enchantment is not set
  // here.
  quiver->amount = 10;
  EXPECT_EQ(t.Describe(quiver.get()), "Quiver (10 holy arrows)\rDam: 7-11\r+50% to undead\rValue: 400");
  auto money = Make(kKindMoney, 0);
  money->valueBonus = 12;
  EXPECT_EQ(t.Describe(money.get()), "Money (12\t)");
  auto scroll = Make(kKindScroll, 0);
  scroll->enchantment = 8;
  EXPECT_EQ(t.Describe(scroll.get()), "Scroll of Heal\rValue: 48");
}

TEST_F(ItemRulesTest, CreatingSetsGenderColourAndScrollDefaults) {
  auto male = Make(17, 3);
  // genderUse works as two bits, 1 for men and 2 for women, so 3 is both. IsUsableBySex instead
  // takes 1 for a man and 0 for a woman.
  EXPECT_EQ(male->genderUse, 1);
  EXPECT_EQ(male->colour, t.Kind(17)->GetVariantColour(3));
  EXPECT_EQ(male->colour, 2);  // Mithril mail
  auto female = Make(18, 0);
  EXPECT_EQ(female->genderUse, 2);
  auto both = Make(23, 0);
  EXPECT_EQ(both->genderUse, 3);
  auto scroll = Make(kKindScroll, 0);
  EXPECT_EQ(scroll->enchantment, 1);
  EXPECT_EQ(scroll->amount, 1);
  auto book = Make(kKindSpellbook, 0);
  EXPECT_EQ(book->enchantment, 1);
  EXPECT_FALSE(t.Kind(17)->IsUsableBySex(0));
  EXPECT_TRUE(t.Kind(17)->IsUsableBySex(1));
  EXPECT_FALSE(t.Kind(18)->IsUsableBySex(1));
  EXPECT_TRUE(t.Kind(23)->IsUsableBySex(0));
  // The two kinds share this bare name; the "(male)" or "(female)" in an item's displayed name is
  // added by GetItemName.
  EXPECT_STREQ(t.Kind(17)->name, "Mail");
  EXPECT_STREQ(t.Kind(18)->name, "Mail");
  EXPECT_STREQ(t.game.items->GetColour(0)->name, "(none)");
  EXPECT_EQ(t.game.items->GetColour(0)->Table(), nullptr);
  EXPECT_EQ(t.game.items->GetColour(48)->id, 6613u);
  EXPECT_EQ(t.game.items->GetColour(49), nullptr);
  EXPECT_STREQ(t.game.items->GetBonus(133), "hp");
  EXPECT_STREQ(t.game.items->GetBonus(136), "");
}

TEST_F(ItemRulesTest, PaperDollRecordsByWearer) {
  struct Case {
    u32 kind;
    u32 male;
    i32 x, y;
  } cases[] = {
      {23, 1, 41, 38}, {23, 0, 40, 39},  // armour: women wear their own picture
      {1, 1, 16, 72},  {1, 0, 19, 70},   // one picture, placed per wearer
      {45, 0, 34, 75},                   // female only: its own record
  };
  for (const Case& c : cases) {
    // No row expects -1, so a coordinate left unwritten fails the check.
    i32 x = -1, y = -1;
    t.Kind(c.kind)->GetEquippedImage(c.male, x, y);  // no game data: no picture
    EXPECT_EQ(x, c.x) << c.kind;
    EXPECT_EQ(y, c.y) << c.kind;
  }
}

// A saved item may carry any 32-bit value bonus: the value saturates
// instead of overflowing, and a negative one counts as nothing.
TEST(ItemRules, ValuesFromHugeBonusesSaturate) {
  // Declared before the items, so it is destroyed after them.
  ItemTestGame t;
  std::unique_ptr<Item> sword(t.Make(14, 1));
  sword->valueBonus = 0x7fffffff;
  EXPECT_EQ(t.Value(sword.get()), INT32_MAX);
  // 2147483647 x 1.5 is about 3.2 billion, so the multiplication needs the limit as much as the
  // addition does.
  sword->enchantment = 128;  // a bonus enchantment multiplies by 1.5
  EXPECT_EQ(t.Value(sword.get()), INT32_MAX);
  // Enchantment 128 is still set, so the negative case is checked together with the multiplier.
  sword->valueBonus = INT32_MIN;
  EXPECT_EQ(t.Value(sword.get()), 0);
  std::unique_ptr<Item> quiver(t.Make(kKindQuiver, 0));
  quiver->amount = 255;
  quiver->valueBonus = 0x7fffffff;
  EXPECT_EQ(t.Value(quiver.get()), INT32_MAX);
}

}  // namespace
