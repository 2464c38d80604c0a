// The flying effect: its steps half a cell at a time, where it stops, the
// shapes it lands in, the death checks after a landing, and the busy
// counter every flight gives back.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "adventure/SpellLanding.h"
#include "content/SpellEffect.h"
#include "core/Character.h"
#include "core/Party.h"
#include "core/ScreenId.h"
#include "mapobjects/InteractAction.h"
#include "support/MapContentsTestGame.h"

namespace {

const u8 kWolf = 14;
// Spells by id.
const u32 kPlainHit = 0, kSparks = 18, kFireball = 23;
const i32 kDoorKind = 30, kWebKind = 31;

// An effect that writes down the depths it is drawn at; with explosion
// steps it plays an explosion of that many steps where it stops.
class RecordingEffect : public SpellEffect {
 public:
  void LoadImages(const RemapSet*) override {}
  void UnloadImages() override {}
  void Draw(i32 depth, i32, const ColourVariant*) override { Note(std::to_string(depth)); }
  u32 StartAnimation(i32, i32, const ColourVariant*) override { return explosionSteps ? 1 : 0; }
  // An explosion's step at a depth is written as "x" and the depth.
  u32 StepAnimation(i32 depth, i32, const ColourVariant*) override {
    Note(std::string("x").append(std::to_string(depth)));
    return ++stepped >= explosionSteps ? 1 : 0;
  }
  void Note(const std::string& what) {
    if (!draws.empty()) draws += ' ';
    draws += what;
  }

  std::string draws;
  u32 explosionSteps = 0;
  u32 stepped = 0;
};

// A 5 x 9 map, the party at its south end (2, 8) facing north, so depth d
// is cell (2, 8 - d); one healthy member and an actor who hits.
class FlyingEffect : public ::testing::Test {
 protected:
  void SetUp() override {
    t.game.party = &party;
    member.game = &t.game;
    member.hp = member.maxHp = 1000;
    party.members[0] = &member;
    actor.game = &t.game;
    actor.level = 10;
    actor.damageMin = 3;
    actor.damageMax = 6;
    actor.intelligence = 20;
    t.adventure->actor = &actor;
    t.AddKind(kDoorKind, 0, MapObject::kFlagDoor);
    t.AddKind(kWebKind, 0, MapObject::kFlagBurns);
  }
  void TearDown() override {
    party.members[0] = nullptr;
    t.game.party = nullptr;
  }

  // The spell of that id drawn by the recording effect.
  Spell* Recorded(u32 id) {
    spell = *t.game.spells->GetSpell(id);
    spell.effect = &effect;
    return &spell;
  }
  // A monster d cells ahead with more hit points than any hit here takes.
  MonsterInstance* Ahead(u8 id, i32 depth, i16 hp = 1000) {
    MonsterKind* kind = t.Kind(kWolf);
    for (i8& r : kind->resistance) r = 0;
    kind->armourPercent = 0;
    MonsterInstance* monster = t.AddMonster(id, kWolf, 5, 2, 8 - depth);
    monster->hp = monster->maxHp = hp;
    return monster;
  }
  void Start(Spell* flying, i32 startDepth, i32 range, u32 outgoing) {
    ASSERT_EQ(t.adventure->StartFlyingEffect(flying, startDepth, range, outgoing, 0, nullptr, 0), 1u);
    t.adventure->BeginViewAnimation();
  }
  // Steps the flight until it ends: the step that ended it, 0 for none.
  i32 FlyToTheEnd(u32* lastResult = nullptr) {
    for (i32 step = 1; step <= 30; ++step) {
      const u32 result = t.adventure->StepFlyingEffect();
      if (!t.adventure->flyingEffect) {
        if (lastResult) *lastResult = result;
        return step;
      }
    }
    return 0;
  }

