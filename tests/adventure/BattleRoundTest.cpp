// Battle rounds: who acts next, the end of the turn, a round ended when
// nothing stands ahead, and the monsters' turn scheduled and ended.
#include <gtest/gtest.h>

#include "adventure/BattleRules.h"
#include "core/Character.h"
#include "core/Party.h"
#include "screens/GameScreens.h"
#include "support/BuiltDataFixture.h"
#include "support/MapContentsTestGame.h"

namespace {

class BattleRound : public ::testing::Test {
 protected:
  void SetUp() override {
    t.game.party = &party;
    party.SetUp(&t.game);
    for (i32 i = 0; i < kPartySize; ++i) {
      members[i].Setup(&t.game, kCharacterMale, 1, "M", 0);
      members[i].hp = members[i].maxHp = 20;
      party.members[i] = &members[i];
    }
    t.adventure->ComputeViewCells(0);
  }
  void TearDown() override {
    for (Character*& member : party.members) member = nullptr;
    t.game.party = nullptr;
  }
  // The party from a text of four marks, one a slot: '.' empty, 'a' may
  // act, 'x' has acted, 'd' dead (may act), 'p' paralysed (may act).
  void Form(const char* marks) {
    for (i32 i = 0; i < kPartySize; ++i) {
      Character& member = members[i];
      member.flags &= ~(u32)kCharacterDead;
      member.paralysed = 0;
      member.roundFlag = marks[i] != 'x';
      if (marks[i] == 'd') member.flags |= kCharacterDead;
      if (marks[i] == 'p') member.paralysed = 2;
      party.members[i] = marks[i] == '.' ? nullptr : &member;
    }
  }

