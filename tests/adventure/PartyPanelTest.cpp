// The party panel and the choice of a member: the bars' fill rule, the
// digits, the screen's entry and leaving, and golden frames of the panel
// with hirelings of the built data in the town square.
#include <gtest/gtest.h>

#include <cstring>

#include "adventure/AdventureScreen.h"
#include "adventure/CharacterScreenRequest.h"
#include "adventure/ViewTestGame.h"
#include "content/ItemList.h"
#include "core/Character.h"
#include "core/HirelingRoster.h"
#include "core/Party.h"
#include "platform/Canvas.h"
#include "platform/GameKey.h"
#include "platform/Image.h"
#include "screens/GameScreens.h"
#include "screens/character/CharacterScreen.h"
#include "support/GoldenFrame.h"
#include "support/ViewTourScene.h"

namespace {

const char kSuite[] = "panel";

// The town square with four hirelings of a new game in the party.
class PartyPanel : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene.Init()) << "the built data and world in " << VARNOK_BIN_DIR;
    scene.game.roster->CreateForNewGame();
    for (i32 i = 0; i < kPartySize; ++i) Party().AddMember(scene.game.roster->At(i));
    ASSERT_TRUE(scene.SetUp(Stop("square_north")));
  }
  const ViewTourStop& Stop(const char* name) {
    for (const ViewTourStop& stop : kViewTour)
      if (std::strcmp(stop.name, name) == 0) return stop;
    ADD_FAILURE() << "no stop " << name;
    return kViewTour[0];
  }
  // The next key comes in a later frame than the last mark.
  u32 Key(u32 key) {
    ++scene.game.frameCounter;
    return Adventure().OnKey(key, nullptr);
  }
  // Frees the character screen's request the way that screen would.
  void FreeRequest() {
    auto* request = (CharacterScreenRequest*)Adventure().arg2;
    if (request && request->items && !request->items->pileId) delete request->items;
    delete request;
    Adventure().arg2 = 0;
  }
  void DrawViewAndPanel() {
    scene.game.canvas->Clear(scene.game.colours[0].Value());
    Adventure().DrawView(0);
    Adventure().DrawBottomPanel();
  }
  AdventureScreen& Adventure() { return *scene.Adventure(); }
  ::Party& Party() { return *scene.game.party; }

  ViewTourScene scene;
};

constexpr u32 kDigit1 = kKeyDigit0 + 1;

}  // namespace

TEST(PartyBar, FillsFromTheBottomWithItsCapOnTop) {
  struct Case {
    i32 value, maximum, height;
    AdventureScreen::BarLayout bar;  // whole, black, cap, body from, body rows
  };
  const Case cases[] = {
      {36, 36, 36, {1, 0, 0, 0, 0}},    // full
      {40, 36, 36, {1, 0, 0, 0, 0}},    // above the maximum
      {0, 0, 36, {0, 36, 0, 0, 0}},     // no magic: empty
      {2, 100, 30, {0, 30, 0, 0, 0}},   // rounds down to nothing
      {-5, 36, 36, {0, 36, 0, 0, 0}},   // below 0 on the way to death
      {18, 36, 36, {0, 18, 3, 21, 15}}, // cap, then the lower rows
      {4, 36, 36, {0, 32, 3, 35, 1}},   // the least fill with a body
      {3, 36, 36, {0, 33, 3, 0, 0}},    // too short: the first rows
      {1, 36, 36, {0, 35, 1, 0, 0}},
      {35, 36, 36, {0, 1, 3, 4, 32}},
      {5, 0, 36, {1, 0, 0, 0, 0}},      // no maximum: any value fills it
      {2000000000, 2100000000, 36, {0, 2, 3, 5, 31}},  // no overflow
      {10, 20, 0, {0, 0, 0, 0, 0}},     // a bar without height draws nothing
  };
  for (const Case& c : cases) {
    const AdventureScreen::BarLayout bar = AdventureScreen::LayOutBar(c.value, c.maximum, c.height);
    const auto row = [](const AdventureScreen::BarLayout& b) {
      return std::vector<i32>{b.whole, b.blackRows, b.capRows, b.bodyFrom, b.bodyRows};
    };
    EXPECT_EQ(row(bar), row(c.bar)) << c.value << " of " << c.maximum << " on " << c.height;
  }
}

// A bar picture whose rows are numbered 10, 11, ...: half a bar shows the
// black top, the three cap rows and the picture's lowest rows.
TEST(PartyBar, DrawsTheRowsItsLayoutNames) {
  ViewTestGame view;
  Image* bar = view.game.canvas->NewImage(2, 10);
  for (i32 i = 0; i < 20; ++i) bar->pixels[i] = (u8)(10 + i / 2);
  std::memset(view.game.canvas->frameBuffer, 99, Canvas::kPixelCount);
  view.adventure->DrawBar(5, 10, bar, 4, 6);
  const u8 expected[] = {0, 0, 0, 0, 0, 10, 11, 12, 18, 19};
  for (i32 row = 0; row < 10; ++row) {
    EXPECT_EQ(view.Pixel(4, 6 + row), expected[row]) << row;
    EXPECT_EQ(view.Pixel(5, 6 + row), expected[row]) << row;
  }
  EXPECT_EQ(view.Pixel(6, 6), 99);
  EXPECT_EQ(view.Pixel(4, 16), 99);
  delete bar;
}

