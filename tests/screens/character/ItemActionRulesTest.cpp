#include <gtest/gtest.h>

#include <string>

#include "content/ItemKind.h"
#include "core/Character.h"
#include "screens/character/ItemActionRules.h"

namespace {

TEST(ItemActionRules, TheVerbFollowsTheKindAndTheSlot) {
  struct Case {
    u32 flags, slot;
    const char* on;
    const char* off;
  } cases[] = {
      {kItemArmour, kSlotBodyArmour, "equipped", "removed"}, {kItemArmour, kSlotBoots, "equipped", "removed"},
      {kItemArmour, kSlotShield, "wielded", "removed"},  // a shield is held like a weapon
      {kItemWeapon, kSlotWeapon, "wielded", "removed"},      {kItemQuiver, kSlotQuiver, "selected", "unselected"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.flags << " slot " << c.slot);
    EXPECT_STREQ(EquipVerb(c.flags, c.slot, 1), c.on);
    EXPECT_STREQ(EquipVerb(c.flags, c.slot, 0), c.off);
  }
}

TEST(ItemActionRules, ANameEndingInSHasNoArticle) {
  struct Case {
    const char* name;
    const char* message;
  } cases[] = {
      {"Sword", "Anna wielded a Sword."}, {"Axe", "Anna wielded an Axe."},
      {"Boots", "Anna wielded Boots."},   {"Leather Gloves", "Anna wielded Leather Gloves."},
      {"", "Anna wielded a ."},
  };
  for (const Case& c : cases) {
    String message;
    ComposeEquipMessage(message, "Anna", "wielded", c.name);
    EXPECT_STREQ(message.CStr(), c.message) << c.name;
  }
}

TEST(ItemActionRules, TheSexRefusalSaysEquipForArmourAndWieldForTheRest) {
  struct Case {
    u32 flags, slot;
    const char* message;
  } cases[] = {
      {kItemArmour, kSlotBodyArmour, "Anna can't equip it."},
      {kItemArmour, kSlotShield, "Anna can't wield it."},
      {kItemWeapon, kSlotWeapon, "Anna can't wield it."},
      {kItemQuiver, kSlotQuiver, "Anna can't wield it."},
  };
  for (const Case& c : cases) {
    String message;
    ComposeSexRefusal(message, "Anna", c.flags, c.slot);
    EXPECT_STREQ(message.CStr(), c.message) << c.flags << " slot " << c.slot;
  }
}

// For each state of the member: the refusal to drink, to read a spellbook,
// to change a quiver and to change anything else (null: allowed).
TEST(ItemActionRules, TheUseRefusalsByTheMembersState) {
  const char* kDead = "%s is dead.";
  const char* kParalysed = "%s is paralyzed.";
  const char* kActedQuaff = "%s has finished the attack round, so can't quaff a potion.";
  const char* kActedLearn = "%s has finished the attack round, so can't learn a spell.";
  const char* kFight = "You can't take off/remove items during fight.";
  struct Case {
    ItemUser user;  // dead, paralysed, round runs, may act
    const char* quaff;
    const char* learn;
    const char* quiver;
    const char* other;
  } cases[] = {
      {{0, 0, 0, 0}, nullptr, nullptr, nullptr, nullptr},
      {{1, 0, 0, 0}, kDead, kDead, nullptr, nullptr},
      {{1, 1, 1, 0}, kDead, kDead, nullptr, kFight},
      {{0, 1, 0, 0}, nullptr, kParalysed, nullptr, nullptr},  // a paralysed member may drink
      {{0, 0, 1, 1}, nullptr, nullptr, nullptr, kFight},      // nobody changes more than a quiver in a round
      {{0, 0, 1, 0}, kActedQuaff, kActedLearn, nullptr, kFight},
      {{0, 1, 1, 0}, kActedQuaff, kParalysed, nullptr, kFight},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.user.dead << c.user.paralysed << c.user.roundRuns << c.user.mayAct);
    EXPECT_STREQ(QuaffRefusal(c.user), c.quaff);
    EXPECT_STREQ(LearnRefusal(c.user), c.learn);
    EXPECT_STREQ(EquipRefusal(c.user, 1), c.quiver);
    EXPECT_STREQ(EquipRefusal(c.user, 0), c.other);
  }
}

TEST(ItemActionRules, ASpellIsLearntOnlyByACasterOfItsSchoolWhoLacksIt) {
  struct Case {
    u32 exists, caster;
    i32 schoolValue;
    u32 knows, learns;
  } cases[] = {
      {1, 1, 2, 0, 1}, {1, 1, 2, 1, 0}, {1, 1, 0, 0, 0},
      {1, 0, 2, 0, 0}, {0, 1, 2, 0, 0},  // a book whose enchantment names no spell
  };
  for (const Case& c : cases)
    EXPECT_EQ(CanLearnSpell(c.exists, c.caster, c.schoolValue, c.knows), c.learns)
        << c.exists << c.caster << c.schoolValue << c.knows;
}

TEST(ItemActionRules, APotionsTailShowsThePointsItChanged) {
  struct Case {
    u32 potion;
    const char* tail;
  } cases[] = {
      {0, " (sp: 7/20)"}, {1, ""}, {2, " (sp: 7/20)"}, {3, " (hp: 30/40)"}, {4, ""}, {5, " (hp: 30/40)"}, {6, ""},
  };
  for (const Case& c : cases) {
    String tail;
    AppendPotionTail(tail, c.potion, 30, 40, 7, 20);
    EXPECT_STREQ(tail.CStr(), c.tail) << c.potion;
  }
}

TEST(ItemActionRules, TheCursorAfterAnItemIsUsedUp) {
  struct Case {
    i32 selected, count, after;
  } cases[] = {
      {1, 3, 1},   // the cell is still there (a stack that shrank, or the next item moved up)
      {2, 2, 1},   // the last cell went: the new last one
      {0, 0, -1},  // nothing left: nothing selected
      {-1, 2, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CellAfterUsedUp(c.selected, c.count), c.after) << c.selected << " of " << c.count;
}

}  // namespace
