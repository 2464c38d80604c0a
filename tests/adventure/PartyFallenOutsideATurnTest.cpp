// A party that nobody can act in any more goes to the game over whatever
// brought it down, not only the monsters' turn: a fall through the cellar's
// slow hole on a tick, a game loaded so, and each other way the demo world
// has (the party's own blast, a dying monster's burst, poison at a step
// whose cell then leads elsewhere, the inn's dismissal). The fall's and the
// poison's damage show on the portraits at once; the driver holds every
// frame to a fresh paint.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "adventure/AdventureScreen.h"
#include "content/MonsterInstance.h"
#include "content/Spell.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/Party.h"
#include "core/ScreenId.h"
#include "platform/RandomGenerator.h"
#include "support/OpenThingWalks.h"
#include "support/PlayDriver.h"

namespace {

// The east wing's slow hole opens on one beat of three, so a party
// standing on it falls on a tick to the lower cellar.
constexpr i32 kSlowHoleX = 14, kSlowHoleY = 3;
constexpr int kTicksUntilTheHoleOpens = 200;
// The step's own game over comes with the monsters' turn, a few ticks on.
constexpr int kTicksUntilTheGameOver = 6;

// "Load Game", yes to the question, slot 1.
constexpr const char* kLoadSlotOne = "pound tick down down action tick softleft tick action tick";

void SetEveryMembersHp(PlayDriver& driver, i32 hp) {
  for (Character* member : driver.game.party->members)
    if (member) member->hp = hp;
}

void KillEveryMember(PlayDriver& driver) {
  for (Character* member : driver.game.party->members)
    if (member) member->TakeDamage(member->hp);
}

// A new game's party stood on the slow hole, every member at the hit
// points given, drawn as the game would show it: no step brought it
// there, so only a tick can make it fall.
::testing::AssertionResult StandOnTheSlowHole(PlayDriver& driver, i32 hp) {
  if (driver.Init() != 1 || driver.Start() != 1) return ::testing::AssertionFailure() << "no game";
  AdventureScreen* adventure = driver.Adventure();
  if (adventure->ChangeMap("cellarwing", 0, 0, 0) != 1) return ::testing::AssertionFailure() << "no cellar";
  adventure->currentMap->partyX = kSlowHoleX;
  adventure->currentMap->partyY = kSlowHoleY;
  adventure->ComputeViewCells(2);
  SetEveryMembersHp(driver, hp);
  driver.Repaint();
  return ::testing::AssertionSuccess();
}

// Ticks one at a time, each frame checked, till the party is below.
::testing::AssertionResult TickUntilTheFall(PlayDriver& driver) {
  for (int tick = 0; tick < kTicksUntilTheHoleOpens; ++tick) {
    driver.Ticks(1);
    if (driver.MapName() != "dungeon01") return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the hole never opened";
}

TEST(PartyFallenOutsideATurn, AFallOnATickShowsItsDamageOnThePortraitsAtOnce) {
  PlayDriver driver;
  ASSERT_TRUE(StandOnTheSlowHole(driver, 20));
  ASSERT_TRUE(TickUntilTheFall(driver));
  EXPECT_EQ(driver.MapName(), "dungeon02");
  EXPECT_EQ(driver.CurrentScreenId(), kScreenAdventure);
  for (Character* member : driver.game.party->members) {
    if (!member) continue;
    EXPECT_LT(member->hp, 20);
    EXPECT_TRUE(member->flags & kCharacterHitMarker);
  }
  // The driver held the fall's own frame and the ones after it to a fresh
  // paint, whose portraits show the damage and the lower bars.
  driver.Ticks(6);
  EXPECT_EQ(driver.CurrentScreenId(), kScreenAdventure);
}

TEST(PartyFallenOutsideATurn, AFallOnATickThatKillsEveryoneEndsTheGame) {
  PlayDriver driver;
  ASSERT_TRUE(StandOnTheSlowHole(driver, 1));
  ASSERT_TRUE(TickUntilTheFall(driver));
  ASSERT_TRUE(driver.game.party->IsDisabled());
  driver.Ticks(kTicksUntilTheGameOver);
  EXPECT_EQ(driver.CurrentScreenId(), kScreenGameOver);
}

TEST(PartyFallenOutsideATurn, AGameLoadedWithNobodyAliveEndsAtItsFirstTick) {
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  ASSERT_EQ(driver.Start(), 1);
  // The dead party is saved straight away: a tick of its own would end it.
  KillEveryMember(driver);
  ASSERT_EQ(driver.game.SaveGame(1), 1);
  SetEveryMembersHp(driver, 10);
  for (Character* member : driver.game.party->members)
    if (member) member->flags &= ~(u32)kCharacterDead;
  driver.Repaint();
  // The load's last key is followed by one tick.
  ASSERT_EQ(driver.Keys(kLoadSlotOne), 1);
  EXPECT_TRUE(driver.game.party->IsDisabled());
  EXPECT_EQ(driver.CurrentScreenId(), kScreenGameOver);
}

// --- Each way a party can fall outside a monsters' turn in the demo world ---

constexpr i32 kNorth = 0, kSouth = 2, kEast = 3;

// The party put on a cell of the map an area names (nullptr: the new
// game's own), facing a way.
::testing::AssertionResult StandAt(PlayDriver& driver, const char* area, i32 x, i32 y, i32 facing) {
  AdventureScreen* adventure = driver.Adventure();
  if (area && adventure->ChangeMap(area, 0, 0, 0) != 1) return ::testing::AssertionFailure() << "no way to " << area;
  adventure->currentMap->partyX = x;
  adventure->currentMap->partyY = y;
  adventure->ComputeViewCells(facing);
  return ::testing::AssertionSuccess();
}

// Every member at these hit points and poisoned: at one hit point the
// minute of the next step kills them, before its cell asks anything.
void PoisonEveryMember(PlayDriver& driver, i32 hp, u8 strength) {
  SetEveryMembersHp(driver, hp);
  for (Character* member : driver.game.party->members)
    if (member) member->Poison(strength);
}

// Facing the cellar's north wall, a Fireball at the ready: its blast
// around the wall reaches the party's own cell, and no monster is there
// to take a turn after it.
::testing::AssertionResult AFireballAtTheWallAhead(PlayDriver& driver) {
  constexpr u32 kFireball = 23;
  if (!StandAt(driver, "cellarwing", 11, 1, kNorth)) return ::testing::AssertionFailure() << "no cellar";
  Character& member = *driver.game.party->members[0];
  member.LearnSpell(kFireball);
  member.firstSchool = kSchoolAttack;
  member.readySpell = kFireball;
  member.sp = 200;
  // The blast takes from the caster what its roll passes her own
  // Intelligence: a roll on a great one always does.
  member.intelligence = 40;
  SetEveryMembersHp(driver, 1);
  return ::testing::AssertionSuccess();
}

// Beside the hall's cacodemon at its last hit point, with a blow that
// kills it: its dying burst of poison lands after the round ended, as no
// monster is left ahead.
::testing::AssertionResult BesideADyingCacodemon(PlayDriver& driver) {
  constexpr i32 kCacodemon = 6, kBehemoth = 7;
  if (!StandAt(driver, "dungeon01", 5, 11, kEast)) return ::testing::AssertionFailure() << "no cellar";
  Map* map = driver.Adventure()->currentMap;
  MonsterInstance* behemoth = map->FindMonster(kBehemoth);
  MonsterInstance* cacodemon = map->FindMonster(kCacodemon);
  if (!behemoth || !cacodemon) return ::testing::AssertionFailure() << "the hall's keepers are not there";
  map->RemoveMonsterFromCell(behemoth);
  map->RemoveMonster(behemoth);
  cacodemon->hp = 1;
  Character& member = *driver.game.party->members[0];
  member.damageMin = member.damageMax = 40;
  SetEveryMembersHp(driver, 1);
  return ::testing::AssertionSuccess();
}

// A step from the cellar's corridor onto the hole that asks first.
::testing::AssertionResult PoisonedBeforeTheAskingHole(PlayDriver& driver) {
  if (!StandAt(driver, "cellarwing", 15, 1, kSouth)) return ::testing::AssertionFailure() << "no cellar";
  PoisonEveryMember(driver, 1, 1);
  return ::testing::AssertionSuccess();
}

// A step from the square onto the town's travel circle.
::testing::AssertionResult PoisonedBeforeTheTownCircle(PlayDriver& driver) {
  if (!StandAt(driver, nullptr, 16, 3, kNorth)) return ::testing::AssertionFailure() << "no town";
  PoisonEveryMember(driver, 1, 1);
  return ::testing::AssertionSuccess();
}

// The lower cellar's ending circle woken, the party poisoned with hit
// points for the steps to it but the last: its minute kills them as they
// step in, and the ending comes first.
::testing::AssertionResult PoisonedOnTheWayToTheEndingCircle(PlayDriver& driver) {
  if (!BeforeTheWokenEndingCircle(driver)) return ::testing::AssertionFailure() << "no ending circle";
  constexpr i32 kStepsToTheCircle = 8;
  PoisonEveryMember(driver, kStepsToTheCircle, 1);
  return ::testing::AssertionSuccess();
}

// Two members, the front left one dead: dismissing the other at the inn
// leaves the party nobody alive.
::testing::AssertionResult OneOfTwoDead(PlayDriver& driver) {
  if (!HireASecondMember(driver)) return ::testing::AssertionFailure() << "no second member";
  Character& member = *driver.game.party->members[0];
  member.TakeDamage(member.hp);
  return ::testing::AssertionSuccess();
}

// A step from the cellar's east corridor onto the blades of its floor
// trap: a monsters' turn follows the step, and its end ends the game.
::testing::AssertionResult BeforeTheFloorTrap(PlayDriver& driver) {
  if (!StandAt(driver, "cellarwing", 16, 3, kSouth)) return ::testing::AssertionFailure() << "no cellar";
  SetEveryMembersHp(driver, 1);
  return ::testing::AssertionSuccess();
}

struct FallingWay {
  const char* name;
  ::testing::AssertionResult (*setUp)(PlayDriver&);
  // A shared walk there first ("" for none), the screen it leaves, then
  // the keys of the fall.
  const char* walk;
  u32 screen;
  const char* keys;
};

void PrintTo(const FallingWay& way, std::ostream* out) { *out << '"' << way.name << '"'; }

const FallingWay kFallingWays[] = {
    {"the party's own Fireball at the wall ahead", AFireballAtTheWallAhead, "", kScreenAdventure,
     "softright action tick20"},
    {"a cacodemon's dying burst after the blow that ended the round", BesideADyingCacodemon, "", kScreenAdventure,
     "softleft tick20"},
    {"poison at the step onto the asking hole, answered yes", PoisonedBeforeTheAskingHole, "", kScreenAdventure,
     "up softleft"},
    {"poison at the step onto the town circle, and the journey", PoisonedBeforeTheTownCircle, "", kScreenAdventure,
     "up down down action"},
    {"poison at the step into the ending circle: the ending read, its save screen left",
     PoisonedOnTheWayToTheEndingCircle, kIntoTheEndingCircle, kScreenEnding,
     "tick40 action tick40 action tick40 action 1 action softright"},
    {"the inn's dismissal of the only living member", OneOfTwoDead, kIntoTheTownInn, kScreenInn, "2 action star"},
    {"the blades of a floor trap at a step, a monsters' turn after it", BeforeTheFloorTrap, "", kScreenAdventure,
     "up"},
};

class PartyFallenOutsideATurnWays : public ::testing::TestWithParam<FallingWay> {};

TEST_P(PartyFallenOutsideATurnWays, EndsTheGame) {
  const FallingWay& way = GetParam();
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  ASSERT_EQ(driver.Start(), 1);
  // The generator seeded alike for every case: the blows and rolls land.
  SeedRandom(7);
  ASSERT_TRUE(way.setUp(driver));
  driver.Repaint();
  if (*way.walk) {
    ASSERT_EQ(driver.Keys(way.walk), 1);
  }
  ASSERT_EQ(driver.CurrentScreenId(), way.screen);
  ASSERT_EQ(driver.Keys(way.keys), 1);
  EXPECT_TRUE(driver.game.party->IsDisabled());
  driver.Ticks(kTicksUntilTheGameOver);
  EXPECT_EQ(driver.CurrentScreenId(), kScreenGameOver);
}

INSTANTIATE_TEST_SUITE_P(InTheDemoWorld, PartyFallenOutsideATurnWays, ::testing::ValuesIn(kFallingWays));

TEST(PartyFallenOutsideATurn, PoisonAtAStepShowsOnThePortraitsUnderTheQuestionItsCellAsks) {
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  ASSERT_EQ(driver.Start(), 1);
  ASSERT_TRUE(StandAt(driver, "cellarwing", 15, 1, kSouth));
  PoisonEveryMember(driver, 20, 3);
  driver.Repaint();
  ASSERT_EQ(driver.Keys("up"), 1);
  // The question holds the monsters' turn; the driver held the frame under
  // it to a fresh paint, whose portraits show the bite and the lower bars.
  EXPECT_EQ(driver.QuestionUp(), 1);
  for (Character* member : driver.game.party->members) {
    if (!member) continue;
    EXPECT_EQ(member->hp, 17);
    EXPECT_TRUE(member->flags & kCharacterHitMarker);
  }
}

}  // namespace
