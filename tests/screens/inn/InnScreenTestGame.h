#pragma once
#include <gtest/gtest.h>

#include <string>

#include "adventure/AdventureScreen.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/HirelingRoster.h"
#include "core/Map.h"
#include "core/Party.h"
#include "mapobjects/MapArea.h"
#include "screens/GameScreens.h"
#include "screens/inn/InnScreen.h"
#include "support/PlayDriver.h"

// A new game on the built demo world with the inn one door away: the
// town's (an open room of class 1) or the shore's in the add-on world (a
// tinted counter of class 4). The town's door can be given any state first.
class InnScreenTestGame : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver.Init());
    ASSERT_TRUE(driver.Start());
  }

  InnScreen& Inn() { return *InnScreenOf(driver.game); }
  AdventureScreen& Adventure() { return *AdventureScreenOf(driver.game); }
  Party& ThisParty() { return *driver.game.party; }
  Character* Member(int slot) { return driver.game.party->members[slot]; }
  u32 CurrentScreen() const { return driver.CurrentScreenId(); }
  std::string Message() { return Inn().message.CStr(); }
  void Keys(const char* words) { driver.Keys(words); }

  // Through the town inn's door, facing it, with the door's state set.
  void EnterTownInn(u8 doorState = 0x3A) {
    Map* town = Adventure().currentMap;
    ASSERT_NE(town, nullptr);
    MapArea* door = town->FindAreaByName("inndoor");
    ASSERT_NE(door, nullptr);
    door->state = doorState;
    town->partyX = 13;
    town->partyY = 5;
    Adventure().ComputeViewCells(0);
    Keys("action tick");
    ASSERT_EQ(CurrentScreen(), (u32)kScreenInn);
  }
  // Through the door of the shore's inn in the add-on world.
  void EnterShoreInn() {
    ASSERT_EQ(Adventure().TravelToMapPosition("Frostmere", "frost01", 3, 1), 1u);
    Adventure().ComputeViewCells(0);
    // The jump paints nothing: the shore is shown before its door is used.
    Adventure().Draw();
    Keys("tick action tick");
    ASSERT_EQ(CurrentScreen(), (u32)kScreenInn) << driver.MessageText();
  }
  // The roster's next members join until the party holds n.
  void GrowPartyTo(int n) {
    for (i32 slot = 0; slot < HirelingRoster::kHirelingCount && ThisParty().CountMembers() < n; ++slot) {
      Character* character = driver.game.roster->At(slot);
      if (character && !character->IsHired()) ThisParty().AddMember(character);
    }
  }
  bool IsListed(const Character* character) {
    for (i32 i = 0; i < Inn().hirelingCount; ++i)
      if (Inn().hirelings[i] == character) return true;
    return false;
  }

  PlayDriver driver;
};
