// The adventure screen keeps a record that the soft-key legend still names
// what the keys did before the message on the bar (a refusal the bar alone
// tells draws no legend). Whatever draws the legend again makes it name
// what the keys do now: each path that draws it takes the record away.
#include <gtest/gtest.h>

#include <ostream>

#include "adventure/AdventureScreen.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "support/OpenThingWalks.h"
#include "support/PlayDriver.h"

namespace {

Character& FirstMember(PlayDriver& driver) { return *driver.game.party->members[0]; }

void NobodyChosen(PlayDriver& driver) { driver.Adventure()->SetActiveCharacter(-1); }

void ADeadFirstMember(PlayDriver& driver) { FirstMember(driver).flags |= kCharacterDead; }

void ARoundBegun(PlayDriver& driver) { driver.Adventure()->StartRound(0); }

void ABowInHand(PlayDriver& driver) { ABowAndAQuiverOf(driver, 5); }

struct LegendPath {
  // To where the path sets out.
  OpenThingWalk walk;
  // A key whose own drawing comes before the record is set, its ticks
  // played after (null: none): the path is what those ticks draw.
  const char* pressed;
  // What draws the legend once the record stands: ticks, or a key, whose
  // own drawing is looked at before its ticks draw more.
  const char* path;
};

void PrintTo(const LegendPath& path, std::ostream* out) { *out << '"' << path.walk.name << '"'; }

class SoftKeyLegend : public ::testing::TestWithParam<LegendPath> {};

TEST_P(SoftKeyLegend, ItsDrawingTakesAwayTheRecordOfTheLabelsFromBefore) {
  const LegendPath& path = GetParam();
  PlayDriver driver;
  ASSERT_TRUE(driver.Init());
  ASSERT_TRUE(driver.Start());
  ASSERT_TRUE(PlayOpenThingWalk(driver, path.walk));
  if (path.pressed) driver.Press(PlayDriver::KeyForWord(path.pressed));
  AdventureScreen& adventure = *driver.Adventure();
  // As a refusal the bar alone tells leaves it.
  adventure.softKeysFromBeforeMessage = 1;
  if (PlayDriver::TicksOfWord(path.path) >= 0) ASSERT_EQ(driver.Keys(path.path), 1);
  else driver.Press(PlayDriver::KeyForWord(path.path));
  EXPECT_EQ(adventure.softKeysFromBeforeMessage, 0u);
}

const LegendPath kLegendPaths[] = {
    {{"a step", "STARTGAME", 3, nullptr, "", kNothingOpen}, nullptr, "up"},
    {{"the monsters' turn after a step", "STARTGAME", 3, nullptr, "", kNothingOpen}, "up", "tick20"},
    {{"a refusal's message taken away", "STARTGAME", 2, ADeadFirstMember, "", kNothingOpen}, "softleft", "action"},
    {{"a member chosen", "STARTGAME", 2, NobodyChosen, "", kNothingOpen}, nullptr, "1"},
    {{"a blow's press that only chooses", "STARTGAME", 2, NobodyChosen, "", kNothingOpen}, nullptr, "softleft"},
    {{"the spell book opened", "STARTGAME", 2, ReadyToTeleport, "", kNothingOpen}, nullptr, "softright"},
    {{"the spell book closed", "STARTGAME", 2, ReadyToTeleport, "softright", kSpellBook}, nullptr, "softright"},
    {{"a cast from the spell book", "STARTGAME", 2, ReadyToTeleport, "softright", kSpellBook}, nullptr, "action"},
    {{"the automap opened", "STARTGAME", 2, nullptr, "", kNothingOpen}, nullptr, "star"},
    {{"the automap closed", "STARTGAME", 2, nullptr, "star", kAutomap}, nullptr, "softright"},
    {{"a hole's question", "cellarwing", 3, nullptr, "up up up up right", kNothingOpen}, nullptr, "up"},
    {{"a spell's target chosen", "cellarwing", 1, HealScrollAndAWound, "softright down action", kTargetChoice},
     nullptr,
     "1"},
    {{"the turn ended in a round", "cellarwing", 1, ARoundBegun, "", kRound}, nullptr, "action"},
    {{"an arrow's flight", "STARTGAME", 2, ABowInHand, "", kNothingOpen}, "softleft", "tick20"},
};

INSTANTIATE_TEST_SUITE_P(Paths, SoftKeyLegend, ::testing::ValuesIn(kLegendPaths));

}  // namespace
