/*
 * Checks the numbers and lookups of the spell table in a game built for each test: what a spell
 * costs, what its damage rolls give, and which school, colour and effect belong to it. The spells
 * are fetched by id through the fixture, and ids or effect numbers outside the table answer null.
 * Damage goes through the shared random generator, so the roll test seeds it first to stay
 * repeatable. The last test goes from an item's enchantment to a spell, its school and then a
 * colour.
 */
#include <gtest/gtest.h>

#include "ItemTestGame.h"

namespace {

class SpellTableTest : public ::testing::Test {
 protected:
  ItemTestGame t;
  Spell* Get(u32 id) { return t.game.spells->GetSpell(id); }
};

// Two steps in whole numbers: the level's share is added first, then the missing proficiency takes
// its percentage of that sum. Each division drops the fraction, so Heal at level 1 gains 50 / 100
// = 0.
TEST_F(SpellTableTest, CostGrowsWithLevelAndMissingProficiency) {
  Spell* fireball = Get(23);
  EXPECT_EQ(fireball->GetCost(10, 100), 27);  // 25 + 10 * 25 / 100
  EXPECT_EQ(fireball->GetCost(10, 50), 40);   // 27 + 50 * 27 / 100
  EXPECT_EQ(Get(8)->GetCost(1, 100), 14);     // Heal: 14 + 1 * 50 / 100
  EXPECT_EQ(Get(9)->GetCost(7, 100), 35);     // Mass heal: 28 + 7
}

TEST_F(SpellTableTest, DamageRollsStayInTheRangeAndTwoThirdsCuts) {
  Spell* fireball = Get(23);
  i32 low = 0, high = 0;
  fireball->GetDamageRange(10, low, high);
  EXPECT_EQ(low, 11);
  EXPECT_EQ(high, 16);
  SeedRandom(7);
  // Rolls index this array, which has room for 0 to 15. The range checks in the loop are therefore
  // ASSERTs, which leave the test before a bad index is used.
  int seen[16] = {};
  for (int i = 0; i < 500; ++i) {
    i32 d = fireball->RollDamage(10, 0);
    ASSERT_GE(d, 11);
    ASSERT_LE(d, 15);  // lo + Random(hi - lo): the top of the range is never rolled
    ++seen[d];
  }
  for (int d = 11; d <= 15; ++d) EXPECT_GT(seen[d], 0) << d;
  for (int i = 0; i < 100; ++i) {
    i32 d = fireball->RollDamage(10, 1);
    // The cut multiplies before it divides: 11 gives 22 / 3 = 7 and 15 gives 30 / 3 = 10.
    EXPECT_GE(d, 11 * 2 / 3);
    EXPECT_LE(d, 15 * 2 / 3);
  }
  // A monster of level 4 hits the party with the damage of level 12.
  fireball->GetDamageRange(12, low, high);
  EXPECT_EQ(low, 13);
  EXPECT_EQ(high, 19);
  // Spells without damage roll 0.
  EXPECT_EQ(Get(8)->RollDamage(30, 0), 0);
}

TEST_F(SpellTableTest, RecordsSchoolsAndColours) {
  EXPECT_EQ(Get(25), nullptr);
  EXPECT_EQ(Get(0)->flags, 0x1102u);
  EXPECT_STREQ(Get(0)->name, "");
  EXPECT_STREQ(Get(6)->shortName, "Rem. curse");
  EXPECT_STREQ(Get(24)->text, "This spell damages every monster in the line of view.");
  EXPECT_EQ(Get(19)->flags & kSpellPoisons, (u32)kSpellPoisons);
  int schools[5] = {};
  for (u32 id = 1; id < 25; ++id) ++schools[Get(id)->school];
  // The four counts add up to 24, so no spell from 1 to 24 lies outside schools 1 to 4.
  EXPECT_EQ(schools[1], 7);
  EXPECT_EQ(schools[2], 6);
  EXPECT_EQ(schools[3], 5);
  EXPECT_EQ(schools[4], 6);
  // Colours by index, and their remap records.
  EXPECT_EQ(t.game.spells->GetColour(11), nullptr);
  EXPECT_EQ(t.game.spells->GetColour(10)->id, 4863u);
  EXPECT_STREQ(t.game.spells->GetColour(0)->name, "(none)");
  EXPECT_EQ(Get(8)->colour, t.game.spells->GetColour(2));
  // Teleport has no effect; effects outside 1..10 are none.
  EXPECT_EQ(Get(12)->effectId, 0u);
  EXPECT_EQ(Get(12)->effect, nullptr);
  EXPECT_EQ(t.game.spells->GetEffect(0), nullptr);
  EXPECT_EQ(t.game.spells->GetEffect(11), nullptr);
}

TEST_F(SpellTableTest, SchoolColourOfScrollsAndOfEnchantmentsWithoutSpell) {
  SpellTable* spells = t.game.spells;
  Item* scroll = t.Make(kKindScroll, 0);
  scroll->enchantment = 8;  // Heal: healing school, no remap
  EXPECT_EQ(spells->GetSchoolColour(scroll), spells->GetColour(0));
  scroll->enchantment = 23;  // Fireball
  EXPECT_EQ(spells->GetSchoolColour(scroll), spells->GetColour(10));
  scroll->enchantment = 4;  // Stone skin: protection
  EXPECT_EQ(spells->GetSchoolColour(scroll), spells->GetColour(7));
  scroll->enchantment = 17;  // Curse
  EXPECT_EQ(spells->GetSchoolColour(scroll), spells->GetColour(9));
  // None of these is a spell from 1 to 24: 25 is the first id past the table, and 130 is one of
  // the item bonuses.
  for (u8 none : {0, 25, 127, 130, 255}) {
    scroll->enchantment = none;
    EXPECT_EQ(spells->GetSchoolColour(scroll), spells->GetColour(0)) << (int)none;
  }
  EXPECT_EQ(spells->GetSchoolColour(nullptr), spells->GetColour(0));
  // The scroll was never put in a list, so the test has to free it.
  delete scroll;
}

}  // namespace
