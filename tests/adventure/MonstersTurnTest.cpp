// The monsters' turn: how a monster sees the party and scores its steps,
// the seeded walk toward the party ending in blows, a spell from afar, the
// Firewall burning an attacker to death mid-turn, a theft with no pile id
// left, and the fall of a party nobody in it can lead.
#include <gtest/gtest.h>

#include "adventure/MonsterStepRules.h"
#include "content/Item.h"
#include "core/Character.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "core/ScreenId.h"
#include "mapobjects/BrickDoorObject.h"
#include "support/MapContentsTestGame.h"
#include "support/PlayDriver.h"

namespace {

// Checks the monsters' turn at three depths: the plain arithmetic of MonsterStepRules, single
// calls on the adventure screen, and whole turns ticked to their end. A step's score starts from
// the facing, is kept or dropped to 0 by what the cell holds, and the best one above 20 is taken.
// MonstersTurnStep gives 0 while a monster uses its go and 1 once the round is over, while a tick
// gives 0 or the id of a screen to show. The fixture's tests share one map, one member and one
// wolf kind, so a change to wolf holds for each wolf on the map.
constexpr u8 kDruid = 4, kWolf = 14;
// The order runs counterclockwise, so the left of a facing is that facing plus one, modulo 4:
// facing east (3) the left is north (0), facing west (1) it is south (2).
constexpr i32 kNorth = 0, kWest = 1, kSouth = 2, kEast = 3;
// Bounds the loop in RunTurn, so a turn that never ends fails a check instead of hanging the test.
constexpr i32 kTickLimit = 50;

// Sides turn with the party and y grows southward: (5, 2) is north of (5, 5), so it is ahead when
// facing north but on the left when facing east. The cell (7, 8) lies two east and three south,
// yet still counts as north.
TEST(MonsterStepRules, TheSideOfACellSeenFromTheParty) {
  struct Case {
    i32 facing, x, y, side;
  } cases[] = {
      // The party at (5, 5).
      {kNorth, 5, 2, MonsterStepRules::kAhead},
      {kNorth, 5, 8, MonsterStepRules::kBehind},
      {kNorth, 3, 5, MonsterStepRules::kLeft},
      {kNorth, 7, 5, MonsterStepRules::kRight},
      {kEast, 7, 5, MonsterStepRules::kAhead},
      {kEast, 5, 2, MonsterStepRules::kLeft},
      {kSouth, 5, 2, MonsterStepRules::kBehind},
      {kWest, 5, 8, MonsterStepRules::kLeft},
      {kWest, 7, 5, MonsterStepRules::kBehind},
      {kSouth, 3, 5, MonsterStepRules::kRight},
      // Off the row and column: counted as north.
      {kNorth, 7, 8, MonsterStepRules::kAhead},
      {kEast, 2, 2, MonsterStepRules::kLeft},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MonsterStepRules::Relative(5, 5, c.facing, c.x, c.y), c.side)
        << "facing " << c.facing << " cell " << c.x << "," << c.y;
}

TEST(MonsterStepRules, OnlyApproachingStepsAboveTwentyWin) {
  i32 base[4];
  // West closes the gap of 3 and south the gap of 4, and the shorter gap scores higher, 22 against
  // 21. The two facings that lead away stay at 0, which BestStep can't choose.
  MonsterStepRules::BaseScores(5, 5, 8, 1, base);  // the monster 3 east, 4 north
  EXPECT_EQ(base[kNorth], 0);
  EXPECT_EQ(base[kWest], 22);
  EXPECT_EQ(base[kSouth], 21);
  EXPECT_EQ(base[kEast], 0);
  // The bound is strict: four scores of 20 give no step, while a single 21 is enough.
  struct Case {
    i32 scores[4];
    i32 best;
  } cases[] = {
      {{0, 0, 0, 0}, MonsterStepRules::kNoStep},
      {{20, 20, 20, 20}, MonsterStepRules::kNoStep},
      {{0, 21, 0, 0}, kWest},
      {{30, 30, 0, 0}, kNorth},  // a tie goes to the earlier facing
      {{25, 21, 38, 37}, kSouth},
  };
  for (const Case& c : cases) EXPECT_EQ(MonsterStepRules::BestStep(c.scores), c.best);
}

// A 7 x 7 map, the party in the middle facing north, a kind-0 brick door
// registered as kind 17 and cell kinds for the forbidden passages.
class MonstersTurn : public ::testing::Test {
 protected:
  void SetUp() override {
    t.MakeMap(7, 7, 4, 3, 3);
    door = new BrickDoorObject;
    door->Init(&t.game, kDoorKind, 0, 0, "door", "doors");
    door->flags |= MapObject::kFlagDoor;
    // The registry's old entry is freed before its slot is overwritten, or it would leak.
    delete t.game.registry->kinds[kDoorKind];
    t.game.registry->kinds[kDoorKind] = door;
    t.map.registry = t.game.registry;
    t.game.party = new Party;
    t.game.party->SetUp(&t.game);
    member.game = &t.game;
    member.hp = member.maxHp = 500;
    t.game.party->AddMember(&member);
    wolf = t.Kind(kWolf);
    wolf->flags = MonsterKind::kMelee;
    // Equal ends leave no spread in the damage percentage, and the member's 500 hit points outlast
    // the blows, so a strike shows as lost hit points and not as a game over.
    wolf->damageMinPercent = wolf->damageMaxPercent = 1000;
  }
  // Runs while member is still alive: fixture fields are destroyed in reverse order, so member
  // goes before t, whose party holds its address.
  void TearDown() override { t.game.party->Reset(); }

