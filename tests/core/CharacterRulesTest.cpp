// What changes a character in play: damage and death, poison, healing and
// raising, member spells, experience and levels.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "CharacterTestGame.h"
#include "content/Spell.h"
#include "content/SpellTable.h"

namespace {

// Each character is made through the fixture's test game, whose log also records the sounds
// played. The tests own their characters through unique_ptr and set fields directly to reach
// states that play would take long to produce.
class CharacterRules : public ::testing::Test {
 protected:
  CharacterTestGame t;
  // An Adventurer with the hit points, armour class and intelligence given.
  std::unique_ptr<Character> Make(i32 hp, i32 armourClass = 1, i32 intelligence = 5, u32 male = 1) {
    std::unique_ptr<Character> c(t.Make(kClassAdventurer, 5, 5, 20, intelligence, male));
    // Set after the character is built, so these replace the values it was made with. maxHp stays
    // as made, and a test that needs another maximum sets it itself.
    c->hp = hp;
    c->armourClass = armourClass;
    return c;
  }
  const Spell* SpellOf(u32 id) { return t.game.spells->GetSpell(id); }
};

}  // namespace

// The three routes differ only in what they take off first. Armour subtracts its class: 5 - 2 = 3.
// A spell loses the intelligence first and the percentage of the rest after: 20 - 8 = 12, less 25
// percent is 9, where the other order would give 7. Damage is then taken in one way, and the
// answer is the full blow: 40 against 10 hit points reports 40 and leaves 0.
TEST_F(CharacterRules, DamageIsReducedThenTakenAndCanKill) {
  enum Route { kPlain, kArmored, kResisted };
  struct Case {
    const char* what;
    Route route;
    i32 hp, armourClass, intelligence;
    i32 n, resistance;
    i32 taken, hpAfter;
    u32 dead;
  };
  const Case cases[] = {
      {"armour stops a weak blow", kArmored, 50, 7, 5, 5, 0, 0, 50, 0},
      {"armour takes its share", kArmored, 50, 2, 5, 5, 0, 3, 47, 0},
      {"intelligence, then 25 percent", kResisted, 50, 1, 8, 20, 25, 9, 41, 0},
      {"intelligence stops a spell", kResisted, 50, 1, 25, 20, 25, 0, 50, 0},
      {"nothing below 1", kPlain, 50, 1, 5, 0, 0, 0, 50, 0},
      {"a deadly hit", kPlain, 10, 1, 5, 40, 0, 40, 0, 1},
      // 16-bit hit points would have wrapped to a heal here.
      {"a hit beyond 16 bits still kills", kPlain, 10, 1, 5, 40000, 0, 40000, 0, 1},
      {"an armoured hit of the largest size", kArmored, 10, 1, 5, INT32_MAX, 0, INT32_MAX - 1, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto character = Make(c.hp, c.armourClass, c.intelligence);
    // Both conditions are set before the blow, so the checks at the end can tell a death, which
    // clears them, from a hit that leaves them alone.
    character->Poison(3);
    character->paralysed = 1;
    i32 taken = 0;
    switch (c.route) {
      case kPlain: taken = character->TakeDamage(c.n); break;
      case kArmored: taken = character->TakeDamageArmored(c.n); break;
      case kResisted: taken = character->TakeDamageResisted(nullptr, c.n, c.resistance); break;
    }
    EXPECT_EQ(taken, c.taken);
    EXPECT_EQ(character->hp, c.hpAfter);
    EXPECT_EQ(character->IsDead(), (int)c.dead);
    EXPECT_EQ(character->shownDamage, (u32)c.taken);
    // A blow that is stopped entirely must not raise the marker, even though the damage routine
    // ran.
    EXPECT_EQ((character->flags & kCharacterHitMarker) != 0, c.taken > 0);
    // Death ends every condition.
    EXPECT_EQ(character->GetPoison(), c.dead ? 0 : 3);
    EXPECT_EQ(character->IsParalyzed(), c.dead ? 0 : 1);
  }
}

TEST_F(CharacterRules, DeathSoundsByTheSexAndTheHitMarkerFades) {
  auto man = Make(5);
  auto woman = Make(5, 1, 5, 0);
  // 9 damage against 5 hit points kills. The order of the two calls is also the order of the
  // sounds in the log.
  man->TakeDamage(9);
  woman->TakeDamage(9);
  EXPECT_EQ(t.log.played,
            (std::vector<uint32_t>{CharacterTestGame::kDieManRecord, CharacterTestGame::kDieWomanRecord}));

  auto hit = Make(50);
  hit->TakeDamage(4);
  hit->TakeDamage(3);
  // Hits add up while the marker is still shown: 4 + 3 = 7.
  EXPECT_EQ(hit->shownDamage, 7u);
  std::vector<int> gone;
  // The answer is 1 only on the tick that takes the marker away, here the fifth. The sixth finds
  // no marker and answers 0 again.
  for (int tick = 0; tick < 6; ++tick) gone.push_back(hit->UpdateHitMarker());
  EXPECT_EQ(gone, (std::vector<int>{0, 0, 0, 0, 1, 0}));
  EXPECT_EQ(hit->shownDamage, 0u);
  EXPECT_EQ(hit->flags & kCharacterHitMarker, 0u);
}

TEST_F(CharacterRules, PoisonWeakensEveryFourthTickButNeverEndsByItself) {
  auto character = Make(50);
  character->Poison(3);
  // A tick takes the current strength and only then lets the fourth tick weaken it, so strength 3
  // costs 3 four times before it costs 2. From strength 1 it goes no lower, as the extra tick
  // after the loop confirms.
  std::vector<i32> losses;
  for (int tick = 0; tick < 10; ++tick) {
    const i32 before = character->hp;
    character->PoisonTick();
    losses.push_back(before - character->hp);
  }
  EXPECT_EQ(losses, (std::vector<i32>{3, 3, 3, 3, 2, 2, 2, 2, 1, 1}));
  character->PoisonTick();
  EXPECT_EQ(character->GetPoison(), 1);

  // A weaker poison keeps the strength and restarts the countdown.
  auto strong = Make(50);
  strong->Poison(5);
  strong->PoisonTick();
  strong->Poison(2);
  EXPECT_EQ(strong->GetPoison(), 5);
  // A countdown of 3 is that of fresh poison: three ticks pass, and the fourth one weakens it. The
  // tick between the two doses had already used up one.
  EXPECT_EQ(strong->poisonCountdown, 3);

  // Poison that kills stops; the dead take no ticks.
  auto weak = Make(2);
  weak->Poison(4);
  weak->PoisonTick();
  EXPECT_TRUE(weak->IsDead());
  // Death has cleared the poison and the hit points, so both are put back by hand. Only the dead
  // flag is left to stop the tick, which shows that the flag decides and not the hit points.
  weak->hp = 5;
  weak->poison = 4;
  weak->PoisonTick();
  EXPECT_EQ(weak->hp, 5);
}

TEST_F(CharacterRules, HealingRaisingAndTheMemberSpells) {
  struct Case {
    const char* what;
    u32 spell;
    u32 dead;
    i32 maxHp;
    i32 result;
    i32 hpAfter;
    u32 deadAfter;
  };
  // The caster's intelligence is 12: Heal gives 30.
  const Case cases[] = {
      {"heal", 8, 0, 100, 1, 40, 0},
      {"heal stops at the maximum", 8, 0, 35, 1, 35, 0},
      {"no heal for the dead", 8, 1, 100, 0, 0, 1},
      {"raise dead gives a tenth", 13, 1, 35, 1, 3, 0},
      {"raise dead gives at least 1", 13, 1, 5, 1, 1, 0},
      {"raise dead needs the dead", 13, 0, 35, 0, 10, 0},
      {"cure poison works on the dead too", 10, 1, 35, 1, 0, 1},
      {"cure paralysis not on the dead", 16, 1, 35, 0, 0, 1},
      {"other spells do nothing", 2, 0, 35, 0, 10, 0},
  };
  auto caster = Make(10, 1, 12);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto target = Make(10);
    // The maximum drives most rows: 10 + 30 stops at 35, and raising gives 35 / 10 = 3 but lifts 5
    // / 10 = 0 to 1 so that nobody is raised with no hit points.
    target->maxHp = c.maxHp;
    target->Poison(2);
    if (c.dead) target->TakeDamage(100);
    // This has to follow the killing blow, since death clears the conditions. Set earlier, it
    // would leave the dead rows nothing for the paralysis cure to refuse.
    target->paralysed = 1;
    EXPECT_EQ(target->ApplySpell(SpellOf(c.spell), caster.get()), c.result);
    EXPECT_EQ(target->hp, c.hpAfter);
    EXPECT_EQ(target->IsDead(), (int)c.deadAfter);
    if (c.spell == 10) {
      EXPECT_EQ(target->GetPoison(), 0);
    }
  }
  // Plain healing does not look at death.
  auto dead = Make(10);
  dead->TakeDamage(100);
  // -1 is a special amount that heals half of the maximum. The dead flag stays, so a caller that
  // must not heal the dead has to check it first, as the Heal spell does above.
  dead->HealHp(-1);
  EXPECT_EQ(dead->hp, dead->maxHp / 2);
  EXPECT_TRUE(dead->IsDead());

  // What a character has after each kind of cure, starting from 10 hit points, 10 spell points,
  // poison 2 and paralysis. Kinds 0 and 3 add half of a maximum (10 + 20 = 30 spell points, 10 +
  // 50 = 60 hit points), 2 and 5 fill up to it, 1 ends poison, 4 ends paralysis and 6 changes
  // nothing.
  struct CureCase {
    u32 kind;
    i32 hp, sp;
    u8 poison, paralysed;
  };
  // maxHp 100, maxSp 0 for the Adventurer made with sp 0: set both.
  for (CureCase c : {CureCase{0, 10, 30, 2, 1}, CureCase{1, 10, 10, 0, 1}, CureCase{2, 10, 40, 2, 1},
                     CureCase{3, 60, 10, 2, 1}, CureCase{4, 10, 10, 2, 0}, CureCase{5, 100, 10, 2, 1},
                     CureCase{6, 10, 10, 2, 1}}) {
    auto drinker = Make(10);
    drinker->maxHp = 100;
    drinker->maxSp = 40;
    drinker->sp = 10;
    drinker->Poison(2);
    drinker->paralysed = 1;
    drinker->Cure(c.kind);
    EXPECT_EQ(drinker->hp, c.hp) << c.kind;
    EXPECT_EQ(drinker->sp, c.sp) << c.kind;
    EXPECT_EQ(drinker->GetPoison(), c.poison) << c.kind;
    EXPECT_EQ(drinker->paralysed, c.paralysed) << c.kind;
  }
}