  MapContentsTestGame t;
  Map& map = t.MakeMap(5, 9, 0, 2, 7);
  Party party;
  Character members[kPartySize];
};

TEST_F(BattleRound, TheNextActorIsTheNextSlotThatMayStillAct) {
  struct Case {
    const char* party;
    i32 active;
    i32 next;
  };
  const Case cases[] = {
      {"aaaa", 0, 1},  {"aaaa", 3, 0},  {"axaa", 0, 2},  {"adpa", 0, 3},
      {"a.xa", 1, 3},  {"xxxx", 2, -1}, {"axxx", 0, -1}, // the active member itself is not asked
      // Nobody active: the search starts after slot 0 and tries slot 0 last.
      {"aaaa", -1, 1}, {"axxx", -1, 0}, {"xxxx", -1, -1}, {"axxx", 7, 0},
      {"xxax", 1, 2},  {"xaxx", 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.party << " active " << c.active);
    Form(c.party);
    EXPECT_EQ(BattleRules::NextActorSlot(party, c.active), c.next);
  }
}

TEST_F(BattleRound, NextActorHandsOverOrEndsTheTurnUnlessAMessageWaits) {
  struct Case {
    const char* party;
    u32 message;
    i32 active;     // afterwards
    u32 round;      // afterwards
    u32 scheduled;  // the monsters' turn
  };
  const Case cases[] = {
      {"xaxx", 0, 1, 1, 0},
      {"xxxx", 0, 0, 0, 1},
      {"xxxx", 1, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.party << " message " << c.message);
    Form(c.party);
    t.adventure->roundFlag = 1;
    t.adventure->activeCharacter = 0;
    t.adventure->monstersTurnPending = 0;
    t.adventure->messageShown = 0;
    if (c.message) t.adventure->ShowMessageDefault("Ouch.");
    const u32 minutes = t.adventure->gameTime;
    t.adventure->NextActor();
    EXPECT_EQ(t.adventure->activeCharacter, c.active);
    EXPECT_EQ(t.adventure->roundFlag, c.round);
    EXPECT_EQ(t.adventure->monstersTurnPending, c.scheduled);
    if (c.scheduled) {
      EXPECT_EQ(t.adventure->gameTime, minutes + 1) << "the end of a turn takes a minute";
      EXPECT_EQ(t.adventure->monstersTurnDelay, AdventureScreen::kEndTurnMonstersDelay);
    }
  }
}

TEST_F(BattleRound, ARoundEndsByItselfOnlyWithNothingStraightAhead) {
  struct Case {
    const char* name;
    i32 x, y;  // a monster's cell, or -1 for none
    u32 ended;
  };
  const Case cases[] = {
      {"no monster", -1, -1, 1},
      {"one ahead", 2, 6, 0},
      {"five ahead", 2, 2, 0},
      {"six ahead", 2, 1, 1},
      {"beside the party", 1, 7, 1},
      {"ahead but off the line", 3, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    map.ClearMonsters();
    for (i32 i = 0; i < map.width * map.height; ++i) map.cells[i].monster[0] = map.cells[i].monster[1] = 0;
    if (c.x >= 0) t.AddMonster(1, 14, 5, c.x, c.y);
    Form("aaaa");
    t.adventure->roundFlag = 1;
    t.adventure->activeCharacter = 2;
    EXPECT_EQ(t.adventure->EndRoundIfClear(), c.ended);
    EXPECT_EQ(t.adventure->roundFlag, c.ended ? 0u : 1u);
    EXPECT_EQ(t.adventure->activeCharacter, c.ended ? -1 : 2);
  }
}

TEST_F(BattleRound, StartingARoundLetsEveryMemberActOnceAndMarksTheOpener) {
  Form("xx.x");
  t.adventure->StartRound(1);
  EXPECT_EQ(t.adventure->roundFlag, 1u);
  EXPECT_EQ(t.adventure->turnMarker, 1);
  for (i32 slot : {0, 1, 3}) EXPECT_EQ(members[slot].roundFlag, 1u) << slot;
  // A round under way is not opened again.
  members[0].roundFlag = 0;
  t.adventure->StartRound(3);
  EXPECT_EQ(t.adventure->turnMarker, 1);
  EXPECT_EQ(members[0].roundFlag, 0u);
}

TEST_F(BattleRound, TheEndOfTheMonstersTurnGivesTheTurnMarkerTheAction) {
  struct Case {
    const char* party;
    i32 marker;
    i32 active;  // afterwards; also the marker then
  };
  const Case cases[] = {
      {"aaaa", 2, 2},
      {"apaa", 1, 0},   // a paralysed marker moves to the first able member
      {"da.a", 2, 1},   // an empty slot likewise
      {"dddd", 0, -1},  // nobody: the party is disabled
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.party << " marker " << c.marker);
    Form(c.party);
    t.adventure->activeCharacter = -1;
    t.adventure->turnMarker = c.marker;
    t.adventure->StartMonstersTurn(2);
    t.adventure->demonicKindNear = 1;
    t.adventure->nextMonster = 3;
    t.adventure->EndMonstersTurn();
    EXPECT_EQ(t.adventure->turnMarker, c.active);
    EXPECT_EQ(t.adventure->activeCharacter, c.active);
    EXPECT_EQ(t.adventure->monstersTurnPending, 0u);
    EXPECT_EQ(t.adventure->monstersTurnDelay, 0u);
    EXPECT_EQ(t.adventure->nextMonster, 0);
    EXPECT_EQ(t.adventure->IsPartyDisabled(), c.active < 0 ? 1u : 0u);
  }
  // Scheduling clears what the last turn left.
  t.adventure->demonicKindNear = 1;
  t.adventure->StartMonstersTurn(4);
  EXPECT_EQ(t.adventure->monstersTurnPending, 1u);
  EXPECT_EQ(t.adventure->monstersTurnDelay, 4u);
  EXPECT_EQ(t.adventure->demonicKindNear, 0u);
}

TEST_F(BattleRound, TheLastAnimationsEndHandsTheRoundOn) {
  struct Case {
    const char* name;
    u32 round;
    i32 monsterY;  // -1 none
    i32 active;    // afterwards
    u32 round2;    // afterwards
  };
  const Case cases[] = {
      {"outside a round", 0, 6, 0, 0},
      {"a monster ahead: the next member", 1, 6, 1, 1},
      {"nothing ahead: the round ends", 1, -1, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    map.ClearMonsters();
    for (i32 i = 0; i < map.width * map.height; ++i) map.cells[i].monster[0] = map.cells[i].monster[1] = 0;
    if (c.monsterY >= 0) t.AddMonster(1, 14, 5, 2, c.monsterY);
    Form("xaaa");
    t.adventure->roundFlag = c.round;
    t.adventure->activeCharacter = 0;
    t.adventure->BeginViewAnimation();
    t.adventure->BeginViewAnimation();
    t.adventure->EndViewAnimation();
    EXPECT_EQ(t.adventure->activeCharacter, 0) << "not while another animation runs";
    t.adventure->EndViewAnimation();
    EXPECT_EQ(t.adventure->activeCharacter, c.active);
    EXPECT_EQ(t.adventure->roundFlag, c.round2);
  }
}

}  // namespace

namespace {

// A new game's party holds its first member before anything can walk: the
// monsters' turn that every step schedules must not find it beaten.
class NewGameRound : public BuiltDataFixture {};

TEST_F(NewGameRound, ANewGamesPartyCanActWhenTheMonstersTurnEnds) {
  StartGame();
  ASSERT_EQ(game.StartNewGame(), 1);
  AdventureScreen* adventure = AdventureScreenOf(game);
  EXPECT_EQ(adventure->IsPartyDisabled(), 0u);
  adventure->EndTurn();
  EXPECT_EQ(adventure->monstersTurnPending, 1u);
  adventure->EndMonstersTurn();
  EXPECT_EQ(adventure->IsPartyDisabled(), 0u);
  ASSERT_GE(adventure->activeCharacter, 0);
  EXPECT_NE(game.party->members[adventure->activeCharacter], nullptr);
}

}  // namespace
