// Where spells land: the cost by class, a member's spell at a monster, the
// bow shot, and a trap's or monster's spell at the party.
#include <gtest/gtest.h>

#include <string>

#include "content/Item.h"
#include "content/ItemKind.h"
#include "core/Character.h"
#include "core/Party.h"
#include "support/MapContentsTestGame.h"

namespace {

const u8 kWolf = 14, kDruid = 4;

// What a resistance leaves of v, as the kinds take it off.
i32 Resisted(i32 v, i32 percent) { return v - (i32)((i64)v * percent / 100); }

class SpellCasting : public ::testing::Test {
 protected:
  void SetUp() override {
    t.game.party = &party;
    caster.game = &t.game;
    caster.level = 3;  // the spells go by Intelligence, never by the level
    caster.intelligence = 10;
    caster.maxHp = 500;
    caster.hp = 100;
  }
  void TearDown() override { t.game.party = nullptr; }

  Spell* Get(u32 id) { return t.game.spells->GetSpell(id); }
  // A monster in the cell ahead of the party with more hit points than
  // any roll here takes, and without resistances unless a case sets one.
  MonsterInstance* Ahead(u8 kind, u8 level, i32 y = 2) {
    MonsterKind* k = t.Kind(kind);
    for (i8& r : k->resistance) r = 0;
    k->armourPercent = 0;
    MonsterInstance* monster = t.AddMonster(1, kind, level, 2, y);
    monster->hp = monster->maxHp = 1000;
    return monster;
  }

