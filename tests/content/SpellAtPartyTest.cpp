// Spells that reach the party: a monster's (its level and kind decide the
// power) and a trap's (its area's value is the level).
#include <gtest/gtest.h>

#include "content/MonsterInstance.h"
#include "content/Spell.h"
#include "content/SpellTable.h"
#include "core/PartyTestGame.h"
#include "mapobjects/MapArea.h"

namespace {

class SpellAtParty : public ::testing::Test {
 protected:
  SpellAtParty() {
    for (i32 slot = 0; slot < 4; ++slot) t.Member(slot, 100);
  }
  Spell* Get(u32 id) { return t.game.spells->GetSpell(id); }
  Character* const* Members() const { return t.party->members; }
  i32 TotalHp() const {
    i32 total = 0;
    for (i32 i = 0; i < 4; ++i) total += Members()[i] ? Members()[i]->hp : 0;
    return total;
  }
  PartyTestGame t;
};

TEST_F(SpellAtParty, AMonstersDamageSpellHurtsAndOthersDoNothing) {
  MonsterInstance druid;
  druid.kind = 4;
  druid.level = 5;
  // Lightning reaches every member with the damage of three times the level.
  Get(24)->HitPartyFromMonster(&druid);
  EXPECT_LT(TotalHp(), 400);
  // Heal and Teleport are no spells to throw at a party.
  const i32 before = TotalHp();
  Get(8)->HitPartyFromMonster(&druid);
  Get(14)->HitPartyFromMonster(&druid);
  EXPECT_EQ(TotalHp(), before);
  // Paralyze strikes one member, never with damage.
  Get(15)->HitPartyFromMonster(&druid);
  EXPECT_EQ(TotalHp(), before);
}

TEST_F(SpellAtParty, ATrapsLevelComesFromItsAreaAndNeverHeals) {
  MapArea trap;
  trap.value = 3;
  Get(23)->HitPartyFromObject(&trap);  // a fireball of (3 + 2) x 2
  EXPECT_LT(TotalHp(), 400);
  for (Character* member : t.party->members) member->hp = 50;
  trap.value = -20;  // damaged map bytes: counts as level 0
  Get(23)->HitPartyFromObject(&trap);
  for (Character* member : t.party->members) EXPECT_LE(member->hp, 50);
}

TEST_F(SpellAtParty, NobodyLivingIsNoTarget) {
  for (i32 slot = 0; slot < 4; ++slot) t.DeadMember(slot);
  MonsterInstance mage;
  mage.kind = 9;
  mage.level = 5;
  for (u32 id : {15u, 17u, 18u, 23u}) Get(id)->HitPartyFromMonster(&mage);
  for (Character* member : t.party->members) EXPECT_EQ(member->hp, 0);
}

}  // namespace
