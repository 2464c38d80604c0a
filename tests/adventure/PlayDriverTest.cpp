// The in-process play driver on the built data: a new game, keys in fresh
// frames, ticks, and the state a walk reads back.
#include "support/PlayDriver.h"

#include <gtest/gtest.h>

#include "adventure/AdventureScreen.h"
#include "core/HirelingRoster.h"
#include "core/Party.h"
#include "platform/GameKey.h"

namespace {

class PlayDriverTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(driver.Init(), 1);
    ASSERT_EQ(driver.Start(), 1);
  }
  PlayDriver driver;
};

TEST_F(PlayDriverTest, ANewGameStandsOnTheTownSquareFacingSouth) {
  EXPECT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
  EXPECT_EQ(driver.MapName(), "city01");
  EXPECT_EQ(driver.PartyX(), 8);
  EXPECT_EQ(driver.PartyY(), 9);
  EXPECT_EQ(driver.Facing(), 2);
  EXPECT_EQ(driver.GameTime(), 360u);
  EXPECT_EQ(driver.QuestionUp() + driver.MessageBoxUp() + driver.TravelListUp(), 0);
  driver.Ticks(10);
  EXPECT_EQ(driver.MapName(), "city01") << "ticks alone move nobody";
}

// A digit chooses its member with a click; the digit of the member already
// chosen opens the member's screen (a stand-in that any key leaves), and a
// digit of an empty place does nothing. The words a walk is written in are
// the keys the game takes.
TEST_F(PlayDriverTest, TheDigitsChooseTheMembers) {
  AdventureScreen* adventure = driver.Adventure();
  ASSERT_NE(adventure, nullptr);
  Party* party = driver.game.party;
  ASSERT_EQ(party->members[1], nullptr) << "a new game sets out with one member";
  party->AddMember(driver.game.roster->At(1));
  ASSERT_NE(party->members[1], nullptr);
  EXPECT_EQ(adventure->activeCharacter, 0);
  struct Case {
    const char* keys;
    i32 chosen;
    std::vector<std::string> sounds;
    u32 screen;
  };
  const Case cases[] = {
      {"2", 1, {"click"}, kScreenAdventure},
      {"4", 1, {}, kScreenAdventure},
      {"1", 0, {"click"}, kScreenAdventure},
      {"1", 0, {"message"}, kScreenCharacter},  // the page shown plays its sound
      {"star", 0, {"message"}, kScreenAdventure},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    driver.MarkSounds();
    ASSERT_EQ(driver.Keys(c.keys), 1);
    EXPECT_EQ(adventure->activeCharacter, c.chosen);
    EXPECT_EQ(driver.SoundsSinceMark(), c.sounds);
    EXPECT_EQ(driver.CurrentScreenId(), c.screen);
  }
  EXPECT_EQ(driver.Keys("1 tick3 nosuchkey 2"), 0) << "an unknown word stops the walk";
  EXPECT_EQ(adventure->activeCharacter, 0) << "nothing after the unknown word is played";
}

// Pound opens the title menu over the game; its first item, "Resume Game",
// leads back to the game underneath.
TEST_F(PlayDriverTest, PoundGoesToTheTitleAndResumeComesBack) {
  driver.Keys("pound tick");
  EXPECT_EQ(driver.CurrentScreenId(), (u32)kScreenTitle);
  driver.Keys("action tick");
  EXPECT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
  EXPECT_EQ(driver.MapName(), "city01");
  EXPECT_EQ(driver.PartyX(), 8);
  EXPECT_EQ(driver.PartyY(), 9);
}

}  // namespace
