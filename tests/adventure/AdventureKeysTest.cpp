// The adventure screen's key dispatch and soft-key labels on the built
// town, and the golden frames of the legend and the status area.
#include <gtest/gtest.h>

#include "support/TownFixture.h"
#include "adventure/CharacterScreenRequest.h"
#include "content/ItemList.h"
#include "content/MonsterInstance.h"
#include "core/GameCore.h"
#include "core/MapCell.h"
#include "core/ScreenId.h"
#include "mapobjects/MapArea.h"
#include "platform/Canvas.h"
#include "platform/GameKey.h"
#include "support/GoldenFrame.h"

namespace {

// Checks how the adventure screen answers keys on the built town: what an open box does with a
// key, which screen a key leads to, and which soft-key labels, pictures and monster names result.
// A Situation is written straight into the screen's fields, Stand places the party, and then a key
// is sent or the labels are asked for. The tables rely on fixed places in the town, such as the
// person ahead of (9, 8) facing 0, so a change to that map can break them. The last two tests fill
// the list of front targets by hand.
constexpr char kSuite[] = "keys";

// What is open over the view when a key arrives.
struct Situation {
  // The first four are used as 0 or 1, while overlay holds one of AdventureScreen's overlay
  // values, with 0 for none.
  u32 question, messageBox, travelList, message, overlay;
};

class AdventureKeys : public TownFixture {
 protected:
  // Sets all the box fields, so nothing left open by one case reaches the next. The exit fields
  // are zeroed too; otherwise the 1s left by a pound case could make a later check pass by
  // themselves.
  void SetSituation(const Situation& s) {
    adventure->questionUp = s.question;
    adventure->messageBoxUp = s.messageBox;
    adventure->travelListUp = s.travelList;
    if (s.message)
      adventure->ShowMessageDefault("A message.");
    else
      adventure->ShowMessage("", 0);
    adventure->overlay = s.overlay;
    adventure->arg1 = adventure->arg2 = 0;
    adventure->kept = 0;
  }
};

constexpr Situation kNothing = {0, 0, 0, 0, 0};
constexpr Situation kQuestion = {1, 0, 0, 0, 0};
constexpr Situation kMessageBox = {0, 1, 0, 0, 0};
// Uses the same messageBox flag as kMessageBox; the overlay alone makes the difference, and with
// it the action key no longer closes the box.
constexpr Situation kTargetChoice = {0, 1, 0, 0, AdventureScreen::kOverlayChooseMember};
constexpr Situation kTravelList = {0, 0, 1, 0, 0};
constexpr Situation kMessage = {0, 0, 0, 1, 0};

TEST_F(AdventureKeys, EachKeyGoesWhereTheOpenBoxesSend) {
  Begin();
  Stand(8, 9, 0);
  struct Case {
    const char* name;
    Situation before;
    u32 key;
    u32 result;
    Situation after;  // what stays open
  };
  // The pound rows expect the same boxes before and after: leaving for the title must not answer
  // or close what is open.
  const Case cases[] = {
      {"pound leaves for the title", kNothing, kKeyPound, kScreenTitle, kNothing},
      {"pound leaves over the question", kQuestion, kKeyPound, kScreenTitle, kQuestion},
      {"pound leaves over the travel list", kTravelList, kKeyPound, kScreenTitle, kTravelList},
      {"pound leaves during the target choice", kTargetChoice, kKeyPound, kScreenTitle, kTargetChoice},
      {"back does nothing", kNothing, kKeyBack, 0, kNothing},
      {"the right soft key answers no", kQuestion, kKeySoftRight, 0, kNothing},
      {"the action key is no answer", kQuestion, kKeyAction, 0, kQuestion},
      {"the action key closes the message box", kMessageBox, kKeyAction, 0, kNothing},
      {"a soft key leaves the message box up", kMessageBox, kKeySoftLeft, 0, kMessageBox},
      {"the target choice holds the action key", kTargetChoice, kKeyAction, 0, kTargetChoice},
      {"the travel list takes the soft key", kTravelList, kKeySoftLeft, 0, kTravelList},
      {"a soft key dismisses a message", kMessage, kKeySoftLeft, 0, kNothing},
      {"the action key dismisses a message", kMessage, kKeyAction, 0, kNothing},
      {"an arrow is a step, and a step clears the message", kMessage, kKeyUp, 0, kNothing},
      {"star leaves the message", kMessage, kKeyStar, 0, kMessage},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Restores the boxes but not the party's place, so the star case runs from wherever the step
    // before it led.
    SetSituation(c.before);
    EXPECT_EQ(Key(c.key), c.result);
    EXPECT_EQ(adventure->questionUp, c.after.question);
    EXPECT_EQ(adventure->messageBoxUp, c.after.messageBox);
    EXPECT_EQ(adventure->travelListUp, c.after.travelList);
    EXPECT_EQ(adventure->messageShown, c.after.message);
    EXPECT_EQ(adventure->overlay, c.after.overlay);
    if (c.result == kScreenTitle) {
      EXPECT_EQ(adventure->arg1, 1u) << "a game is in progress";
      EXPECT_EQ(adventure->kept, 1u) << "the adventure screen stays under the title";
    }
  }
}

TEST_F(AdventureKeys, OneKeyAFrameAndTheDigitsWaitForAnimations) {
  Begin();
  Stand(8, 9, 0);
  SetSituation(kMessage);
  u32 extra = 0;
  // Starts a fresh frame by hand. Both keys then go straight to OnKey with the counter unchanged,
  // so they fall into the same frame.
  ++game.frameCounter;
  EXPECT_EQ(adventure->OnKey(kKeySoftLeft, &extra), 0u);
  EXPECT_EQ(extra, 1u);
  // Gives the second key something it would dismiss; the message staying up shows that the key was
  // dropped.
  adventure->ShowMessageDefault("A second message.");
  extra = 0;
  EXPECT_EQ(adventure->OnKey(kKeySoftLeft, &extra), 0u);
  EXPECT_EQ(extra, 0u) << "a second key in the frame is dropped";
  EXPECT_EQ(adventure->messageShown, 1u);

  SetSituation(kNothing);
  adventure->busyCounter = 1;
  adventure->activeCharacter = -1;
  // Digit 1 stands for member 0, so the accepted key below makes activeCharacter 0, while the
  // refused one leaves it at -1.
  Key(kKeyDigit0 + 1);
  EXPECT_EQ(adventure->activeCharacter, -1) << "refused while an animation runs";
  adventure->busyCounter = 0;
  Key(kKeyDigit0 + 1);
  EXPECT_EQ(adventure->activeCharacter, 0);
}

TEST_F(AdventureKeys, TheActionKeyUsesTheCellAheadOrThePileUnderfoot) {
  Begin();
  // A person ahead: the action key talks to him.
  Stand(9, 8, 0);
  EXPECT_EQ(Key(kKeyAction), (u32)kScreenConversation);
  // With a pile underfoot the pile wins over the person.
  adventure->kept = 0;
  // View cell (2, 0) is the one the party stands on. A nonzero pile marks something lying there,
  // and 0 means none.
  adventure->GetViewCell(2, 0)->pile = 77;
  const u32 result = Key(kKeyAction);
  EXPECT_EQ(result, (u32)kScreenCharacter);
  // EXPECT_EQ does not stop the test, so this check keeps arg2 from being cast when another screen
  // was returned.
  if (result == kScreenCharacter) {
    auto* request = reinterpret_cast<CharacterScreenRequest*>(adventure->arg2);
    // The character screen is not run here, so the test frees the request and its items itself,
    // then clears arg2 so that no dangling pointer stays behind.
    delete request->items;
    delete request;
    adventure->arg2 = 0;
  }
  adventure->GetViewCell(2, 0)->pile = 0;
  // Nothing ahead: nothing happens, and nothing is said.
  Stand(8, 9, 0);
  EXPECT_EQ(Key(kKeyAction), 0u);
  EXPECT_EQ(adventure->messageShown, 0u);
}

TEST_F(AdventureKeys, TheSoftKeyLabelsFollowTheSituation) {
  Begin();
  struct Case {
    const char* name;
    Situation situation;
    i32 x, y, facing;
    i32 member;  // the active member, -1 none
    u32 round, pile;
    const char* left;
    const char* middle;
    const char* right;
    u32 middleTab;
  };
  // An open box or overlay decides the labels before the cell ahead does. The pile and person rows
  // share one cell and facing, so they show that the pile wins. The middle tab is 0 just where the
  // label is "*- map"; a round with nothing ahead turns that into "end turn" with the tab at 1.
  const Case cases[] = {
      {"question", kQuestion, 8, 9, 0, 0, 0, 0, "yes", "", "no", 1},
      {"message box", kMessageBox, 8, 9, 0, 0, 0, 0, "", "ok", "", 1},
      {"travel list", kTravelList, 8, 9, 0, 0, 0, 0, "", "ok", "cancel", 1},
      {"spell book", {0, 0, 0, 0, AdventureScreen::kOverlaySpellBook}, 8, 9, 0, 0, 0, 0, "category", "select",
       "cancel", 1},
      {"automap", {0, 0, 0, 0, AdventureScreen::kOverlayAutomap}, 8, 9, 0, 0, 0, 0, "", "center", "close", 1},
      {"message", kMessage, 8, 9, 0, 0, 0, 0, "", "ok", "", 1},
      {"nothing ahead", kNothing, 8, 9, 0, 0, 0, 0, "attack", "*- map", "cast", 0},
      {"nobody active", kNothing, 8, 9, 0, -1, 0, 0, "", "*- map", "", 0},
      {"a round", kNothing, 8, 9, 0, 0, 1, 0, "attack", "end turn", "cast", 1},
      {"a pile underfoot", kNothing, 9, 8, 0, 0, 0, 1, "attack", "pick up", "cast", 1},
      {"a person", kNothing, 9, 8, 0, 0, 0, 0, "attack", "talk", "cast", 1},
      {"the barrel", kNothing, 16, 12, 2, 0, 0, 0, "attack", "examine", "cast", 1},
      {"the lever", kNothing, 3, 10, 2, 0, 0, 0, "attack", "use", "cast", 1},
      {"the well", kNothing, 8, 8, 0, 0, 0, 0, "attack", "drink", "cast", 1},
      {"the inn's door", kNothing, 13, 5, 0, 0, 0, 0, "attack", "enter", "cast", 1},
      {"the cellar door shut", kNothing, 4, 10, 2, 0, 0, 0, "attack", "open", "cast", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetSituation(c.situation);
    // The party must stand in place before the pile is set, because GetViewCell(2, 0) depends on
    // where it is.
    Stand(c.x, c.y, c.facing);
    adventure->activeCharacter = c.member;
    adventure->roundFlag = c.round;
    adventure->GetViewCell(2, 0)->pile = c.pile ? 77 : 0;
    const AdventureScreen::SoftKeyLabels labels = adventure->ChooseSoftKeyLabels();
    EXPECT_STREQ(labels.left, c.left);
    EXPECT_STREQ(labels.middle, c.middle);
    EXPECT_STREQ(labels.right, c.right);
    EXPECT_EQ(labels.middleTab, c.middleTab);
    adventure->GetViewCell(2, 0)->pile = 0;
  }
  adventure->roundFlag = 0;
  // The cellar door opened says what the key would do now.
  SetSituation(kNothing);
  Stand(4, 10, 2);
  // The same place as the shut cellar door in the table; with the area's state at 1 the label
  // changes from "open" to "close".
  town->FindAreaByName("dungeondoor")->state = 1;
  EXPECT_STREQ(adventure->ChooseSoftKeyLabels().middle, "close");
}

// The legend under a view with a person ahead, and the status area naming
// two monsters on the road, one of them nearly dead.
TEST_F(AdventureKeys, TheLegendAndTheStatusAreaDrawTheirGoldenFrames) {
  Begin();
  adventure->activeCharacter = 0;
  Stand(9, 8, 0);
  adventure->Draw();
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "legend_talk", *game.canvas));

