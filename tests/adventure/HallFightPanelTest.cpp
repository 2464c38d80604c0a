// The cellar hall's fight as a player has it: the hidden switch opens the
// hall's door, the Cacodemon comes into the door cell and the party trades
// blows with it. After every monsters' turn the status area over the view
// still names the monster that stands ahead, with its bar as its hit
// points give it, read from the drawn frame.
#include <gtest/gtest.h>

#include <string>

#include "adventure/AdventureScreen.h"
#include "adventure/StatusAreaLayout.h"
#include "content/MonsterInstance.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "platform/Canvas.h"
#include "platform/RandomGenerator.h"
#include "support/PlayDriver.h"

namespace {

constexpr i32 kWest = 1, kSouth = 2, kEast = 3;
// The switch beside the hall's door, the cell before the door and the door.
constexpr i32 kSwitchX = 4, kBeforeDoorX = 5, kBeforeDoorY = 8, kDoorY = 9;
constexpr i32 kBarLeft = 1, kBarRow = 102, kBarWidth = 84;
constexpr int kMostKeys = 200;
constexpr i32 kMemberHitPoints = 2000, kMemberDamage = 9;
constexpr int kLeastTurnsSeen = 3;

// Left turns until the party faces that way.
void TurnTo(PlayDriver& driver, i32 facing) {
  for (int turns = 0; turns < 4 && driver.Facing() != facing; ++turns) ASSERT_EQ(driver.Keys("left"), 1);
  ASSERT_EQ(driver.Facing(), facing);
}

// A step west and back lets the hall's monsters come.
void StepAsideAndBack(PlayDriver& driver) {
  ASSERT_NO_FATAL_FAILURE(TurnTo(driver, kWest));
  ASSERT_EQ(driver.Keys("up"), 1);
  ASSERT_NO_FATAL_FAILURE(TurnTo(driver, kEast));
  ASSERT_EQ(driver.Keys("up"), 1);
  ASSERT_NO_FATAL_FAILURE(TurnTo(driver, kSouth));
}

MonsterInstance* MonsterInDoorCell(PlayDriver& driver) {
  Map* map = driver.Adventure()->currentMap;
  MapCell* cell = map ? map->GetCell(kBeforeDoorX, kDoorY) : nullptr;
  if (!cell || !cell->monster[0]) return nullptr;
  for (i32 i = 0; i < map->monsters.Count(); ++i)
    if (map->monsters.Get(i)->id == cell->monster[0]) return map->monsters.Get(i);
  return nullptr;
}

// The bar's drawn width on the frame: the run of the health state's
// colour from the bar's left end.
i32 DrawnBarWidth(const Canvas& canvas, ColourValue healthColour) {
  const u8* row = canvas.frameBuffer + kBarRow * Canvas::kWidth;
  const u8 colour = ColourIndex(healthColour);
  i32 width = 0;
  while (kBarLeft + width < StatusAreaLayout::kPanelWidth - 1 && row[kBarLeft + width] == colour) ++width;
  return width;
}

// A new game before the hall's opened door, the corridors' monsters (the
// bandit, the druid) taken away so that the walk waits for the hall's
// alone, its member strong enough to outlast the hall's blows and to show
// the bar fall.
void StandBeforeTheOpenedHallDoor(PlayDriver& driver) {
  ASSERT_EQ(driver.Init(), 1);
  SeedRandom(11);
  ASSERT_EQ(driver.Start(), 1);
  AdventureScreen& adventure = *driver.Adventure();
  ASSERT_EQ(adventure.TravelToMapPosition("Varnok", "dungeon01", kSwitchX, kBeforeDoorY), 1);
  Map& map = *adventure.currentMap;
  for (i32 i = map.monsters.Count() - 1; i >= 0; --i) {
    MonsterInstance* monster = map.monsters.Get(i);
    if (monster->y >= kDoorY) continue;
    map.RemoveMonsterFromCell(monster);
    map.RemoveMonster(monster);
  }
  Character& member = *driver.game.party->members[0];
  member.hp = member.maxHp = kMemberHitPoints;
  member.damageMin = member.damageMax = kMemberDamage;
  driver.Repaint();
  ASSERT_NO_FATAL_FAILURE(TurnTo(driver, kSouth));
  // The switch, then one cell east to stand before the opened door.
  ASSERT_EQ(driver.Keys("action"), 1);
  ASSERT_NO_FATAL_FAILURE(TurnTo(driver, kEast));
  ASSERT_EQ(driver.Keys("up"), 1);
  ASSERT_NO_FATAL_FAILURE(TurnTo(driver, kSouth));
  ASSERT_EQ(driver.PartyX(), kBeforeDoorX);

}

i32 BarWidthFor(MonsterInstance& monster) {
  i32 percent = 0;
  monster.GetHealthState(percent);
  return kBarWidth * percent / 100 < 1 ? 1 : kBarWidth * percent / 100;
}

TEST(HallFight, TheMonsterAheadKeepsItsPanelAndBarAfterEveryMonstersTurn) {
  PlayDriver driver;
  ASSERT_NO_FATAL_FAILURE(StandBeforeTheOpenedHallDoor(driver));
  AdventureScreen& adventure = *driver.Adventure();
  int turnsSeen = 0;
  for (int key = 0; key < kMostKeys && turnsSeen < kLeastTurnsSeen; ++key) {
    MonsterInstance* monster = MonsterInDoorCell(driver);
    if (!monster) {
      ASSERT_NO_FATAL_FAILURE(StepAsideAndBack(driver));
      ASSERT_EQ(driver.PartyX(), kBeforeDoorX);
      continue;
    }
    ASSERT_EQ(driver.Keys("softleft"), 1);
    if (adventure.roundFlag) {
      ASSERT_EQ(driver.Keys("action"), 1);
    }
    monster = MonsterInDoorCell(driver);
    if (!monster || adventure.IsMonstersTurnPending() || driver.CurrentScreenId() != kScreenAdventure) continue;
    ++turnsSeen;
    SCOPED_TRACE("after monsters' turn " + std::to_string(turnsSeen));
    i32 percent = 0;
    const i32 state = monster->GetHealthState(percent);
    EXPECT_EQ(adventure.ShownFrontTarget(0), monster) << "the status area names the monster ahead";
    EXPECT_EQ(DrawnBarWidth(*driver.game.canvas, adventure.healthColours[state < 0 ? 0 : state > 2 ? 2 : state]), BarWidthFor(*monster)) << "the bar as its hit points give it";
  }
  EXPECT_GE(turnsSeen, kLeastTurnsSeen) << "the Cacodemon fought in the door cell";
}

}  // namespace