  MapContentsTestGame t;
  Map& map = t.MakeMap(5, 9, 4, 2, 8);
  Party party;
  Character member;
  Character actor;
  RecordingEffect effect;
  Spell spell;
};

TEST_F(FlyingEffect, EachFlightStepsHalfACellAndEndsOnceWhereItMust) {
  struct Case {
    const char* name;
    u32 spell;
    i32 startDepth, range;
    u32 outgoing;
    i32 monsterDepth;  // 0: none
    u32 explosionSteps;
    const char* draws;
    i32 endStep;
    u32 hits;  // the monster, or the party for an incoming effect
  };
  const Case cases[] = {
      {"an arrow at the next cell is drawn twice at depth 1 and lands on its 4th step", kPlainHit, 0, 0, 1, 1, 0,
       "0 0 1 1", 4, 1},
      {"a blast of range 1 vanishes after four steps, short of a monster 3 cells on", kSparks, 0, 1, 1, 3, 0,
       "0 0 1 1", 5, 0},
      {"an arrow meeting nothing ends past depth 6, drawn up to depth 4", kPlainHit, 0, 0, 1, 0, 0,
       "0 0 1 1 2 2 3 3 4 4", 14, 0},
      {"an effect that explodes stays where it stopped until its explosion is done", kPlainHit, 0, 0, 1, 2, 3,
       "0 0 1 1 2 x2 x2 x2", 8, 1},
      {"an incoming effect from 2 cells reaches the party after 4 steps and lands on the 5th", kSparks, 2, 0, 0, 0, 0,
       "2 1 1 0 0", 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.MakeMap(5, 9, 4, 2, 8);
    effect.draws.clear();
    effect.stepped = 0;
    effect.explosionSteps = c.explosionSteps;
    member.hp = 1000;
    MonsterInstance* monster = c.monsterDepth ? Ahead(1, c.monsterDepth) : nullptr;
    Start(Recorded(c.spell), c.startDepth, c.range, c.outgoing);
    if (!c.outgoing) t.adventure->flyingEffect->level = 10;
    EXPECT_EQ(FlyToTheEnd(), c.endStep);
    EXPECT_EQ(effect.draws, c.draws);
    const u32 hit = c.outgoing ? (monster && monster->hp < 1000) : member.hp < 1000;
    EXPECT_EQ(hit, c.hits);
    EXPECT_EQ(t.adventure->busyCounter, 0u) << "the flight gave its animation back";
    EXPECT_EQ(t.adventure->viewRedrawRequest, 1u);
    t.adventure->viewRedrawRequest = 0;
  }
}

TEST_F(FlyingEffect, ACellFoundBlockedAtAnOddHalfStepIsWhereTheFlightLands) {
  // The monster steps in front while the arrow is between two half steps:
  // the arrow still lands on it and does not fly on forever; an effect
  // that explodes there plays its explosion on that cell.
  for (u32 explosionSteps : {0u, 2u}) {
    SCOPED_TRACE(explosionSteps);
    t.MakeMap(5, 9, 4, 2, 8);
    effect.draws.clear();
    effect.stepped = 0;
    effect.explosionSteps = explosionSteps;
    Start(Recorded(kPlainHit), 0, 0, 1);
    for (i32 step = 0; step < 3; ++step) t.adventure->StepFlyingEffect();
    ASSERT_EQ(t.adventure->flyingEffect->depth, 3);
    MonsterInstance* monster = Ahead(1, 1);
    EXPECT_EQ(FlyToTheEnd(), explosionSteps ? 3 : 2);
    EXPECT_EQ(effect.draws, explosionSteps ? "0 0 1 1 x1 x1" : "0 0 1 1 1");
    EXPECT_LT(monster->hp, 1000);
    EXPECT_EQ(t.adventure->busyCounter, 0u);
  }
}

TEST_F(FlyingEffect, AFlightTearsTheWebItPassesALookAlongTheLineDoesNot) {
  MapCell* web = map.GetCell(2, 7);
  web->kind = kWebKind;
  web->area = 1;
  MonsterInstance* monster = Ahead(1, 2);
  EXPECT_EQ(map.ClearStepsTo(2, 6), 2);
  EXPECT_EQ(t.Area(1).state, 0) << "the monster's look leaves the web whole";
  Start(Recorded(kPlainHit), 0, 0, 1);
  FlyToTheEnd();
  EXPECT_EQ(t.Area(1).state, 1);
  EXPECT_LT(monster->hp, 1000) << "the web did not stop the arrow";
}

TEST_F(FlyingEffect, ALandingReachesTheCellsAndMonstersOfItsShape) {
  // The party at (2, 8) facing north; a closed door two cells ahead.
  struct DoorBlocks : SpellLanding::LineBlock {
    u32 Blocks(MapCell* cell) override { return cell->kind == kDoorKind; }
  } block;
  auto place = [&](u8 id, i32 x, i32 y) { t.AddMonster(id, kWolf, 5, x, y); };
  struct Case {
    const char* name;
    u32 flags;
    i32 x, y;
    const char* monsters;  // "id x y" triples
    i32 doorY;             // a closed door at (2, doorY), 0 none
    const char* targets;   // "x,y:id" (r: two thirds), party as id 0
  };
  const Case cases[] = {
      {"an area next to the party hits the party, full at the centre and its two corners", kSpellArea, 2, 7,
       "1 1 6 2 2 6 3 3 6 4 1 7 5 2 7 6 3 7 7 1 8 8 3 8", 0,
       "1,6:1r 2,6:2r 3,6:3 1,7:4r 2,7:5 3,7:6r 1,8:7 2,8:0 3,8:8r"},
      {"an area at the map's edge covers only cells that exist", kSpellArea, 0, 0, "1 0 0 2 1 1", 0,
       "0,0:1 1,1:2r"},
      {"a line from the cell before the target to depth 5, through monsters", kSpellLine, 2, 5,
       "1 2 7 2 2 6 3 2 5 4 2 4 5 2 3", 0, "2,6:2 2,5:3 2,4:4 2,3:5"},
      {"a line stops at a closed door without a monster", kSpellLine, 2, 7, "1 2 7 2 2 4", 5, "2,7:1"},
      {"a door that holds a monster does not stop the line", kSpellLine, 2, 7, "1 2 5 2 2 4", 5, "2,5:1 2,4:2"},
      {"a line spell on a cell off the party's line lands nowhere", kSpellLine, 1, 7, "1 1 7", 0, ""},
      {"both monsters of a cell", kSpellBothMonsters, 2, 7, "1 2 7 2 2 7", 0, "2,7:1 2,7:2"},
      {"a lone monster of a single-target landing", 0, 2, 7, "1 2 7", 0, "2,7:1"},
      {"an empty cell", 0, 2, 7, "", 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    t.MakeMap(5, 9, 1, 2, 8);
    std::istringstream in(c.monsters);
    i32 id = 0, x = 0, y = 0;
    while (in >> id >> x >> y) place((u8)id, x, y);
    if (c.doorY) map.GetCell(2, c.doorY)->kind = kDoorKind;
    SpellLanding landing;
    landing.LayOut(map, c.x, c.y, c.flags, 2, 8, 0, -1, block,
                   t.game.random);
    std::string got;
    for (i32 i = 0; i < landing.count; ++i) {
      const SpellLanding::Target& target = landing.targets[i];
      if (!got.empty()) got += ' ';
      got += std::to_string(target.x) + "," + std::to_string(target.y) + ":" + std::to_string(target.monsterId) +
             (target.reduced ? "r" : "");
    }
    EXPECT_EQ(got, c.targets);
  }
}

TEST_F(FlyingEffect, TwoMonstersOfALandingCellAreBothCheckedAndBothDie) {
  // The first one's removal moves the second into its slot; both are
  // still found and taken off the map.
  Ahead(1, 1, 1);
  Ahead(2, 1, 1);
  Start(Recorded(kSparks), 0, 0, 1);
  EXPECT_EQ(FlyToTheEnd(), 4);
  EXPECT_EQ(map.monsters.Count(), 0);
  EXPECT_EQ(map.GetCell(2, 7)->monster[0], 0);
  EXPECT_EQ(map.GetCell(2, 7)->monster[1], 0);
  EXPECT_EQ(t.adventure->busyCounter, 0u);

  // A single-target spell hits one of two at random, and that one dies.
  t.MakeMap(5, 9, 1, 2, 8);
  Ahead(1, 1, 1);
  Ahead(2, 1, 1);
  Start(Recorded(kPlainHit), 0, 0, 1);
  FlyToTheEnd();
  ASSERT_EQ(map.monsters.Count(), 1);
  EXPECT_EQ(map.monsters.Get(0)->hp, 1) << "the other one is untouched";
  EXPECT_EQ(map.GetCell(2, 7)->monster[0], map.monsters.Get(0)->id);
}

TEST_F(FlyingEffect, ADyingTalkAfterALandingOpensTheConversationOverTheView) {
  // The first monster dies plainly, the second with a talk: the plain
  // death is no screen to switch to, the talk is.
  Ahead(1, 1, 1);
  MonsterInstance* talker = t.AddMonster(2, kWolf, 5, 2, 7, 1);
  talker->hp = talker->maxHp = 1;
  t.AddLink(1, kActionMonsterDeath, "message('Avenge me...');");
  Start(Recorded(kSparks), 0, 0, 1);
  u32 result = 0;
  EXPECT_EQ(FlyToTheEnd(&result), 4);
  EXPECT_EQ(result, (u32)kScreenConversation);
  EXPECT_EQ(t.adventure->kept, 1u);
  EXPECT_EQ(t.conversation->subject, talker);
  EXPECT_EQ(t.adventure->busyCounter, 0u);
}

TEST_F(FlyingEffect, AFireballNextToThePartyHurtsItAndItsCornersTakeTheFullRoll) {
  MonsterInstance* centre = t.AddMonster(1, kWolf, 5, 2, 7);
  MonsterInstance* corner = t.AddMonster(2, kWolf, 5, 3, 6);
  MonsterInstance* side = t.AddMonster(3, kWolf, 5, 1, 7);
  for (MonsterInstance* m : {centre, corner, side}) m->hp = m->maxHp = 1000;
  for (i8& r : t.Kind(kWolf)->resistance) r = 0;
  Start(Recorded(kFireball), 0, 0, 1);
  EXPECT_EQ(FlyToTheEnd(), 4);
  EXPECT_LT(member.hp, 1000) << "the party's cell lies in the square";
  EXPECT_LT(centre->hp, 1000);
  EXPECT_LT(corner->hp, 1000);
  EXPECT_LT(side->hp, 1000);
  EXPECT_EQ(t.adventure->busyCounter, 0u);
}

TEST_F(FlyingEffect, ADyingMonstersBurstFliesOnceTheArrowThatKilledItHasLanded) {
  t.Kind(kWolf)->flags |= MonsterKind::kPoisonBurst;
  Ahead(1, 1, 1);
  Start(Recorded(kPlainHit), 0, 0, 1);
  for (i32 step = 0; step < 4; ++step) t.adventure->StepFlyingEffect();
  t.Kind(kWolf)->flags &= ~(u32)MonsterKind::kPoisonBurst;
  EXPECT_EQ(map.monsters.Count(), 0);
  ASSERT_NE(t.adventure->flyingEffect, nullptr) << "the burst started";
  EXPECT_EQ(t.adventure->flyingEffect->outgoing, 0u);
  EXPECT_EQ(t.adventure->busyCounter, 1u) << "only the burst holds the view";
  EXPECT_EQ(FlyToTheEnd(), 1);
  EXPECT_LT(member.hp, 1000);
  EXPECT_EQ(t.adventure->busyCounter, 0u);
}

TEST_F(FlyingEffect, AMissileHitsThePartyOnlyWhileItsMonsterIsOnTheCurrentMap) {
  Spell* sparks = t.game.spells->GetSpell(kSparks);
  MonsterInstance* shooter = Ahead(1, 2);
  EXPECT_EQ(t.adventure->MonsterSpellHitsParty(shooter, nullptr, sparks), 0u);
  EXPECT_LT(member.hp, 1000);
  member.hp = 1000;
  MonsterInstance elsewhere;
  elsewhere.level = 30;
  EXPECT_EQ(t.adventure->MonsterSpellHitsParty(&elsewhere, nullptr, sparks), 0u);
  EXPECT_EQ(member.hp, 1000);
  member.hp = 0;
  member.Die();
  EXPECT_EQ(t.adventure->MonsterSpellHitsParty(nullptr, &t.Area(1), sparks), 1u) << "nobody left to act";
}

}  // namespace
