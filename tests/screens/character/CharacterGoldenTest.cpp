#include "screens/character/CharacterScreenTestGame.h"
#include "support/GoldenFrame.h"

namespace {

const char kSuite[] = "character";

// The screen as a player opens it on the demo world: a member's digit, the
// town's barrel, the armourer's door. A full party with gold to show.
class CharacterGolden : public CharacterScreenTestGame {
 protected:
  void SetUp() override {
    CharacterScreenTestGame::SetUp();
    FillParty();
    ThisParty().gold = 12345;
  }
  // A helm, mail, boots and a sword worn, a stack of three potions and a
  // scroll carried.
  void Dress(int slot) {
    for (u32 kind : {34u, 20u, 14u, 48u}) Member(slot)->Equip(GiveMember(slot, kind, 0));
    for (int i = 0; i < 3; ++i) GiveMember(slot, kKindPotion, 3);
  }
  bool Matches(const char* name) { return golden::MatchesGolden(kSuite, name, *driver.game.canvas); }
};

}  // namespace

TEST_F(CharacterGolden, PackPagesOfAManAndAWoman) {
  const struct {
    int male;
    const char* name;
  } cases[] = {{1, "pack_man"}, {0, "pack_woman"}};
  for (const auto& c : cases) {
    const int slot = MemberOfSex(c.male);
    ASSERT_GE(slot, 0);
    Dress(slot);
    OpenOnMember(slot);
    ASSERT_EQ(CurrentScreen(), (u32)kScreenCharacter);
    EXPECT_TRUE(Matches(c.name));
    Keys("star");
  }
}

TEST_F(CharacterGolden, TheBarrelsItems) {
  Keys("left up up up up up up up right up up up left up right action");
  ASSERT_EQ(CurrentScreen(), (u32)kScreenCharacter);
  EXPECT_TRUE(Matches("barrel"));
  Keys("right");
  EXPECT_TRUE(Matches("barrel_next"));
}

TEST_F(CharacterGolden, TheArmourersGoods) {
  Keys("right up up up up right up up up up up");
  ASSERT_EQ(CurrentScreen(), (u32)kScreenCharacter);
  EXPECT_TRUE(Matches("shop_goods"));
}
