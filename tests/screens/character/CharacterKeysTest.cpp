#include <cstring>

#include "content/ItemKind.h"
#include "platform/GameKey.h"
#include "screens/character/CharacterScreenTestGame.h"

namespace {

// The key dispatch as a table: for a view (in a shop or not, with an item
// of some sort under the cursor or none) and a key, the ScreenId answered,
// the view after it where the dispatch sets it, and the operation asked of
// the parts still to come. The screen is set up by hand so that each row
// reads only what the dispatch reads.
class CharacterKeys : public CharacterScreenTestGame {
 protected:
  enum Under { kNothing, kWeapon, kPotion, kBook };
  static constexpr u32 kAnyView = 0xFFFF;  // the view is another part's to set

  void SetUp() override {
    CharacterScreenTestGame::SetUp();
    OpenOnMember(0);
    ASSERT_EQ(CurrentScreen(), (u32)kScreenCharacter);
    // Closing rows must leave the ground as it is: no item source.
    groundList = Screen().items;
    Screen().items = nullptr;
    under[kWeapon] = GiveMember(0, FirstKindWith(kItemWeapon), 0);
    under[kPotion] = GiveMember(0, kKindPotion, 0);
    under[kBook] = GiveMember(0, kKindSpellbook, 0);
    for (int i = kWeapon; i <= kBook; ++i) ASSERT_NE(under[i], nullptr) << i;
  }
  void TearDown() override { Screen().items = groundList; }

  u32 FirstKindWith(u32 flag) {
    for (u32 id = 0; id < 256; ++id) {
      ItemKind* kind = driver.game.items->GetKind(id);
      if (kind && (kind->flags & flag) && kind->variantCount > 0) return id;
    }
    return 0;
  }
  u32 Press(u32 view, u32 shop, Under item, u32 key) {
    CharacterScreen& screen = Screen();
    screen.view = view;
    screen.isShop = shop;
    screen.selectedItem = under[item];
    screen.SetActiveMemberIndex(0);
    screen.lastOperationToCome = nullptr;
    screen.arg1 = screen.arg2 = 0;
    screen.kept = 0;
    u32 word = 0;
    return screen.HandleSoftKeyLayoutKeys(key, &word);
  }