  Stand(8, 9, 0);
  // Allocated on the heap because the town's list still holds the pointers when this body ends.
  MonsterInstance* monsters[2] = {new MonsterInstance, new MonsterInstance};
  for (i32 i = 0; i < 2; ++i) {
    monsters[i]->id = (u8)(200 + i);
    monsters[i]->kind = (u8)(1 + i);
    town->monsters.Push(monsters[i]);
  }
  // 1 of 100 hit points, so the picture covers a monster at one percent of its health.
  monsters[1]->hp = 1;
  monsters[1]->maxHp = 100;
  adventure->Draw();
  // Cleared after Draw, so that the status area shows the targets added below and none from the
  // painting.
  adventure->ClearFrontTargets();
  // Monster 0 is added at depth 3 and again at depth 1. The nearer depth hides the farther, which
  // leaves the two entries at depth 1.
  adventure->AddFrontTarget("", monsters[0], 3);
  adventure->AddFrontTarget("", monsters[1], 1);
  adventure->AddFrontTarget("", monsters[0], 1);
  adventure->DrawStatusArea();
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "status_two", *game.canvas));
}

TEST_F(AdventureKeys, TheStatusAreaNamesOnlyMonstersStillOnTheMap) {
  Begin();
  Stand(8, 9, 0);
  MonsterInstance* kept = new MonsterInstance;
  kept->id = 200;
  kept->kind = 1;
  town->monsters.Push(kept);
  MonsterInstance gone;  // never on the map, as one removed since the paint
  gone.id = 201;
  gone.kind = 2;
  adventure->ClearFrontTargets();
  adventure->AddFrontTarget("", &gone, 1);
  EXPECT_EQ(adventure->ShownFrontTarget(0), nullptr);
  adventure->AddFrontTarget("", kept, 1);
  // The monster missing from the map was added first, yet this one is slot 0: skipped targets
  // leave no gap in the numbering.
  EXPECT_EQ(adventure->ShownFrontTarget(0), kept);
  EXPECT_EQ(adventure->ShownFrontTarget(1), nullptr);
  // The nearest depth painted hides the farther ones.
  MonsterInstance* near = new MonsterInstance;
  near->id = 202;
  near->kind = 3;
  town->monsters.Push(near);
  adventure->ClearFrontTargets();
  // The farther target goes in first, so the nearer one has to displace it; slot 1 stays empty
  // although both monsters are on the map.
  adventure->AddFrontTarget("", kept, 3);
  adventure->AddFrontTarget("", near, 1);
  EXPECT_EQ(adventure->ShownFrontTarget(0), near);
  EXPECT_EQ(adventure->ShownFrontTarget(1), nullptr);
  adventure->ClearFrontTargets();
}

}  // namespace
