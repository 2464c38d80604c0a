// The spell book and the message box over the view, and the refusals that
// meet them: every frame of these walks is held against a fresh paint of
// the screen as it goes (the driver fails the test on a difference), so a
// book left drawn after it closed, a refusal left unseen under a box, or a
// box the check's copy does not put back over the book each fail here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "platform/DrawableName.h"
#include "support/OpenThingWalks.h"
#include "support/PlayDriver.h"

namespace {

Character& FirstMember(PlayDriver& driver) { return *driver.game.party->members[0]; }

void MakeUnableToAct(Character& member, int dead) {
  if (dead) member.flags |= kCharacterDead;
  else member.paralysed = 3;
}

std::string Refusal(Character& member, int dead) {
  return std::string(DrawableName::Of(member.name).CStr()) + (dead ? " is dead." : " is paralyzed.");
}

// The Teleport ready in the book and a level earned: the level-up box
// opens when the party comes back from the title menu.
void ReadyToTeleportWithANextLevel(PlayDriver& driver) {
  ReadyToTeleport(driver);
  ANextLevelEarned(driver);
}

const OpenThingWalk kBook = {"the spell book", "STARTGAME", 2, ReadyToTeleport, "softright", kSpellBook};
const OpenThingWalk kLevelUpBox = {"the level-up box", "STARTGAME", 2, ReadyToTeleportWithANextLevel,
                                   "pound tick action tick", kMessageBox};

// The book's cast key for a member who can no longer act closes the book
// and refuses on the bar: the view comes back where the book stood.
TEST(BookAndBoxFrames, ACastRefusedInTheBookForAMemberWhoCannotActTakesTheBookAway) {
  for (const int dead : {1, 0}) {
    SCOPED_TRACE(dead ? "dead" : "paralysed");
    PlayDriver walk;
    ASSERT_TRUE(walk.Init());
    ASSERT_TRUE(walk.Start());
    ASSERT_TRUE(PlayOpenThingWalk(walk, kBook));
    Character& member = FirstMember(walk);
    MakeUnableToAct(member, dead);
    walk.Repaint();
    ASSERT_EQ(walk.Keys("action"), 1);
    EXPECT_EQ(walk.Adventure()->overlay, (u32)AdventureScreen::kOverlayNone);
    EXPECT_EQ(walk.MessageText(), Refusal(member, dead));
  }
}

// A blow refused under the level-up box: the box holds the ticks that
// would draw the bar, so the refusal draws it under the box itself.
TEST(BookAndBoxFrames, ARefusalUnderTheLevelUpBoxIsShownUnderIt) {
  PlayDriver driver;
  ASSERT_TRUE(driver.Init());
  ASSERT_TRUE(driver.Start());
  ASSERT_TRUE(PlayOpenThingWalk(driver, kLevelUpBox));
  Character& member = FirstMember(driver);
  MakeUnableToAct(member, 1);
  driver.Repaint();
  ASSERT_EQ(driver.Keys("softleft"), 1);
  EXPECT_EQ(driver.MessageBoxUp(), 1);
  EXPECT_EQ(driver.MessageText(), Refusal(member, 1));
}

// The book opened under the box's "ok": each key draws the box again
// first, so a key the book does not answer (left) leaves the box over the
// book, and one that opens it again (the member's digit) draws the book
// over the box.
TEST(BookAndBoxFrames, TheBoxStandsOverTheBookUntilTheBookIsDrawnAgain) {
  PlayDriver driver;
  ASSERT_TRUE(driver.Init());
  ASSERT_TRUE(driver.Start());
  ASSERT_TRUE(PlayOpenThingWalk(driver, kLevelUpBox));
  ASSERT_EQ(driver.Keys("softright"), 1);
  AdventureScreen& adventure = *driver.Adventure();
  ASSERT_EQ(adventure.overlay, (u32)AdventureScreen::kOverlaySpellBook);
  EXPECT_EQ(adventure.messageBoxOverSpellBook, 0u) << "the book opens over the box";
  ASSERT_EQ(driver.Keys("left"), 1);
  EXPECT_EQ(adventure.messageBoxOverSpellBook, 1u);
  ASSERT_EQ(driver.Keys("1"), 1);
  EXPECT_EQ(adventure.messageBoxOverSpellBook, 0u);
  EXPECT_EQ(driver.MessageBoxUp(), 1);
}

// A blow's damage number on a portrait at its last tick when a box opens:
// as the target choice, and under the book opened over the level-up box.
// The box holds the ticks, so the number stays on the frame, and the
// check's paint, whose own refresh of the view counts it down, must show
// it as the frame holds it.
TEST(BookAndBoxFrames, ADamageNumberAtItsLastTickStaysOnThePortraitUnderTheBox) {
  struct BoxUnder {
    OpenThingWalk walk;
    const char* keysAfter;
    u32 overlay;
  };
  const BoxUnder boxes[] = {
      {{"the target choice", "cellarwing", 1, HealScrollAndAWound, "softright down action", kTargetChoice}, "",
       AdventureScreen::kOverlayChooseMember},
      {kLevelUpBox, "softright", AdventureScreen::kOverlaySpellBook},
  };
  for (const BoxUnder& box : boxes) {
    SCOPED_TRACE(box.walk.name);
    PlayDriver driver;
    ASSERT_TRUE(driver.Init());
    ASSERT_TRUE(driver.Start());
    ASSERT_TRUE(PlayOpenThingWalk(driver, box.walk));
    ASSERT_EQ(driver.Keys(box.keysAfter), 1);
    AdventureScreen& adventure = *driver.Adventure();
    ASSERT_EQ(adventure.overlay, box.overlay);
    ASSERT_EQ(driver.MessageBoxUp(), 1);
    Character& struck = FirstMember(driver);
    ASSERT_EQ(struck.TakeDamage(3), 3);
    struck.hitMarkerCountdown = 0;
    adventure.RedrawPartySlots();
    std::vector<std::string> differences;
    driver.onFreshPaintDifference = [&differences](const std::string& difference) {
      differences.push_back(difference);
    };
    ASSERT_EQ(driver.Keys("tick tick"), 1);
    EXPECT_NE(struck.flags & kCharacterHitMarker, 0u) << "a tick under the box took the number away";
    driver.CheckFreshPaint();
    EXPECT_TRUE(differences.empty()) << differences.front();
  }
}

// A Heal cast in a round with no monster ahead (a round lets the party
// turn from the one it fought), in a corridor where nothing moves: once
// the chosen member's portrait has shown the spell the round ends, and the
// target choice's box must not stay on a view that nothing paints again.
TEST(BookAndBoxFrames, TheTargetChoicesBoxGoesWithTheSpellThatEndsARound) {
  PlayDriver driver;
  ASSERT_TRUE(driver.Init());
  ASSERT_TRUE(driver.Start());
  const OpenThingWalk aStillCorridor = {"a still corridor", "cellarwing", 1, HealScrollAndAWound, "", kNothingOpen};
  ASSERT_TRUE(PlayOpenThingWalk(driver, aStillCorridor));
  AdventureScreen& adventure = *driver.Adventure();
  adventure.StartRound(0);
  driver.Repaint();
  ASSERT_EQ(driver.Keys("softright down action"), 1);
  ASSERT_TRUE(IsOpen(driver, kTargetChoice));
  ASSERT_EQ(driver.Keys("1 tick tick tick tick tick tick tick tick"), 1);
  EXPECT_EQ(adventure.overlay, (u32)AdventureScreen::kOverlayNone);
  EXPECT_EQ(adventure.roundFlag, 0u);
  driver.CheckFreshPaint();
}

}  // namespace
