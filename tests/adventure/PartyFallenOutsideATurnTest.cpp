// A party that nobody can act in any more goes to the game over whatever
// brought it down, not only the monsters' turn: a fall through the cellar's
// slow hole on a tick, and a game loaded so. The fall's damage shows on
// the portraits at once; the driver holds every frame to a fresh paint.
#include <gtest/gtest.h>

#include <string>

#include "adventure/AdventureScreen.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/Party.h"
#include "core/ScreenId.h"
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

// A new game's party stood on the slow hole, drawn as the game would show
// it: no step brought it there, so only a tick can make it fall.
::testing::AssertionResult StandOnTheSlowHole(PlayDriver& driver) {
  if (driver.Init() != 1 || driver.Start() != 1) return ::testing::AssertionFailure() << "no game";
  AdventureScreen* adventure = driver.Adventure();
  if (adventure->ChangeMap("cellarwing", 0, 0, 0) != 1) return ::testing::AssertionFailure() << "no cellar";
  adventure->currentMap->partyX = kSlowHoleX;
  adventure->currentMap->partyY = kSlowHoleY;
  adventure->ComputeViewCells(2);
  driver.Repaint();
  return ::testing::AssertionSuccess();
}

// Ticks one at a time, each frame checked, until the party is below.
::testing::AssertionResult TickUntilTheFall(PlayDriver& driver) {
  for (int tick = 0; tick < kTicksUntilTheHoleOpens; ++tick) {
    driver.Ticks(1);
    if (driver.MapName() != "dungeon01") return ::testing::AssertionSuccess();
  }
  return ::testing::AssertionFailure() << "the hole never opened";
}

TEST(PartyFallenOutsideATurn, AFallOnATickShowsItsDamageOnThePortraitsAtOnce) {
  PlayDriver driver;
  ASSERT_TRUE(StandOnTheSlowHole(driver));
  SetEveryMembersHp(driver, 20);
  driver.Repaint();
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
  ASSERT_TRUE(StandOnTheSlowHole(driver));
  SetEveryMembersHp(driver, 1);
  driver.Repaint();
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

}  // namespace