TEST_F(CharacterRules, ExperienceSaturatesAndLevelsGiveAllowances) {
  struct Case {
    i32 xp;
    // Wider than the stored experience, so a gain beyond 32 bits arrives whole and is cut at the
    // top instead of wrapping. Zero and negative gains are ignored.
    i64 n;
    i32 after;
  };
  for (Case c : {Case{100, 50, 150}, Case{100, 0, 100}, Case{100, -50, 100}, Case{100, (i64)1 << 40, INT32_MAX},
                 Case{INT32_MAX - 1, 5, INT32_MAX}}) {
    auto character = Make(10);
    character->xp = c.xp;
    character->AddXp(c.n);
    EXPECT_EQ(character->xp, c.after) << c.n;
  }

  auto adventurer = Make(10);
  // Without enough experience LevelUp answers 0 and changes nothing. SetXpToNextLevel then lifts
  // the experience to the next threshold, 400 for level 2, and each successful call gains one
  // level.
  EXPECT_EQ(adventurer->LevelUp(), 0);
  adventurer->SetXpToNextLevel();
  EXPECT_EQ(adventurer->xp, 400);
  EXPECT_EQ(adventurer->LevelUp(), 1);
  adventurer->SetXpToNextLevel();
  EXPECT_EQ(adventurer->LevelUp(), 1);
  EXPECT_EQ(adventurer->level, 3u);
  // Two levels' worth: each gives 4 points to spend and allows 2 raises of strength, dexterity and
  // endurance and 1 of intelligence.
  EXPECT_EQ(adventurer->points, 8);
  EXPECT_EQ(adventurer->strAllowance, 4);
  EXPECT_EQ(adventurer->dexAllowance, 4);
  EXPECT_EQ(adventurer->endAllowance, 4);
  EXPECT_EQ(adventurer->intAllowance, 2);

  // Hit points follow the raised endurance; the last point ends the
  // allowances left.
  const i32 maxHp = adventurer->maxHp;
  // The argument picks the attribute: 0 strength, 1 dexterity, 2 endurance, 3 intelligence.
  adventurer->RaiseAttribute(2);
  EXPECT_EQ(adventurer->baseEnd, 21);
  EXPECT_EQ(adventurer->maxHp, maxHp + 5);
  // The third raise is refused and costs no point. Of the 8 points, 1 went to endurance, 2 go here
  // and 4 to strength, which leaves the 1 checked below.
  for (int i = 0; i < 3; ++i) adventurer->RaiseAttribute(3);
  EXPECT_EQ(adventurer->intAllowance, 0);
  EXPECT_EQ(adventurer->baseInt, 7);  // the allowance of 2 ran out
  for (int i = 0; i < 4; ++i) adventurer->RaiseAttribute(0);
  EXPECT_EQ(adventurer->points, 1);
  adventurer->RaiseAttribute(1);
  EXPECT_EQ(adventurer->points, 0);
  EXPECT_EQ(adventurer->dexAllowance, 0);
  EXPECT_EQ(adventurer->endAllowance, 0);
  // Nothing left to spend: nothing changes.
  adventurer->RaiseAttribute(0);
  EXPECT_EQ(adventurer->baseStr, 9);
  EXPECT_EQ(adventurer->points, 0);
}