  ItemList* groundList = nullptr;
  Item* under[4] = {};
};

TEST_F(CharacterKeys, EachViewAndKeyDoesWhatTheDispatchSays) {
  const u32 kAction = kKeyAction, kLeft = kKeySoftLeft, kRight = kKeySoftRight, kBack = kKeyBack;
  const u32 kClose = kScreenBack, kStay = 0;
  struct Row {
    u32 view, shop;
    Under item;
    u32 key;
    u32 result, viewAfter;
    const char* operation;
    const char* message = nullptr;  // the message line after it, when given
  } rows[] = {
      // Star, pound and the shown member's digit close from every page.
      {kViewItems, 0, kNothing, kKeyStar, kClose, kViewItems, nullptr},
      {kViewStatus, 0, kNothing, kKeyStar, kClose, kViewStatus, nullptr},
      {kViewBuyAmount, 1, kNothing, kKeyStar, kClose, kViewBuyAmount, nullptr},
      {kViewItems, 0, kNothing, kKeyPound, kScreenTitle, kViewItems, nullptr},
      {kViewItems, 0, kNothing, '1', kClose, kViewItems, nullptr},
      {kViewContainer, 0, kNothing, '1', kClose, kViewContainer, nullptr},
      // An empty slot's digit does nothing.
      {kViewStatus, 0, kNothing, '4', kStay, kViewStatus, nullptr},
      // Back never closes.
      {kViewItems, 0, kWeapon, kBack, kStay, kViewItems, nullptr},
      {kViewStatus, 0, kNothing, kBack, kStay, kViewStatus, nullptr},
      {kViewContainer, 0, kWeapon, kBack, kStay, kViewContainer, nullptr},
      {kViewShopGoods, 1, kWeapon, kBack, kStay, kViewShopGoods, nullptr},
      {kViewSpells, 0, kNothing, kBack, kStay, kViewSpells, "HandleSpellKeys"},
      {kViewQuests, 0, kNothing, kBack, kStay, kViewQuests, "HandleQuestKeys"},
      {kViewReorder, 0, kNothing, kBack, kStay, kViewReorder, nullptr},
      {kViewRename, 0, kNothing, kBack, kStay, kViewRename, nullptr},
      // The items page.
      {kViewItems, 0, kWeapon, kAction, kStay, kViewItems, "ToggleEquipItem"},
      {kViewItems, 0, kPotion, kAction, kStay, kViewItems, "CheckQuaff"},
      {kViewItems, 0, kBook, kAction, kStay, kViewItems, "CheckLearnSpell"},
      {kViewItems, 0, kNothing, kAction, kStay, kViewItems, nullptr},
      {kViewItems, 0, kWeapon, '5', kStay, kViewGiveTo, nullptr,
       "Please press the character number (1-4) who will receive the item."},
      // Opened without an item source: nowhere to drop.
      {kViewItems, 0, kWeapon, '6', kStay, kViewItems, nullptr, "You can't drop items here."},
      {kViewItems, 0, kNothing, '5', kStay, kViewItems, nullptr},
      {kViewItems, 0, kWeapon, '7', kStay, kViewItems, nullptr},
      {kViewItems, 0, kNothing, kLeft, kStay, kViewItemKeys, nullptr},
      {kViewItems, 0, kNothing, kRight, kStay, kAnyView, nullptr},
      // The items popup: any key closes it, then goes on as on the page.
      {kViewItemKeys, 0, kWeapon, kAction, kStay, kViewItems, nullptr},
      {kViewItemKeys, 0, kWeapon, kLeft, kStay, kViewItems, nullptr},
      {kViewItemKeys, 0, kWeapon, '5', kStay, kViewGiveTo, nullptr},
      {kViewItemKeys, 0, kWeapon, kBack, kStay, kViewItems, nullptr},
      {kViewItemKeys, 0, kNothing, kRight, kStay, kAnyView, nullptr},
      // A shop: the soft keys trade or close, '5' and '6' do nothing.
      {kViewItems, 1, kWeapon, kAction, kStay, kViewItems, "SellItem"},
      {kViewItems, 1, kNothing, kAction, kStay, kViewItems, nullptr},
      {kViewItems, 1, kNothing, kLeft, kStay, kViewItems, "BuyItem"},
      {kViewShopGoods, 1, kWeapon, kAction, kStay, kViewShopGoods, "BuyItem"},
      {kViewShopGoods, 1, kNothing, kLeft, kStay, kViewShopGoods, "SellItem"},
      {kViewItems, 1, kWeapon, '5', kStay, kViewItems, nullptr},
      {kViewItems, 1, kWeapon, '6', kStay, kViewItems, nullptr},
      {kViewShopGoods, 1, kWeapon, '5', kStay, kViewShopGoods, nullptr},
      {kViewShopGoods, 1, kWeapon, '6', kStay, kViewShopGoods, nullptr},
      {kViewItems, 1, kNothing, kRight, kClose, kViewItems, nullptr},
      {kViewShopGoods, 1, kNothing, kRight, kClose, kViewShopGoods, nullptr},
      // A container.
      // An item that is not the source's (there is none) is not taken.
      {kViewContainer, 0, kWeapon, kAction, kStay, kViewContainer, nullptr},
      {kViewContainer, 0, kNothing, kAction, kStay, kViewContainer, nullptr},
      {kViewContainer, 0, kNothing, kLeft, kStay, kAnyView, nullptr},
      {kViewContainer, 0, kNothing, kRight, kClose, kViewContainer, nullptr},
      // The status page and its popup.
      {kViewStatus, 0, kNothing, kLeft, kStay, kViewStatusKeys, nullptr},
      {kViewStatus, 0, kNothing, '9', kStay, kViewStatus, "StartRename"},
      {kViewStatus, 0, kNothing, '0', kStay, kViewStatus, "ReorderCommand"},
      {kViewStatus, 0, kNothing, kRight, kStay, kAnyView, nullptr},
      {kViewStatusKeys, 0, kNothing, kRight, kStay, kViewStatus, nullptr},
      {kViewStatusKeys, 0, kNothing, kAction, kStay, kViewStatus, nullptr},
      {kViewStatusKeys, 0, kNothing, '9', kStay, kViewStatus, "StartRename"},
      // Spells and quests hand their keys on.
      {kViewSpells, 0, kNothing, kKeyDown, kStay, kViewSpells, "HandleSpellKeys"},
      {kViewSpells, 0, kNothing, kLeft, kStay, kViewSpells, "HandleSpellKeys"},
      {kViewQuests, 0, kNothing, kAction, kStay, kViewQuests, "HandleQuestKeys"},
      // The prompts.
      // Slot 2 is empty; the right soft key names the giver: both cancel.
      {kViewGiveTo, 0, kWeapon, '2', kStay, kViewItems, nullptr, "Cancelled."},
      {kViewGiveTo, 0, kWeapon, kRight, kStay, kViewItems, nullptr, "Cancelled."},
      {kViewGiveTo, 0, kWeapon, kAction, kStay, kViewGiveTo, nullptr},
      {kViewReorder, 0, kNothing, '3', kStay, kViewReorder, "FinishReorder"},
      {kViewReorder, 0, kNothing, kRight, kStay, kViewReorder, "FinishReorder"},
      // The quantity prompts: digits and arrows keep them open, the right
      // soft key and Back cancel (a buy back to the goods), others do nothing.
      {kViewGiveAmount, 0, kWeapon, kKeyUp, kStay, kViewGiveAmount, nullptr},
      {kViewDropAmount, 0, kWeapon, '1', kStay, kViewDropAmount, nullptr},
      {kViewDropAmount, 0, kWeapon, kLeft, kStay, kViewDropAmount, nullptr},
      {kViewSellAmount, 1, kWeapon, kBack, kStay, kViewItems, nullptr},
      {kViewBuyAmount, 1, kWeapon, kRight, kStay, kViewShopGoods, nullptr},
      // The rename dialog takes every key, star and pound too.
      {kViewRename, 0, kNothing, kKeyStar, kStay, kViewRename, nullptr},
      {kViewRename, 0, kNothing, kKeyPound, kStay, kViewRename, nullptr},
      {kViewRename, 0, kNothing, kRight, kStay, kViewStatus, nullptr},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "view " << row.view << (row.shop ? " shop" : "") << " item " << row.item
                                    << " key " << row.key);
    EXPECT_EQ(Press(row.view, row.shop, row.item, row.key), row.result);
    if (row.viewAfter != kAnyView) {
      EXPECT_EQ(Screen().view, row.viewAfter);
    }
    EXPECT_STREQ(Screen().lastOperationToCome, row.operation);
    if (row.message) {
      EXPECT_STREQ(Screen().messageText.CStr(), row.message);
    }
    if (row.result == kScreenTitle) {
      EXPECT_EQ(Screen().arg1, 1u);  // the title menu is told a game runs
      EXPECT_EQ(Screen().arg2, 0u);
      EXPECT_EQ(Screen().kept, 0u);
    }
  }
}

// '5' to '8' raise Str, Dex, End and Int only where an allowance is left.
TEST_F(CharacterKeys, TheStatusDigitsRaiseOnlyWithAnAllowance) {
  Character& member = *Member(0);
  member.points = 4;
  member.strAllowance = 1;
  member.dexAllowance = 0;
  member.endAllowance = 1;
  member.intAllowance = 0;
  const i32* bases[4] = {&member.baseStr, &member.baseDex, &member.baseEnd, &member.baseInt};
  const i32 raised[4] = {1, 0, 1, 0};
  for (u32 n = 0; n < 4; ++n) {
    SCOPED_TRACE(n);
    const i32 before = *bases[n];
    EXPECT_EQ(Press(kViewStatus, 0, kNothing, '5' + n), 0u);
    EXPECT_EQ(*bases[n], before + raised[n]);
  }
}

// A rename that ends with a blank name keeps the old one.
TEST_F(CharacterKeys, ABlankRenameKeepsTheName) {
  const std::string name = Member(0)->name;
  EXPECT_EQ(Press(kViewRename, 0, kNothing, kKeyAction), 0u);
  EXPECT_EQ(Screen().view, (u32)kViewStatus);
  EXPECT_EQ(std::string(Member(0)->name), name);
}

}  // namespace