  MapContentsTestGame t;
  Map& map = t.MakeMap(5, 7, 0, 2, 5);
  Party party;
  Character caster;
};

TEST_F(SpellCasting, ThePowerACastCostsFollowsTheClassProficiencyForTheSchool) {
  // A class with a different proficiency in every school shows which one
  // each spell reads.
  ClassRecord& mage = party.classRecords[kClassMage];
  mage.values[ClassRecord::kSchoolHealing] = 100;
  mage.values[ClassRecord::kSchoolProtection] = 80;
  mage.values[ClassRecord::kSchoolCurse] = 60;
  mage.values[ClassRecord::kSchoolAttack] = 50;
  party.classRecords[kClassKnight].values[ClassRecord::kSchoolAttack] = 100;
  struct Case {
    u32 spell;
    i32 level;
    u32 classId;
    i32 cost;
  };
  const Case cases[] = {
      {23, 10, kClassKnight, 27},  // Fireball: 25 + 10 x 25 / 100
      {23, 10, kClassMage, 40},    // 27 + 50 x 27 / 100
      {8, 10, kClassMage, 19},     // Heal: 14 + 5, healing at 100
      {4, 10, kClassMage, 26},     // Stone skin: 22 + 20 x 22 / 100
      {15, 10, kClassMage, 37},    // Paralyze: 27 + 40 x 27 / 100
      {23, 10, 99, 54},            // no such class: no proficiency, twice the cost
      {0, 10, kClassMage, 0},      // the plain hit costs nothing
  };
  for (const Case& c : cases)
    EXPECT_EQ(Get(c.spell)->GetPower(c.level, c.classId), c.cost) << c.spell << " class " << c.classId;
  t.game.party = nullptr;
  EXPECT_EQ(Get(23)->GetPower(10, kClassKnight), 54) << "without a party no record helps";
}

TEST_F(SpellCasting, DamageSpellsRollByTheCastersIntelligenceAndTheKindTakesItsResistance) {
  struct Case {
    u32 spell;
    i8 resistance;
    u32 twoThirds;
  };
  const Case cases[] = {{18, 0, 0}, {19, 50, 0}, {21, 0, 1}, {22, 25, 0}, {23, 0, 1}, {24, 100, 0}, {20, 40, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.spell);
    map.ClearMonsters();
    MonsterInstance* monster = Ahead(kWolf, 5);
    t.Kind(kWolf)->resistance[c.spell] = c.resistance;
    SeedRandom(40 + c.spell);
    const i32 roll = Get(c.spell)->RollDamage(caster.intelligence, c.twoThirds);
    ASSERT_GT(roll, 0);
    SeedRandom(40 + c.spell);
    const i32 taken = Get(c.spell)->CastAtMonster(&caster, monster, map.GetCell(2, 2), c.twoThirds);
    EXPECT_EQ(taken, Resisted(roll, c.resistance));
    EXPECT_EQ(monster->hp, 1000 - taken);
  }
}

TEST_F(SpellCasting, VampiricTouchHealsTheCasterByWhatTheMonsterLost) {
  struct Case {
    i8 resistance;
    i32 hp, maxHp;
  };
  // Fully resisted heals by 0; a caster near the top stops at the maximum.
  for (Case c : {Case{0, 100, 500}, Case{100, 100, 500}, Case{0, 499, 500}}) {
    SCOPED_TRACE(testing::Message() << "resistance " << (int)c.resistance << ", hp " << c.hp);
    map.ClearMonsters();
    MonsterInstance* monster = Ahead(kWolf, 5);
    t.Kind(kWolf)->resistance[20] = c.resistance;
    caster.hp = c.hp;
    caster.maxHp = c.maxHp;
    const i32 taken = Get(20)->CastAtMonster(&caster, monster, map.GetCell(2, 2), 0);
    EXPECT_EQ(taken, monster->maxHp - monster->hp);
    if (c.resistance == 100) {
      EXPECT_EQ(taken, 0);
    }
    const i32 healed = c.hp + taken;
    EXPECT_EQ(caster.hp, healed < c.maxHp ? healed : c.maxHp);
  }
}

TEST_F(SpellCasting, ParalyzeAndCurseLastByTheCastersIntelligence) {
  struct Case {
    i32 intelligence;
    u8 paralysisCounter;  // the rounds plus one
    u8 curseRounds;
  };
  for (Case c : {Case{9, 2, 2}, Case{10, 3, 2}, Case{21, 4, 4}}) {
    SCOPED_TRACE(c.intelligence);
    map.ClearMonsters();
    MonsterInstance* monster = Ahead(kDruid, 5);
    caster.intelligence = c.intelligence;
    EXPECT_EQ(Get(15)->CastAtMonster(&caster, monster, map.GetCell(2, 2), 0), c.intelligence / 10 + 1);
    EXPECT_EQ(monster->paralysisRounds, c.paralysisCounter);
    EXPECT_EQ(Get(17)->CastAtMonster(&caster, monster, map.GetCell(2, 2), 0), c.intelligence / 7 + 1);
    EXPECT_EQ(monster->curseRounds, c.curseRounds);
    EXPECT_EQ(monster->curseAmount, (u8)c.intelligence);
    EXPECT_EQ(monster->hp, 1000) << "neither hurts";
  }
}

TEST_F(SpellCasting, DetectMindNamesTheMonsterWithItsLevelAndHitPointsInWhite) {
  MonsterInstance* monster = Ahead(kWolf, 7);
  monster->hp = 23;
  std::string name;
  {
    String text;
    t.Kind(kWolf)->GetMonsterName(monster, text);
    name = text.CStr();
  }
  ASSERT_FALSE(name.empty());
  EXPECT_EQ(Get(1)->CastAtMonster(&caster, monster, map.GetCell(2, 2), 0), 0);
  EXPECT_EQ(std::string(t.adventure->message.CStr()), name + "\rLevel: 7\rHp: 23");
  EXPECT_EQ(t.adventure->messageColour, t.game.colours[1].Value());
  EXPECT_EQ(monster->hp, 23);
}

TEST_F(SpellCasting, CleanWayPushesTheMonstersAheadToTheFarEndOfTheOpenLine) {
  // The party at (2, 5) facing north; the line ahead is open to row 0.
  MonsterInstance* monster = Ahead(kWolf, 5, 4);
  ASSERT_EQ(map.GetCell(2, 4)->monster[0], monster->id);
  EXPECT_EQ(Get(14)->CastAtMonster(&caster, monster, map.GetCell(2, 4), 0), 0);
  EXPECT_EQ(monster->x, 2);
  EXPECT_EQ(monster->y, 0);
  EXPECT_EQ(map.GetCell(2, 0)->monster[0], monster->id);
  EXPECT_EQ(map.GetCell(2, 4)->monster[0], 0);
  EXPECT_EQ(monster->hp, 1000);
}

TEST_F(SpellCasting, SpellsOfThePartyAndAMissingMonsterDoNothingToMonsters) {
  MonsterInstance* monster = Ahead(kWolf, 5);
  for (u32 id : {2u, 3u, 4u, 8u, 9u, 12u, 13u, 16u}) {
    EXPECT_EQ(Get(id)->CastAtMonster(&caster, monster, map.GetCell(2, 2), 0), 0) << id;
    EXPECT_EQ(monster->hp, 1000) << id;
    EXPECT_EQ(monster->paralysisRounds, 0) << id;
  }
  EXPECT_EQ(Get(23)->CastAtMonster(&caster, nullptr, nullptr, 0), 0);
}

TEST_F(SpellCasting, ABowShotAddsTheArrowsRangeToTheCastersRoll) {
  caster.damageMin = 3;
  caster.damageMax = 6;
  ItemKind* arrows = t.game.items->GetKind(kKindQuiver);
  ASSERT_NE(arrows, nullptr);
  for (u8 variant : {0, 1, 3}) {
    SCOPED_TRACE((int)variant);
    Item* quiver = t.Make(kKindQuiver, variant);
    caster.slots[kSlotQuiver] = quiver;
    i32 ac = 0, low = 0, high = 0, value = 0;
    arrows->GetBaseStats(variant, ac, low, high, value);
    i32 least = 1 << 30, most = -1;
    for (u32 seed = 1; seed <= 300; ++seed) {
      map.ClearMonsters();
      MonsterInstance* monster = Ahead(kWolf, 5);
      SeedRandom(seed);
      const i32 taken = t.adventure->ShootMonster(&caster, monster, map.GetCell(2, 2));
      EXPECT_EQ(monster->hp, 1000 - taken);
      least = taken < least ? taken : least;
      most = taken > most ? taken : most;
    }
    // Both rolls stop one short of the top of their range.
    EXPECT_EQ(least, 3 + low);
    EXPECT_EQ(most, 5 + (high > low ? high - 1 : low));
    caster.slots[kSlotQuiver] = nullptr;
    delete quiver;
  }
  // Without a quiver only the caster's own roll counts.
  map.ClearMonsters();
  MonsterInstance* monster = Ahead(kWolf, 5);
  const i32 taken = t.adventure->ShootMonster(&caster, monster, map.GetCell(2, 2));
  EXPECT_GE(taken, 3);
  EXPECT_LE(taken, 5);
}

}  // namespace
