#include "screens/character/CharacterScreenTestGame.h"
#include "support/GoldenFrame.h"

namespace {

const char kSuite[] = "characterstatus";

// The status page and the popups as a player opens them on the demo world:
// the first member just risen a level, with points to spend and Dex not to
// be raised, a sword and mail in the pack.
class CharacterStatusGolden : public CharacterScreenTestGame {
 protected:
  void SetUp() override {
    CharacterScreenTestGame::SetUp();
    FillParty();
    Character& member = *Member(0);
    member.SetXpToNextLevel();
    ASSERT_TRUE(member.LevelUp());
    member.dexAllowance = 0;
    for (u32 kind : {48u, 20u}) GiveMember(0, kind, 0);
    OpenOnMember(0);
    ASSERT_EQ(CurrentScreen(), (u32)kScreenCharacter);
  }
  void ToStatusPage() {
    if (Screen().view != kViewStatus) Keys("softright");
    ASSERT_EQ(Screen().view, (u32)kViewStatus);
  }
  bool Matches(const char* name) { return golden::MatchesGolden(kSuite, name, *driver.game.canvas); }
};

}  // namespace

TEST_F(CharacterStatusGolden, TheStatusPageAfterALevelUp) {
  ToStatusPage();
  EXPECT_TRUE(Matches("status_levelup"));
  Keys("softleft");
  ASSERT_EQ(Screen().view, (u32)kViewStatusKeys);
  EXPECT_TRUE(Matches("status_keys"));
  Keys("back 0");
  ASSERT_EQ(Screen().view, (u32)kViewReorder);
  EXPECT_TRUE(Matches("reorder_prompt"));
}

TEST_F(CharacterStatusGolden, TheItemsPopup) {
  ASSERT_EQ(Screen().view, (u32)kViewItems);
  ASSERT_NE(Screen().selectedItem, nullptr);
  Keys("softleft");
  ASSERT_EQ(Screen().view, (u32)kViewItemKeys);
  EXPECT_TRUE(Matches("item_keys"));
}
