#include "platform/RandomGenerator.h"
#include "screens/inn/InnScreenTestGame.h"
#include "support/GoldenFrame.h"

namespace {

const char kSuite[] = "inn";

// The two rooms as a party walks in (a full party with gold to show, the
// bartender's first frames drawn), and the town's row of hirelings with
// the cursor on the second.
class InnGolden : public InnScreenTestGame {
 protected:
  void SetUp() override {
    InnScreenTestGame::SetUp();
    GrowPartyTo(4);
    ThisParty().gold = 12345;
    // The same hirelings wait at every run.
    SeedRandom(7);
  }
  bool Matches(const char* name) { return golden::MatchesGolden(kSuite, name, *driver.game.canvas); }
};

}  // namespace

TEST_F(InnGolden, TheTownsOpenRoom) {
  EnterTownInn();
  Keys("tick3");
  EXPECT_TRUE(Matches("town_room"));
}

TEST_F(InnGolden, TheShoresCounter) {
  EnterShoreInn();
  Keys("tick3");
  EXPECT_TRUE(Matches("shore_counter"));
}

TEST_F(InnGolden, TheHirelingsRow) {
  EnterTownInn();
  Keys("6 right right tick");
  EXPECT_TRUE(Matches("hirelings"));
}