// The active member's own digit opens the character screen on that member
// and the floor of the party's cell; another digit only changes who acts.
TEST_F(PartyPanel, TheActiveMembersDigitOpensTheCharacterScreen) {
  AdventureScreen& adventure = Adventure();
  EXPECT_EQ(Key(kDigit1 + 2), 0u);
  EXPECT_EQ(adventure.activeCharacter, 2);
  EXPECT_EQ(adventure.turnMarker, 2);
  EXPECT_EQ(adventure.actor, Party().members[2]);
  EXPECT_EQ(adventure.kept, 0u);

  EXPECT_EQ(Key(kDigit1 + 2), (u32)kScreenCharacter);
  EXPECT_EQ(adventure.kept, 1u);
  auto* request = (CharacterScreenRequest*)adventure.arg2;
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->memberIndex, 2);
  EXPECT_EQ(request->withItems, 0u);
  EXPECT_NE(request->items, nullptr);  // the square's floor is open
  EXPECT_EQ(request->owner, adventure.backgroundObject);
  EXPECT_NE(adventure.viewImage, nullptr);  // the thumbnail was taken
  // The character screen takes the request and star there comes back to
  // the view, the member it shows handed back.
  scene.game.current = &adventure;
  scene.game.SetScreen(kScreenCharacter);
  EXPECT_EQ(scene.game.current, static_cast<Screen*>(CharacterScreenOf(scene.game)));
  ++scene.game.frameCounter;
  scene.game.HandleKey(kKeyStar, nullptr);
  EXPECT_EQ(scene.game.current, static_cast<Screen*>(&adventure));
  EXPECT_EQ(adventure.arg2, 0u);
  EXPECT_EQ(adventure.activeCharacter, 2);

  // With the spell book open the same digit only chooses again.
  adventure.kept = 0;
  adventure.overlay = AdventureScreen::kOverlaySpellBook;
  EXPECT_EQ(Key(kDigit1 + 2), 0u);
  EXPECT_EQ(adventure.arg2, 0u);
  EXPECT_EQ(adventure.activeCharacter, 2);
}

// The active member's digit pressed again makes the member the actor, and
// outside a round the turn marker, before the screen opens on them.
TEST_F(PartyPanel, TheActiveMembersDigitMakesThemTheActorBeforeTheScreenOpens) {
  AdventureScreen& adventure = Adventure();
  for (u32 round : {0u, 1u}) {
    SCOPED_TRACE(round);
    adventure.activeCharacter = 2;
    adventure.turnMarker = 0;
    adventure.actor = Party().members[0];
    adventure.roundFlag = round;
    EXPECT_EQ(Key(kDigit1 + 2), (u32)kScreenCharacter);
    EXPECT_EQ(adventure.turnMarker, round ? 0 : 2);
    EXPECT_EQ(adventure.actor, Party().members[2]);
    FreeRequest();
    adventure.kept = 0;
  }
  adventure.roundFlag = 0;
}

TEST_F(PartyPanel, DigitsThatChooseNobodyChangeNothing) {
  AdventureScreen& adventure = Adventure();
  adventure.SelectCharacter(0, 0);
  Party().RemoveMember(Party().members[3]);
  struct Case {
    const char* what;
    u32 key;
  };
  // An empty slot; any key not a member's digit.
  for (const Case& c : {Case{"empty slot", kDigit1 + 3}, Case{"digit 5", kKeyDigit0 + 5},
                        Case{"digit 0", kKeyDigit0}}) {
    EXPECT_EQ(Key(c.key), 0u) << c.what;
    EXPECT_EQ(adventure.activeCharacter, 0) << c.what;
  }
  // While an arrow or spell flies the member who sent it stays the actor.
  adventure.busyCounter = 1;
  EXPECT_EQ(Key(kDigit1 + 1), 0u);
  EXPECT_EQ(adventure.activeCharacter, 0);
  adventure.busyCounter = 0;
  // A shown message is taken away first; the next press chooses.
  adventure.ShowMessageDefault("A raven calls.");
  EXPECT_EQ(Key(kDigit1 + 1), 0u);
  EXPECT_EQ(adventure.messageShown, 0u);
  EXPECT_EQ(adventure.activeCharacter, 0);
  EXPECT_EQ(Key(kDigit1 + 1), 0u);
  EXPECT_EQ(adventure.activeCharacter, 1);
  // In a round the choice does not move the turn marker.
  adventure.roundFlag = 1;
  EXPECT_EQ(Key(kDigit1), 0u);
  EXPECT_EQ(adventure.activeCharacter, 0);
  EXPECT_EQ(adventure.turnMarker, 1);
}

