// The attack command on a small seeded map: who may strike, which monster
// a member hits, the bow's shot and its quiver, a kill with its experience
// and loot, and a killed monster freed exactly once.
#include <gtest/gtest.h>

#include <string>

#include "adventure/BattleRules.h"
#include "content/Item.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "core/Character.h"
#include "core/Party.h"
#include "support/MapContentsTestGame.h"
#include "support/SeatedParty.h"

namespace {

const u8 kWolf = 14;

class Attacks : public ::testing::Test {
 protected:
  void SetUp() override {
    seated.Seat(t, 0);
    for (i32 i = 0; i < kPartySize; ++i) members[i].damageMin = members[i].damageMax = 5;
  }
  void TearDown() override { seated.Release(t); }

  // A wolf in the cell ahead (or further ahead) that no blow here kills,
  // without armour or resistances.
  MonsterInstance* Wolf(u8 id, i32 y, i16 hp = 1000) {
    MonsterKind* kind = t.Kind(kWolf);
    for (i8& r : kind->resistance) r = 0;
    kind->armourPercent = 0;
    MonsterInstance* monster = t.AddMonster(id, kWolf, 5, 2, y);
    monster->hp = monster->maxHp = hp;
    return monster;
  }
  // A bow in slot 9 and a quiver of that many arrows in slot 13, both in
  // the member's inventory.
  Item* Arm(Character& member, u32 arrows) {
    Item* bow = t.Make(kKindShortBow, 0);
    member.AddItem(bow);
    member.slots[kSlotWeapon] = bow;
    Item* quiver = t.Make(kKindQuiver, 0);
    quiver->amount = arrows;
    member.AddItem(quiver);
    member.slots[kSlotQuiver] = quiver;
    return quiver;
  }
  // Every monster gone, from the list and the cells.
  void ClearMonsters() {
    map.ClearMonsters();
    for (i32 i = 0; i < map.width * map.height; ++i) map.cells[i].monster[0] = map.cells[i].monster[1] = 0;
  }
  // The members back in their slots, alive and able, without weapons, the
  // screen between rounds.
  void ResetParty(u32 mayAct) {
    for (i32 i = 0; i < kPartySize; ++i) {
      Character& member = members[i];
      member.flags &= ~(u32)kCharacterDead;
      member.paralysed = 0;
      member.roundFlag = mayAct;
      member.slots[kSlotWeapon] = nullptr;
      member.slots[kSlotQuiver] = nullptr;
      party.members[i] = &member;
    }
    t.adventure->roundFlag = 0;
    t.adventure->monstersTurnPending = 0;
    t.adventure->messageShown = 0;
    t.adventure->busyCounter = 0;
  }
  const char* Message() { return t.adventure->messageShown ? t.adventure->message.CStr() : ""; }