  // The turn of a step, ticked to its end; the ScreenId it gave.
  u32 RunTurn() {
    t.adventure->StartMonstersTurn(AdventureScreen::kMonstersTurnDelay);
    for (i32 i = 0; i < kTickLimit && t.adventure->IsMonstersTurnPending(); ++i) {
      // A screen id ends the helper at once with the turn possibly still pending, so the check
      // below the loop covers only turns that ran out by themselves.
      const u32 screen = t.adventure->RunMonstersTurnTick();
      if (screen) return screen;
    }
    EXPECT_EQ(t.adventure->IsMonstersTurnPending(), 0u);
    return 0;
  }
  // A closed door at (x, y) with its own area.
  MapCell* PutDoor(i32 x, i32 y, u8 area, u8 lock) {
    MapCell* cell = t.map.GetCell(x, y);
    cell->kind = kDoorKind;
    cell->area = area;
    cell->option = lock;
    // The open or closed state lives in the area and not in the cell, so two doors sharing an area
    // would open together. 0 is closed, and a monster's push makes it 1.
    t.Area(area).state = 0;
    return cell;
  }

  static constexpr i32 kDoorKind = 17;
  MapContentsTestGame t;
  BrickDoorObject* door = nullptr;
  Character member;
  MonsterKind* wolf = nullptr;
};

TEST_F(MonstersTurn, AStepIsScoredByWhatTheCellHolds) {
  PutDoor(1, 1, 1, 0);
  PutDoor(2, 1, 2, 1);  // locked
  t.AddMonster(1, kWolf, 1, 5, 5);
  t.AddMonster(2, kWolf, 1, 5, 5);
  t.AddMonster(3, kWolf, 1, 6, 6);
  t.map.GetCell(6, 6)->kind = kDoorKind;  // an open door holding a monster
  // The door stands open, so only the monster inside it can be the reason for the refusal.
  t.Area(3).state = 1;
  t.map.GetCell(6, 6)->area = 3;
  t.map.GetCell(4, 1)->kind = 47;   // a teleport
  t.map.GetCell(5, 1)->kind = 158;  // a wall of force
  MonsterInstance* walker = t.AddMonster(4, kWolf, 1, 0, 0);
  struct Case {
    const char* name;
    u32 opensDoors;
    i32 x, y;
    u32 allowed;
  } cases[] = {
      {"a free floor", 0, 0, 1, 1},
      {"a closed door, no opener", 0, 1, 1, 0},
      {"a closed door pushed open", 1, 1, 1, 1},
      {"a locked door", 1, 2, 1, 0},
      {"a cell of two monsters", 1, 5, 5, 0},
      {"a monster in a brick door", 1, 6, 6, 0},
      {"a teleport", 1, 4, 1, 0},
      {"a wall of force", 1, 5, 1, 0},
  };
  for (const Case& c : cases) {
    // Set anew for each row, since the walker reads its abilities from the shared kind and a door
    // opener's flag would otherwise carry over.
    wolf->flags = MonsterKind::kMelee | (c.opensDoors ? (u32)MonsterKind::kOpensDoors : 0u);
    // An allowed cell keeps the base of 22 and may add up to 19, hence a range and not one number;
    // a forbidden cell gives exactly 0, below what BestStep accepts.
    const i32 score = t.adventure->ScoreMonsterStep(walker, t.map.GetCell(c.x, c.y), 22);
    if (c.allowed) {
      EXPECT_GE(score, 22) << c.name;
      EXPECT_LT(score, 42) << c.name;
    } else {
      EXPECT_EQ(score, 0) << c.name;
    }
  }
}

TEST_F(MonstersTurn, AMonsterComesACellAStepStopsBesideThePartyAndStrikes) {
  SeedRandom(7);
  MonsterInstance* monster = t.AddMonster(1, kWolf, 3, 0, 0);
  // From (0, 0) to the party at (3, 3) is 3 + 3 = 6 cells. Five steps bring the monster to
  // distance 1, and the limit of 12 turns leaves room for turns without a move.
  i32 lastDistance = 6;
  for (i32 turn = 0; turn < 12 && lastDistance > 1; ++turn) {
    const i32 oldX = monster->x, oldY = monster->y;
    EXPECT_EQ(RunTurn(), 0u);
    const i32 moved = std::abs(monster->x - oldX) + std::abs(monster->y - oldY);
    EXPECT_LE(moved, 1) << "turn " << turn;
    lastDistance = std::abs(monster->x - 3) + std::abs(monster->y - 3);
    EXPECT_GE(lastDistance, 1) << "never into the party's cell";
  }
  ASSERT_EQ(lastDistance, 1);
  EXPECT_EQ(member.hp, 500) << "no blow while it walks";
  const i32 x = monster->x, y = monster->y;
  EXPECT_EQ(RunTurn(), 0u);
  EXPECT_EQ(monster->x, x);
  EXPECT_EQ(monster->y, y);
  EXPECT_LT(member.hp, 500);
  EXPECT_EQ(t.adventure->busyCounter, 0u) << "a pose nobody draws gives the view back";
}

TEST_F(MonstersTurn, ADoorOpenerPushesTheBrickDoorAndWaits) {
  wolf->flags = MonsterKind::kMelee | MonsterKind::kOpensDoors;
  PutDoor(3, 1, 1, 0);
  MonsterInstance* monster = t.AddMonster(1, kWolf, 3, 3, 0);
  SeedRandom(3);
  // Opening the door uses up the move: the first call only changes the area's state, and the
  // second takes the monster from y 0 to y 1.
  EXPECT_EQ(t.adventure->MoveMonsterTowardParty(monster), 1u);
  EXPECT_EQ(t.Area(1).state, 1);
  EXPECT_EQ(monster->y, 0);
  EXPECT_EQ(t.adventure->MoveMonsterTowardParty(monster), 1u);
  EXPECT_EQ(monster->y, 1);
}

TEST_F(MonstersTurn, ARangedKindShootsFromAfarAndCastsAtOnceFromTheSide) {
  MonsterKind* druid = t.Kind(kDruid);
  druid->flags = MonsterKind::kRanged;
  ASSERT_GT(druid->spellCount, 0u);
  MonsterInstance* ahead = t.AddMonster(1, kDruid, 3, 3, 0);
  EXPECT_EQ(t.adventure->MonstersTurnStep(), 0u);
  ASSERT_NE(t.adventure->flyingEffect, nullptr);
  EXPECT_EQ(t.adventure->flyingEffect->monster, ahead);
  // Depth counts half cells: the druid at y 0 is three cells from the party at y 3, so the missile
  // starts at 6. The busy counter stays at 1 until it lands.
  EXPECT_EQ(t.adventure->flyingEffect->depth, 2 * 3);
  EXPECT_EQ(t.adventure->flyingEffect->outgoing, 0u);
  EXPECT_EQ(t.adventure->flyingEffect->xOffset, 0);
  EXPECT_EQ(t.adventure->busyCounter, 1u);
  EXPECT_EQ(ahead->y, 0) << "it fired instead of walking";
  // The missile comes in half a cell a step and lands on the party.
  for (int step = 0; step < 20 && t.adventure->flyingEffect; ++step) t.adventure->StepFlyingEffect();
  EXPECT_EQ(t.adventure->flyingEffect, nullptr);
  EXPECT_EQ(t.adventure->busyCounter, 0u);
  EXPECT_EQ(t.adventure->MonstersTurnStep(), 1u);

  // Beside the party nothing flies: the spell lands at once.
  t.map.RemoveMonsterFromCell(ahead);
  // Still three cells away, but now due east of a party facing north, so the distance is the same
  // and only the side differs.
  t.map.PlaceMonster(ahead, 6, 3);
  EXPECT_EQ(t.adventure->MonstersTurnStep(), 0u);
  EXPECT_EQ(t.adventure->flyingEffect, nullptr);
  EXPECT_EQ(t.adventure->busyCounter, 0u);
  EXPECT_EQ(ahead->x, 6);
}

TEST_F(MonstersTurn, AnAttackerBurntToDeathDoesNotCostTheNextMonsterItsTurn) {
  t.game.party->SetEffect(kEffectFirewall, 5);
  MonsterInstance* burnt = t.AddMonster(1, kWolf, 3, 3, 2);
  burnt->level = 3;
  burnt->hp = 1;
  wolf->armourPercent = 0;
  MonsterInstance* next = t.AddMonster(2, kWolf, 3, 2, 3);
  EXPECT_EQ(t.adventure->MonstersTurnStep(), 0u);
  ASSERT_EQ(t.map.monsters.Count(), 1);
  EXPECT_EQ(t.map.monsters.Get(0), next);
  // Removing the dead monster moves the next one down from place 1 to place 0, so the index must
  // stay at 0; stepping it on would skip that monster.
  EXPECT_EQ(t.adventure->nextMonster, 0);
  const i32 hpBefore = member.hp;
  // The Firewall still burns, so this attacker needs hit points enough to live through its own
  // blow.
  next->hp = 500;
  EXPECT_EQ(t.adventure->MonstersTurnStep(), 0u) << "the next monster strikes";
  EXPECT_LT(member.hp, hpBefore);
  EXPECT_EQ(t.adventure->MonstersTurnStep(), 1u);
  EXPECT_EQ(t.adventure->IsMonstersTurnPending(), 0u);
}

TEST_F(MonstersTurn, AnAttackerBurntToDeathWithLastWordsOpensTheTalk) {
  t.game.party->SetEffect(kEffectFirewall, 5);
  wolf->armourPercent = 0;
  t.Area(1).flags = MapArea::kVisible | MapArea::kMonsterArea;
  t.Area(1).kind = kWolf;
  t.AddLink(1, kActionMonsterDeath, "message('Avenge me...');");
  MonsterInstance* talker = t.AddMonster(1, kWolf, 3, 3, 2, 1);
  talker->hp = 1;
  t.AddMonster(2, kWolf, 3, 2, 3);
  // With no delay the very first tick already acts, so the single call below must bring up the
  // conversation.
  t.adventure->StartMonstersTurn(0);
  EXPECT_EQ(t.adventure->RunMonstersTurnTick(), (u32)kScreenConversation);
  EXPECT_EQ(t.conversation->subject, talker);
  EXPECT_EQ(t.adventure->kept, 1u);
  // Back from the talk the turn goes on with the next monster.
  EXPECT_EQ(t.adventure->IsMonstersTurnPending(), 1u);
  // Unlike the burning without last words, the index has moved on to 1 here.
  EXPECT_EQ(t.adventure->nextMonster, 1);
}

TEST_F(MonstersTurn, ATheftNeedsAPileIdOrStealsNothing) {
  wolf->flags = MonsterKind::kMelee | MonsterKind::kThief;
  struct Case {
    const char* name;
    u32 pilesFull;
  } cases[] = {{"a pile id free: the item goes to the thief's loot", 0}, {"every pile id taken: the item stays", 1}};
  for (const Case& c : cases) {
    // A new map for each row, so the first row's thief and loot pile can't touch the second row's
    // ids and counts.
    t.MakeMap(7, 7, 0, 3, 3);
    if (c.pilesFull) {
      // Pile ids are one byte and 0 stands for no pile, so 1 to 255 takes them all. The theft must
      // then leave the item, the thief's lootPile and the count of 255 as they were.
      for (i32 id = 1; id <= 255; ++id) {
        ItemList* pile = new ItemList(&t.game);
        pile->pileId = (u8)id;
        t.map.AttachPile(pile);
      }
    }
    member.AddItem(t.Make(1, 0));
    ASSERT_EQ(member.inventory->Count(), 1) << c.name;
    MonsterInstance* thief = t.AddMonster(1, kWolf, 3, 3, 2);
    t.adventure->MonsterMeleeHit(thief, MonsterStepRules::kAhead);
    ItemList* loot = thief->lootPile ? t.map.FindPile(thief->lootPile) : nullptr;
    if (c.pilesFull) {
      EXPECT_EQ(member.inventory->Count(), 1) << c.name;
      EXPECT_EQ(thief->lootPile, 0) << c.name;
      EXPECT_EQ(t.map.piles.Count(), 255) << c.name;
    } else {
      EXPECT_EQ(member.inventory->Count(), 0) << c.name;
      ASSERT_NE(loot, nullptr) << c.name;
      EXPECT_EQ(loot->Count(), 1) << c.name;
    }
    // The member outlives the row's map, and an item left here would break the count of 1 that the
    // next row expects.
    member.inventory->Clear();
  }
}

TEST_F(MonstersTurn, APartyWithNoAbleMemberLoses) {
  // Only the flag is set: the member keeps 500 hit points and no monster is on the map, yet the
  // turn still ends in the game over.
  member.flags |= kCharacterDead;
  EXPECT_EQ(RunTurn(), (u32)kScreenGameOver);
  EXPECT_EQ(t.adventure->arg1, 1u);
  // The talk case has 1 both here and for the pending turn; after a game over there is no turn to
  // come back to.
  EXPECT_EQ(t.adventure->kept, 0u);
  EXPECT_EQ(t.adventure->IsMonstersTurnPending(), 0u);
}

// Plays a real new game by its keys instead of the fixture, as a party wrongly taken for disabled
// would meet the game over on its first step.
TEST(NewGameTurn, ANewGamesPartyDoesNotLoseOnItsFirstStep) {
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  ASSERT_EQ(driver.Start(), 1);
  driver.Ticks(2);
  ASSERT_EQ(driver.Keys("up"), 1);
  EXPECT_EQ(driver.Adventure()->IsMonstersTurnPending(), 0u);
  EXPECT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
}

}  // namespace