// A new game resets the round and chooses the first member; a loaded one
// keeps what its state brought. A flight left from before is deleted, and
// leaving twice is as safe as once.
TEST_F(PartyPanel, EnterStartsOrContinuesAndLeaveIsSafeTwice) {
  AdventureScreen& adventure = Adventure();
  for (Image* image : {adventure.panelImage, adventure.compassImages[0], adventure.compassImages[3],
                       adventure.hpBarImage, adventure.spBarImage, adventure.effectIcons[0], adventure.effectIcons[5],
                       adventure.hitMarkImage, adventure.poisonMarkImage, adventure.spellBookHeader,
                       adventure.spellBookTile})
    EXPECT_NE(image, nullptr);

  adventure.roundFlag = 1;
  adventure.activeCharacter = 3;
  adventure.turnMarker = 2;
  ASSERT_EQ(adventure.StartFlyingEffect(nullptr, 1, 3, 1, 0, nullptr, 0), 1u);
  adventure.Enter(1, 0);
  EXPECT_EQ(adventure.active, 1u);
  EXPECT_EQ(adventure.flyingEffect, nullptr);
  EXPECT_EQ(adventure.busyCounter, 0u);
  EXPECT_EQ(scene.game.tickHold, 0u);
  EXPECT_EQ(adventure.roundFlag, 1u);
  EXPECT_EQ(adventure.activeCharacter, 3);
  EXPECT_EQ(adventure.turnMarker, 2);

  adventure.Leave(0);
  adventure.Leave(0);
  EXPECT_EQ(adventure.active, 0u);
  EXPECT_EQ(scene.game.tickHold, 1u);
  // Draw paints nothing while the screen is not current.
  std::memset(scene.game.canvas->frameBuffer, 7, Canvas::kPixelCount);
  adventure.Draw();
  EXPECT_EQ(scene.game.canvas->frameBuffer[0], 7);

  adventure.Enter(0, 0);
  EXPECT_EQ(adventure.roundFlag, 0u);
  EXPECT_EQ(adventure.activeCharacter, 0);
  EXPECT_EQ(adventure.turnMarker, 0);
  adventure.Leave(0);
}

// Coming back from a screen opened over the view: the clock runs again,
// the overlay is gone, and experience earned meanwhile is told at once.
TEST_F(PartyPanel, ResumeRestartsTheClockAndTellsTheLevelUp) {
  AdventureScreen& adventure = Adventure();
  adventure.Enter(0, 0);
  scene.game.tickHold = 1;
  adventure.overlay = AdventureScreen::kOverlayAutomap;
  adventure.Resume();
  EXPECT_EQ(scene.game.tickHold, 0u);
  EXPECT_EQ(adventure.overlay, (u32)AdventureScreen::kOverlayNone);
  EXPECT_EQ(adventure.messageBoxUp, 0u);

  Party().members[1]->SetXpToNextLevel();
  const u32 levelBefore = Party().members[1]->level;
  adventure.Resume();
  EXPECT_EQ(Party().members[1]->level, levelBefore + 1);
  EXPECT_EQ(adventure.messageBoxUp, 1u) << "the level-up message is shown";
  adventure.Leave(0);
}

// The panel under the square's view: four hirelings, the first chosen;
// then the marks: a paralysed member who has acted, a poisoned one still
// to act and chosen, a struck one with the damage, a dead one, and the
// party's blessing, firewall and curse over the view.
TEST_F(PartyPanel, DrawsItsGoldenFrames) {
  AdventureScreen& adventure = Adventure();
  adventure.SelectCharacter(0, 0);
  DrawViewAndPanel();
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "panel_party", *scene.game.canvas));

  ASSERT_TRUE(scene.SetUp(Stop("square_east")));
  Character** members = Party().members;
  members[0]->paralysed = 1;
  members[0]->roundFlag = 0;
  members[1]->Poison(5);
  members[1]->roundFlag = 1;
  members[1]->sp = members[1]->maxSp / 3;
  members[2]->hp = members[2]->maxHp / 2;
  members[2]->shownDamage = 17;
  members[2]->flags |= kCharacterHitMarker;
  members[2]->RestartHitMarker();
  members[2]->roundFlag = 1;
  members[3]->Die();
  Party().SetEffect(kEffectBless, 1);
  Party().SetEffect(kEffectFirewall, 1);
  Party().SetEffect(kEffectCurse, 1);
  adventure.roundFlag = 1;
  adventure.SelectCharacter(1, 0);
  DrawViewAndPanel();
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "panel_marks", *scene.game.canvas));
}