  MapContentsTestGame t;
  Map& map = t.MakeMap(5, 9, 0, 2, 7);
  SeatedParty seated;
  Party& party = seated.party;
  Character* members = seated.members;
};

TEST_F(Attacks, RefusalsKeepTheMembersActionAndSayWhy) {
  enum Front : u32 { kBothAlive, kBothDead, kFirstDeadSecondEmpty, kFirstDeadSecondAlive };
  struct Case {
    const char* name;
    i32 slot;
    Front front;
    u32 bow;
    u32 round, mayAct;
    u32 dead, paralysed;
    const char* message;  // "" when the blow is struck
  };
  const Case cases[] = {
      {"front row strikes", 0, kBothAlive, 0, 0, 1, 0, 0, ""},
      {"second of the front row", 1, kBothAlive, 0, 1, 1, 0, 0, ""},
      {"back row behind the living", 2, kBothAlive, 0, 0, 1, 0, 0,
       "Only the first two characters can hit during a battle."},
      {"back row behind the dead", 3, kBothDead, 0, 0, 1, 0, 0, ""},
      {"the front fallen and empty", 2, kFirstDeadSecondEmpty, 0, 0, 1, 0, 0, ""},
      {"one living in front", 2, kFirstDeadSecondAlive, 0, 0, 1, 0, 0,
       "Only the first two characters can hit during a battle."},
      {"a bow reaches over", 3, kBothAlive, 1, 0, 1, 0, 0, ""},
      {"acted this round", 0, kBothAlive, 0, 1, 0, 0, 0, "Ann has finished this round."},
      {"may act outside a round", 0, kBothAlive, 0, 0, 0, 0, 0, ""},
      {"dead", 1, kBothAlive, 0, 0, 1, 1, 0, "Bo is dead."},
      {"paralysed", 0, kBothAlive, 0, 0, 1, 0, 1, "Ann is paralyzed."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ResetParty(c.mayAct);
    ClearMonsters();
    MonsterInstance* wolf = Wolf(1, 6);
    if (c.front != kBothAlive) members[0].flags |= kCharacterDead;
    if (c.front == kBothDead) members[1].flags |= kCharacterDead;
    if (c.front == kFirstDeadSecondEmpty) party.members[1] = nullptr;
    Character& member = members[c.slot];
    if (c.dead) member.flags |= kCharacterDead;
    member.paralysed = (u8)c.paralysed;
    if (c.bow) Arm(member, 3);
    t.adventure->roundFlag = c.round;
    t.adventure->activeCharacter = c.slot;
    EXPECT_EQ(t.adventure->Attack(), 0u);
    EXPECT_STREQ(Message(), c.message);
    const bool struck = c.message[0] == 0;
    if (c.bow) {
      EXPECT_NE(t.adventure->flyingEffect, nullptr) << "the arrow flies";
      t.adventure->RemoveViewRecord(t.adventure->flyingEffect);
      t.adventure->busyCounter = 0;
    } else {
      EXPECT_EQ(wolf->hp < 1000, struck);
    }
    if (!struck) {
      EXPECT_EQ(member.roundFlag, c.mayAct) << "a refusal keeps the action";
    }
  }
}

TEST_F(Attacks, AShownMessageOrAMissingMemberOnlyTakesThePress) {
  MonsterInstance* wolf = Wolf(1, 6);
  t.adventure->ShowMessageDefault("Hello.");
  EXPECT_EQ(t.adventure->Attack(), 0u);
  EXPECT_EQ(t.adventure->messageShown, 0u);
  EXPECT_EQ(wolf->hp, 1000);

  // Nobody chosen: the turn marker's member is, or the first able one.
  members[0].paralysed = 1;
  for (i32 marker : {3, -1}) {
    t.adventure->activeCharacter = -1;
    t.adventure->turnMarker = marker;
    EXPECT_EQ(t.adventure->Attack(), 0u);
    EXPECT_EQ(t.adventure->activeCharacter, marker < 0 ? 1 : 3);
    EXPECT_EQ(wolf->hp, 1000);
  }
  // While an animation runs nothing happens.
  t.adventure->busyCounter = 1;
  t.adventure->activeCharacter = 1;
  t.adventure->Attack();
  EXPECT_EQ(wolf->hp, 1000);
  EXPECT_EQ(t.adventure->roundFlag, 0u);
}

TEST_F(Attacks, TheRightHandMemberHitsTheSecondOfTwoMonsters) {
  struct Case {
    i32 slot;
    u32 two;
    i32 hit;  // index of the monster struck
  };
  for (Case c : {Case{0, 1, 0}, Case{1, 1, 1}, Case{1, 0, 0}, Case{0, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "slot " << c.slot << " two " << c.two);
    ClearMonsters();
    MonsterInstance* first = Wolf(1, 6);
    MonsterInstance* second = c.two ? Wolf(2, 6) : nullptr;
    MapCell* front = t.adventure->GetViewCell(2, 1);
    ASSERT_EQ(front->monster[0], 1);
    EXPECT_EQ(BattleRules::MeleeTargetIndex(*front, c.slot), c.hit);
    t.adventure->MeleeHitFrontMonster(front, c.slot, &members[c.slot]);
    EXPECT_EQ(first->hp, c.hit == 0 ? 995 : 1000);
    if (second) {
      EXPECT_EQ(second->hp, c.hit == 1 ? 995 : 1000);
    }
  }
  // An id the map does not hold takes no blow.
  EXPECT_EQ(t.adventure->HitMonster(77, t.adventure->GetViewCell(2, 1), nullptr, 5), 0);
  EXPECT_EQ(t.adventure->CheckMonsterDeath(77, t.adventure->GetViewCell(2, 1)), 0);
}

TEST_F(Attacks, AnArrowLeavesFromTheShootersSideAndAnEmptyQuiverIsDropped) {
  Wolf(1, 3);
  struct Case {
    i32 slot;
    i32 xOffset;
  };
  for (Case c : {Case{0, -56}, Case{1, 56}, Case{2, -56}, Case{3, 56}}) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(BattleRules::ArrowXOffset(c.slot), c.xOffset);
  }

  Item* quiver = Arm(members[3], 1);
  t.adventure->activeCharacter = 3;
  EXPECT_EQ(t.adventure->Attack(), 0u);
  ViewRecord* flight = t.adventure->flyingEffect;
  ASSERT_NE(flight, nullptr);
  EXPECT_EQ(flight->xOffset, 56);
  EXPECT_EQ(flight->outgoing, 1u);
  EXPECT_EQ(flight->range, 0);
  EXPECT_EQ(flight->shooter, &members[3]);
  EXPECT_EQ(flight->quiver, quiver);
  EXPECT_EQ(t.adventure->busyCounter, 1u);
  EXPECT_EQ(quiver->amount, 0u);
  EXPECT_EQ(t.adventure->roundFlag, 1u) << "a monster within five cells holds the round";
  EXPECT_EQ(members[3].roundFlag, 0u);

  // The arrow lands as the shooter's, from its quiver, whoever is chosen
  // meanwhile.
  MonsterInstance* wolf = map.FindMonster(1);
  members[0].damageMin = members[0].damageMax = 400;
  SeedRandom(1);
  const i32 taken = t.adventure->ShootMonster(&members[0], wolf, map.GetCell(2, 3));
  EXPECT_GE(taken, 5);
  EXPECT_LT(taken, 400);
  t.adventure->RemoveViewRecord(flight);
  t.adventure->busyCounter = 0;

  // The next shot finds the quiver empty: it is dropped and destroyed,
  // and nothing flies.
  members[3].roundFlag = 1;
  EXPECT_EQ(t.adventure->Attack(), 0u);
  EXPECT_STREQ(Message(), "Di drops an empty quiver.");
  EXPECT_EQ(members[3].GetEquipped(kSlotQuiver), nullptr);
  EXPECT_EQ(members[3].inventory->IndexOf(quiver), -1);
  EXPECT_EQ(t.adventure->flyingEffect, nullptr);
  EXPECT_EQ(members[3].roundFlag, 1u);
  t.adventure->messageShown = 0;
  EXPECT_EQ(t.adventure->Attack(), 0u);
  EXPECT_STREQ(Message(), "Di doesn't have a selected quiver.");
}

TEST_F(Attacks, AShotWithNothingAheadEndsItsRoundAtOnceButStillFlies) {
  Wolf(1, 0);  // seven cells ahead: out of reach of the round
  Arm(members[0], 5);
  EXPECT_EQ(t.adventure->Attack(), 0u);
  EXPECT_EQ(t.adventure->roundFlag, 0u);
  EXPECT_NE(t.adventure->flyingEffect, nullptr);
  EXPECT_EQ(t.adventure->busyCounter, 1u);
  EXPECT_EQ(members[0].roundFlag, 0u);
  // A flight that cannot start (one is already up) holds nobody.
  t.adventure->busyCounter = 0;
  members[0].roundFlag = 1;
  EXPECT_EQ(t.adventure->LaunchArrow(&members[0], members[0].GetEquipped(kSlotQuiver)), 0u);
  EXPECT_EQ(t.adventure->busyCounter, 0u);
  t.adventure->RemoveViewRecord(t.adventure->flyingEffect);
}

TEST_F(Attacks, AKillGivesExperienceDropsTheLootAndEndsAClearRound) {
  MonsterInstance* wolf = Wolf(1, 6, 3);
  ItemList* loot = new ItemList(&t.game);
  Item* fang = t.Make(1, 0);
  loot->Insert(fang);
  wolf->lootPile = (u8)map.AddPile(loot);
  ASSERT_NE(wolf->lootPile, 0);
  MonsterKind* kind = t.Kind(kWolf);
  const i32 xp = (i32)((i64)wolf->level * kind->xpPercent / 100);
  ASSERT_GT(xp, 0);

  EXPECT_EQ(t.adventure->Attack(), 0u);
  EXPECT_EQ(map.FindMonster(1), nullptr);
  MapCell* front = map.GetCell(2, 6);
  EXPECT_EQ(front->monster[0], 0);
  ItemList* floor = map.FindPile(front->pile);
  ASSERT_NE(floor, nullptr);
  EXPECT_GE(floor->IndexOf(fang), 0);
  String expected;
  expected.Format("You received %u Xp.\r", (u32)xp);
  GameCore::UseAltDigitsA(expected);
  // The kill takes the member to a level: the report opens its message
  // instead of staying on the bar under the box.
  ASSERT_EQ(t.adventure->messageBoxUp, 1u);
  EXPECT_EQ(std::string(t.adventure->messageBoxText.CStr()).rfind(std::string(expected.CStr()) + "\r", 0), 0u);
  EXPECT_STREQ(Message(), "");
  EXPECT_EQ(t.adventure->roundFlag, 0u) << "no monster is left ahead";
  EXPECT_EQ(t.adventure->activeCharacter, -1);
}

TEST_F(Attacks, AKilledMonsterInItsAttackPoseIsFreedOnceAndReleasesTheView) {
  // Under the sanitizers a second delete, or a read of the freed pose,
  // fails the run.
  MonsterInstance* wolf = Wolf(1, 6, 0);
  wolf->flags |= MonsterInstance::kAttackPose;
  t.adventure->BeginViewAnimation();
  t.adventure->drawingPass = 1;
  t.adventure->AddMonsterHotSpot(wolf, t.Kind(kWolf), nullptr, map.GetCell(2, 6), 1, 2, 2, 0, 0, 10, 40);
  t.adventure->drawingPass = 0;
  ASSERT_EQ(t.adventure->hotSpotCount, 1u);
  EXPECT_EQ(t.adventure->CheckFrontMonsterDeath(map.GetCell(2, 6), 0), -1);
  EXPECT_EQ(map.FindMonster(1), nullptr);
  EXPECT_EQ(t.adventure->IsMonsterHotSpot(wolf), 0u);
  EXPECT_EQ(t.adventure->busyCounter, 0u);
}

TEST_F(Attacks, ADyingTalkOpensTheConversationAndReleasesTheAttackPose) {
  t.MakeMap(5, 9, 1, 2, 7);
  t.adventure->ComputeViewCells(0);
  MonsterInstance* wolf = Wolf(1, 6, 0);
  wolf->link = 1;
  t.AddLink(1, kActionMonsterDeath, "message('Argh.');");
  wolf->flags |= MonsterInstance::kAttackPose;
  t.adventure->BeginViewAnimation();
  EXPECT_EQ(t.adventure->CheckMonsterDeath(1, map.GetCell(2, 6)), 3);
  EXPECT_EQ(t.adventure->arg1, 1u);
  EXPECT_EQ(t.adventure->arg2, (uintptr_t)wolf);
  EXPECT_EQ(t.adventure->kept, 1u);
  EXPECT_EQ(t.adventure->busyCounter, 0u) << "out of its cell the monster is never drawn again";
  EXPECT_EQ(map.GetCell(2, 6)->monster[0], 0);
}

TEST_F(Attacks, FrontTargetsKeepTheNearestDepthsFirstAndSecond) {
  MonsterInstance a, b, c;
  AdventureScreen& s = *t.adventure;
  s.ClearFrontTargets();
  s.AddFrontTarget("far", &a, 3);
  s.AddFrontTarget("near", &b, 1);
  EXPECT_EQ(s.frontTargetDepth, 1);
  EXPECT_EQ(s.frontTargets[0], &b);
  EXPECT_EQ(s.frontTargetCount, 1u);
  s.AddFrontTarget("second", &a, 1);
  s.AddFrontTarget("third", &c, 1);
  EXPECT_EQ(s.frontTargets[1], &c) << "a third takes the second place";
  EXPECT_STREQ(s.frontTargetNames[1].CStr(), "third");
  EXPECT_EQ(s.frontTargetCount, 2u);
  s.ClearFrontTargets();
  EXPECT_EQ(s.frontTargetsValid, 0u);
  EXPECT_EQ(s.frontTargets[0], nullptr);
  EXPECT_EQ(s.frontTargetDepth, 0);
}

}  // namespace

namespace {

// A member's name read from a save may hold line ends, which the message
// bar's font would take for the end of its text or of a line: the bar
// names her with a mark for each, and the sentence after the name stays.
TEST_F(Attacks, LineEndsInAMembersNameEndNoMessage) {
  const struct {
    const char* name;
    const char* message;
  } cases[] = {{"Ann\nLee", "Ann?Lee has finished this round."},
               {"Marcus\rAurelius", "Marcus?Aurelius has finished this round."},
               {"WWWWWWW\r\nWWWWWWW", "WWWWWWW??WWWWWWW has finished this round."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    ResetParty(0);
    ClearMonsters();
    Wolf(1, 6);
    delete[] members[0].name;
    members[0].name = StrDup(c.name);
    t.adventure->roundFlag = 1;
    t.adventure->activeCharacter = 0;
    EXPECT_EQ(t.adventure->Attack(), 0u);
    EXPECT_STREQ(Message(), c.message);
    EXPECT_STREQ(members[0].name, c.name) << "the member keeps her name as stored";
  }
}

}  // namespace