// A loaded save may hold points, allowances and attributes at the top of
// their range: a level and a raised attribute stay there.
TEST_F(CharacterRules, LevelsAndRaisedAttributesSaturateAtTheTop) {
  auto character = Make(10);
  character->points = character->strAllowance = character->dexAllowance = INT32_MAX;
  // One below the top, so both ways of arriving are covered: intelligence gains 1 and lands
  // exactly on the maximum, while endurance gains 2 and would wrap to a negative value in a plain
  // addition.
  character->endAllowance = character->intAllowance = INT32_MAX - 1;
  character->baseStr = INT32_MAX;
  character->SetXpToNextLevel();
  EXPECT_EQ(character->LevelUp(), 1);
  EXPECT_EQ(character->points, INT32_MAX);
  for (i32 allowance : {character->strAllowance, character->dexAllowance, character->endAllowance,
                        character->intAllowance})
    EXPECT_EQ(allowance, INT32_MAX);
  // Points and allowance are both there, so the raise is not refused for want of them. The
  // attribute itself is what has to stop at its maximum.
  character->RaiseAttribute(0);
  EXPECT_EQ(character->baseStr, INT32_MAX);
}

TEST_F(CharacterRules, ADamageRollStaysInTheRangeAndNamesTheWeapon) {
  auto character = Make(10);
  character->damageMin = 3;
  character->damageMax = 7;
  for (int i = 0; i < 50; ++i) {
    // Starts below the range, so a roll that never wrote its result would fail the check.
    i32 damage = 0;
    EXPECT_EQ(character->RollDamage(damage), nullptr);
    EXPECT_GE(damage, 3);
    EXPECT_LT(damage, 7);
  }
  Item* sword = t.Wear(*character, 14);
  // Set after the sword is worn, so these bounds hold whatever wearing it did to them. Equal
  // bounds are the edge case: there is nothing to draw between, and the roll gives that value, 4.
  character->damageMin = character->damageMax = 4;
  i32 damage = 0;
  EXPECT_EQ(character->RollDamage(damage), sword);
  EXPECT_EQ(damage, 4);
}
