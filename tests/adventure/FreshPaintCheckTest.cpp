// The fresh-paint check itself: it names every screen the game makes, and
// a paint it makes shows the view as the frame's own ticks would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "content/MonsterInstance.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "platform/RandomGenerator.h"
#include "support/FreshPaintScreens.h"
#include "support/PlayDriver.h"

namespace {

constexpr i32 kSouth = 2;

TEST(FreshPaintScreens, EveryScreenTheGameMakesIsCheckedOrSaysWhyNot) {
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  int made = 0;
  for (u32 id = 0; id < GameCore::kScreenSlots; ++id) {
    if (!driver.game.screens[id]) continue;
    ++made;
    const fresh_paint::ScreenEntry* entry = fresh_paint::ScreenEntryOf(id);
    ASSERT_NE(entry, nullptr) << "screen " << id << " is made by the game and named nowhere";
    EXPECT_TRUE(entry->uncheckedBecause == nullptr || *entry->uncheckedBecause) << entry->name;
  }
  EXPECT_GT(made, 0);
  for (const fresh_paint::ScreenEntry& entry : fresh_paint::Screens())
    EXPECT_NE(driver.game.ScreenFor(entry.id), nullptr) << entry.name << " is no screen the game makes";
}

// The cellar's two wolves in one cell, seen from two cells off, each
// drawn by the frame and counted so that its next draw turns it: the
// step before a turn. Under a box the ticks stand still, so the frame
// keeps that pose; a paint that draws a monster once more than the frame
// did, or lets its own draw turn it, shows the other one.
class MonsterPoseAtACheck : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(driver.Init(), 1);
    SeedRandom(5);
    ASSERT_EQ(driver.Start(), 1);
    AdventureScreen& adventure = *driver.Adventure();
    ASSERT_EQ(adventure.TravelToMapPosition("Varnok", "dungeon01", 10, 2), 1);
    adventure.currentMap->facing = kSouth;
    driver.Repaint();
    Map& map = *adventure.currentMap;
    for (i32 i = 0; i < map.monsters.Count(); ++i)
      if (MonsterInstance* monster = map.monsters.Get(i); adventure.IsMonsterHotSpot(monster))
        inView.push_back(monster);
    ASSERT_FALSE(inView.empty()) << "no monster in view from (10, 2) facing south";
    driver.onFreshPaintDifference = [this](const std::string& difference) { differences.push_back(difference); };
  }

  void OnTheStepBeforeATurn() {
    for (MonsterInstance* monster : inView) monster->animCounter = 80;
  }

  PlayDriver driver;
  std::vector<MonsterInstance*> inView;
  std::vector<std::string> differences;
};

TEST_F(MonsterPoseAtACheck, UnderABoxTheViewStandsInTheFramesPose) {
  driver.Adventure()->ShowMessageBox("A box over the view.");
  driver.Repaint();
  OnTheStepBeforeATurn();
  driver.CheckFreshPaint();
  EXPECT_TRUE(differences.empty()) << differences.front();
}

}  // namespace
