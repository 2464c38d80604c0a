// The spell book and the message box over the view, and the refusals that
// meet them: every frame of these walks is held against a fresh paint of
// the screen as it goes (the driver fails the test on a difference), so a
// book left drawn after it closed, a refusal left unseen under a box, or a
// box the check's copy does not put back over the book each fail here.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "content/MonsterInstance.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "platform/Canvas.h"
#include "platform/DrawableName.h"
#include "platform/RemapSet.h"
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
    // A party nobody in can act ends at the next tick: a second member
    // keeps it standing.
    ASSERT_TRUE(HireASecondMember(walk));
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
// would draw the bar, so the refusal draws it under the box itself. A
// bow's shot without arrows is refused the same way.
TEST(BookAndBoxFrames, ARefusalUnderTheLevelUpBoxIsShownUnderIt) {
  struct Case {
    const char* name;
    void (*unable)(PlayDriver& driver);
    const char* refusal;  // after the member's name
  };
  const Case cases[] = {
      {"dead", [](PlayDriver& driver) { MakeUnableToAct(FirstMember(driver), 1); }, " is dead."},
      {"an empty quiver", [](PlayDriver& driver) { ABowAndAQuiverOf(driver, 0); }, " drops an empty quiver."},
      {"no quiver", [](PlayDriver& driver) { ABowAndAQuiverOf(driver, -1); }, " doesn't have a selected quiver."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayDriver driver;
    ASSERT_TRUE(driver.Init());
    ASSERT_TRUE(driver.Start());
    ASSERT_TRUE(PlayOpenThingWalk(driver, kLevelUpBox));
    Character& member = FirstMember(driver);
    c.unable(driver);
    driver.Repaint();
    ASSERT_EQ(driver.Keys("softleft"), 1);
    EXPECT_EQ(driver.MessageBoxUp(), 1);
    EXPECT_EQ(driver.MessageText(), std::string(DrawableName::Of(member.name).CStr()) + c.refusal);
  }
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

// A blow struck under the level-up box, at the cellar's wolves: the box
// holds the ticks, so only the view's draws count the flash down, and the
// draw that ends it draws the wolf flashing before it clears the flash.
// The return from the title menu draws the view to the flash's end: the
// frame keeps the wolf flashing under the box, its flash over in the state.
TEST(BookAndBoxFrames, AFlashThatEndsUnderTheBoxStaysOnTheFrame) {
  PlayDriver driver;
  ASSERT_TRUE(driver.Init());
  ASSERT_TRUE(driver.Start());
  constexpr i32 kSouth = 2, kBeforeTheWolvesX = 10, kBeforeTheWolvesY = 3;
  AdventureScreen& adventure = *driver.Adventure();
  // The walk sets out where the journey left the party.
  ASSERT_TRUE(adventure.TravelToMapPosition("Varnok", "dungeon01", kBeforeTheWolvesX, kBeforeTheWolvesY));
  const OpenThingWalk aLevelUpBoxBeforeTheWolves = {"the level-up box before the wolves", "STARTGAME", kSouth,
                                                    ANextLevelEarned, "pound tick action tick", kMessageBox};
  ASSERT_TRUE(PlayOpenThingWalk(driver, aLevelUpBoxBeforeTheWolves));
  MapCell* ahead = adventure.GetViewCell(2, 1);
  ASSERT_TRUE(ahead && ahead->monster[0]);
  MonsterInstance& wolf = *adventure.currentMap->FindMonster(ahead->monster[0]);
  wolf.hp = wolf.maxHp = 1000;
  FirstMember(driver).damageMin = FirstMember(driver).damageMax = 5;
  ASSERT_EQ(driver.Keys("softleft"), 1);
  ASSERT_LT(wolf.hp, 1000) << "the blow struck";
  ASSERT_NE(wolf.flags & MonsterInstance::kFlashBits, 0);
  ASSERT_EQ(driver.Keys("pound tick action tick"), 1);
  EXPECT_EQ(wolf.flags & MonsterInstance::kFlashBits, 0) << "the return's draws ended the flash";
  EXPECT_EQ(driver.MessageBoxUp(), 1);
  // The wolf's span of the view shows the flash's one shade where a paint
  // of the state, the flash over, shows the wolf in its colours.
  const ViewRecord* spot = nullptr;
  for (u32 i = 0; i < adventure.hotSpotCount; ++i)
    if (adventure.hotSpots[i].monster == &wolf) spot = &adventure.hotSpots[i];
  ASSERT_NE(spot, nullptr);
  const u8 flashShade = driver.game.remapFlat->Table(0)[0];
  const u8* frame = driver.game.canvas->frameBuffer;
  const std::vector<u8> shown(frame, frame + Canvas::kPixelCount);
  driver.Repaint();
  int flashedOnlyOnTheFrame = 0;
  for (i32 y = 0; y < AdventureServices::kViewHeight; ++y)
    for (i32 x = spot->xFrom - AdventureServices::kViewLeft; x < spot->xTo - AdventureServices::kViewLeft; ++x) {
      if (x < 0 || x >= Canvas::kWidth) continue;
      const size_t i = (size_t)(y * Canvas::kWidth + x);
      flashedOnlyOnTheFrame += shown[i] == flashShade && frame[i] != flashShade;
    }
  EXPECT_GT(flashedOnlyOnTheFrame, 0);
}

}  // namespace
