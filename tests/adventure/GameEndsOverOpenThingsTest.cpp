// A new game started, or a game loaded, from the title menu while something
// of the running game is open over the view: the travel circle's and the
// teleport spell's lists, the question, the message box, the spell book,
// the automap, a conversation and a talk prepared but not shown, a battle
// round, an item pile. Each is opened by a walk through the in-process
// driver, then pound leads to the title and its "Start New Game" or "Load
// Game" ends the running game. Run under the sanitizers, nothing of the
// ended game may be read once it is freed, and the game that follows starts
// with none of it open.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "adventure/AdventureScreensOf.h"
#include "adventure/ConversationScreen.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/Spell.h"
#include "core/Character.h"
#include "core/ConversationServices.h"
#include "core/GameCore.h"
#include "core/HirelingRoster.h"
#include "core/Map.h"
#include "core/Party.h"
#include "core/ScreenId.h"
#include "mapobjects/InteractAction.h"
#include "mapobjects/MapArea.h"
#include "platform/RandomGenerator.h"
#include "support/OpenThingWalks.h"
#include "support/PlayDriver.h"

namespace {

// A hireling beside the first member: the round waits for the second
// member's turn once the first has struck.
void TwoMembers(PlayDriver& driver) { driver.game.party->AddMember(driver.game.roster->At(1)); }

// A talk a script prepared that no screen has shown: a script run from a
// paint leaves its talk to the next cell event, which opens it.
void APreparedTalk(PlayDriver& driver) {
  MapArea* partner = driver.Adventure()->currentMap->FindAreaByName("STARTGAME");
  driver.game.conversation->StartConversation(partner, "Stranger", nullptr, 0, kActionTalk);
  driver.game.conversation->AppendText("Words of the game before.");
}

const OpenThingWalk kOpenWalks[] = {
    {"the travel circle's list", "STARTGAME", 2, nullptr, kToTheTownCircle, kTravelList},
    {"the teleport spell's list", "STARTGAME", 2, ReadyToTeleport, "softright action", kTravelList},
    {"the question of a hole that asks first", "cellarwing", 3, nullptr, "up up up up right up", kQuestion},
    {"the level-up message box", "STARTGAME", 2, ANextLevelEarned, "pound tick action tick", kMessageBox},
    {"the message box of a spell's target choice", "cellarwing", 1, HealScrollAndAWound, "softright down action",
     kTargetChoice},
    {"the spell book", "STARTGAME", 2, ReadyToTeleport, "softright", kSpellBook},
    {"the automap", "STARTGAME", 2, nullptr, "star", kAutomap},
    {"the weaver's talk", "STARTGAME", 2, nullptr, "left up up up up up up right up up tick", kConversation},
    {"a talk prepared and not shown", "STARTGAME", 2, APreparedTalk, "", kPreparedTalk},
    {"a battle round beside the wolves", "cellarwing", 1, TwoMembers, "up left up softleft", kRound},
    {"the barrel's pile on the character screen", "STARTGAME", 2, nullptr,
     "left up up up up up up up right up up up left up right action", kItemPile},
};

struct GameEnd {
  const char* name;
  const char* keys;
};

// Pound to the title (a talk takes no pound: its bye comes first), then
// "Start New Game" with the intro skipped, or "Load Game" of slot 1, each
// after yes to the question of the game in progress.
const GameEnd kGameEnds[] = {
    {"a new game", "pound tick down action tick softleft tick softright tick5"},
    {"the game of slot 1 loaded", "pound tick down down action tick softleft tick action tick5"},
};

struct Case {
  OpenThingWalk walk;
  GameEnd end;
};

void PrintTo(const Case& c, std::ostream* out) { *out << '"' << c.walk.name << ", then " << c.end.name << '"'; }

class GameEndsOverOpenThings : public ::testing::TestWithParam<Case> {};

TEST_P(GameEndsOverOpenThings, TheNextGameStartsWithNothingOpen) {
  const OpenThingWalk& walk = GetParam().walk;
  const GameEnd& end = GetParam().end;
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  ASSERT_EQ(driver.Start(), 1);
  ASSERT_EQ(driver.Keys(kSaveInSlotOne), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
  AdventureScreen* adventure = driver.Adventure();
  ASSERT_TRUE(PlayOpenThingWalk(driver, walk));
  if (walk.open == kConversation) {
    ASSERT_EQ(driver.Keys("pound tick"), 1);
    EXPECT_EQ(driver.CurrentScreenId(), (u32)kScreenConversation) << "a talk takes no pound";
    ASSERT_EQ(driver.Keys("softleft tick"), 1);
  }

  ASSERT_EQ(driver.Keys(end.keys), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
  EXPECT_EQ(driver.MapName(), "city01");
  EXPECT_EQ(driver.PartyX(), 8);
  EXPECT_EQ(driver.PartyY(), 9);
  EXPECT_EQ(driver.QuestionUp(), 0);
  EXPECT_EQ(driver.MessageBoxUp(), 0);
  EXPECT_EQ(driver.TravelListUp(), 0);
  EXPECT_EQ(adventure->overlay, (u32)AdventureScreen::kOverlayNone);
  EXPECT_EQ(adventure->roundFlag, 0u);
  EXPECT_EQ(adventure->spellCostPending, 0u);
  EXPECT_EQ(adventure->IsConversationOpening(), 0u);

  // The game goes on from its start: a turn, and a step that runs the
  // cells' events.
  ASSERT_EQ(driver.Keys("left left up tick5"), 1);
  EXPECT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
  EXPECT_EQ(driver.MapName(), "city01");
  EXPECT_EQ(driver.PartyY(), 8);
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (const OpenThingWalk& walk : kOpenWalks)
    for (const GameEnd& end : kGameEnds) cases.push_back({walk, end});
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return "walk" + std::to_string(info.index / 2) + (info.index % 2 ? "Loaded" : "NewGame");
}

INSTANTIATE_TEST_SUITE_P(DemoWorld, GameEndsOverOpenThings, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
