#include "core/HirelingRoster.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Canvas.h"
#include "screens/character/CharacterScreenTestGame.h"
#include "support/GoldenFrame.h"

namespace {

const char kSuite[] = "character";
constexpr i32 kBarrelKind = 60;

class CharacterGolden : public CharacterScreenTestGame {
 protected:
  void SetUp() override {
    CharacterScreenTestGame::SetUp();
    PrepareFrame();
    for (i32 i = 1; i < kPartySize; ++i)
      if (!Member(i) && driver.game.roster->At(i)) ThisParty().AddMember(driver.game.roster->At(i));
    ThisParty().gold = 12345;
  }
  int MemberOfSex(int male) {
    for (int slot = 0; slot < kPartySize; ++slot)
      if (Member(slot) && (Member(slot)->IsMale() ? 1 : 0) == male) return slot;
    return -1;
  }
  // A member in a helm and mail with a sword in hand.
  void Dress(int slot) {
    for (u32 kind : {34u, 20u, 14u, 48u}) Member(slot)->Equip(GiveMember(slot, kind, 0));
  }
  // The screen on a view as its own Draw composes it: strip, page, title.
  void Compose(int slot, u32 shownView) {
    CharacterScreen& s = Screen();
    s.activeIndex = slot;
    s.activeMember = Member(slot);
    s.SetGridGeometry(shownView);
    driver.game.canvas->Clear(s.colours[CharacterScreen::kBlack]);
    s.DrawPartyStrip();
    s.DrawView();
    s.DrawTitle();
  }
  ItemList* Goods() {
    goods = new ItemList(&driver.game);
    for (u32 kind : {70u, 70u, 14u, 34u, 61u}) goods->Insert(NewItem(kind, 0));
    return goods;
  }
  void TearDown() override {
    Screen().items = nullptr;
    Screen().owner = nullptr;
    delete goods;
    CharacterScreenTestGame::TearDown();
  }
  ItemList* goods = nullptr;
};

}  // namespace

TEST_F(CharacterGolden, PackPagesOfAManAndAWoman) {
  struct Case {
    int male;
    const char* name;
  } cases[] = {{1, "pack_man"}, {0, "pack_woman"}};
  for (const Case& c : cases) {
    const int slot = MemberOfSex(c.male);
    ASSERT_GE(slot, 0);
    Dress(slot);
    Compose(slot, kViewItems);
    EXPECT_TRUE(golden::MatchesGolden(kSuite, c.name, *driver.game.canvas));
  }
}

TEST_F(CharacterGolden, BarrelAndShopGoods) {
  Screen().items = Goods();
  Screen().owner = driver.game.registry->GetKind(kBarrelKind);
  Compose(0, kViewContainer);
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "barrel", *driver.game.canvas));
  Screen().owner = nullptr;
  Screen().isShop = 1;
  Compose(0, kViewShopGoods);
  EXPECT_TRUE(golden::MatchesGolden(kSuite, "shop_goods", *driver.game.canvas));
}
