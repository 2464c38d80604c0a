// Golden frames of casting over the town square: Heal asking for its
// target, its icons over the chosen member's portrait, and Bless's icons
// over the whole party with its mark over the view.
#include <gtest/gtest.h>

#include <cstring>

#include "adventure/AdventureScreen.h"
#include "core/Character.h"
#include "core/HirelingRoster.h"
#include "core/Party.h"
#include "platform/Canvas.h"
#include "platform/GameKey.h"
#include "support/GoldenFrame.h"
#include "support/ViewTourScene.h"

namespace {

// Casts two spells on a full party at one stop of the view tour and compares the canvas with
// stored pictures at three moments. SetUp builds the scene; Cast puts the screen in the state of
// an open book and gives the cast command, after which the test draws and steps the animation
// itself. The order counts: Bless is cast on the scene Heal leaves, so Heal must have run to its
// end first.
const char kSuite[] = "casting";
const i32 kBless = 2, kHeal = 8;

class CastingFrames : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(scene.Init()) << "the built data and world in " << VARNOK_BIN_DIR;
    scene.game.roster->CreateForNewGame();
    for (i32 i = 0; i < kPartySize; ++i) Party().AddMember(scene.game.roster->At(i));
    for (const ViewTourStop& stop : kViewTour) {
      if (std::strcmp(stop.name, "square_north") == 0) {
        ASSERT_TRUE(scene.SetUp(stop));
      }
    }
    Adventure().SelectCharacter(0, 0);
  }
  // The first member's book open on the spell, then the cast key.
  void Cast(i32 spell) {
    Character* caster = Party().members[0];
    caster->sp = caster->maxSp = 200;
    // The school depends on the spell: 2 for Bless, 1 for any other, so Heal (8) gets 1.
    caster->firstSchool = kBless == spell ? 2 : 1;
    caster->readySpell = spell;
    Adventure().activeCharacter = 0;
    Adventure().overlay = AdventureScreen::kOverlaySpellBook;
    Adventure().CastCommand();
  }
  void DrawViewAndPanel() {
    // Clearing first keeps pixels of the previous picture out of the next comparison.
    scene.game.canvas->Clear(scene.game.colours[0].Value());
    Adventure().DrawView(0);
    Adventure().DrawBottomPanel();
  }
  void AnimateFrames(i32 frames) {
    for (i32 i = 0; i < frames; ++i) Adventure().AnimatePartySpell();
  }
  AdventureScreen& Adventure() { return *scene.Adventure(); }
  ::Party& Party() { return *scene.game.party; }

  ViewTourScene scene;
};

TEST_F(CastingFrames, PartySpellsDrawTheirGoldenFrames) {
  // Leaves the third member wounded, so that Heal has something to restore; digit 3 below picks
  // this same slot 2.
  Party().members[2]->hp = Party().members[2]->maxHp / 3;
  Cast(kHeal);
  ASSERT_EQ(Adventure().overlay, (u32)AdventureScreen::kOverlayChooseMember);
  DrawViewAndPanel();
  Adventure().DrawMessageBox();
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "heal_asks_target", *scene.game.canvas));

  Adventure().ChooseSpellTargetKey(kKeyDigit0 + 3);
  ASSERT_EQ(Adventure().overlay, (u32)AdventureScreen::kOverlayPartySpell);
  DrawViewAndPanel();
  AnimateFrames(3);
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "heal_on_third_member", *scene.game.canvas));
  // With the three steps above this makes seven, by which the spell must have closed its own
  // overlay.
  AnimateFrames(4);
  ASSERT_EQ(Adventure().overlay, (u32)AdventureScreen::kOverlayNone);

  Cast(kBless);
  ASSERT_EQ(Adventure().overlay, (u32)AdventureScreen::kOverlayPartySpell);
  DrawViewAndPanel();
  Adventure().DrawPartyEffectIcons();
  AnimateFrames(4);
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "bless_on_party", *scene.game.canvas));
}

}  // namespace
