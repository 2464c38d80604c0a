#include <cstring>

#include "content/ItemKind.h"
#include "platform/GameKey.h"
#include "screens/character/CharacterScreenTestGame.h"

namespace {

// The key dispatch as a table: for a view (in a shop or not, with an item
// of some sort under the cursor or none) and a key, the ScreenId answered,
// the view after it where the dispatch sets it, and a part of the message
// it shows where one is given. The screen is set up by hand so that each row
// reads only what the dispatch reads.
class CharacterKeys : public CharacterScreenTestGame {
 protected:
  enum Under { kNothing, kWeapon, kPotion, kBook, kForeignGear };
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
    // Gear made for the other sex: the member can't use it fully.
    under[kForeignGear] = GiveMember(0, FirstKindWith(Member(0)->IsMale() ? kItemFemaleOnly : kItemMaleOnly), 0);
    for (int i = kWeapon; i <= kForeignGear; ++i) ASSERT_NE(under[i], nullptr) << i;
    ThisParty().gold = 0;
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
    screen.arg1 = screen.arg2 = 0;
    screen.kept = 0;
    u32 word = 0;
    return screen.HandleSoftKeyLayoutKeys(key, &word);
  }

  ItemList* groundList = nullptr;
  Item* under[5] = {};
};

TEST_F(CharacterKeys, EachViewAndKeyDoesWhatTheDispatchSays) {
  const u32 kAction = kKeyAction, kLeft = kKeySoftLeft, kRight = kKeySoftRight, kBack = kKeyBack;
  const u32 kClose = kScreenBack, kStay = 0;
  struct Row {
    u32 view, shop;
    Under item;
    u32 key;
    u32 result, viewAfter;
    const char* message = nullptr;  // the message line after it, when given
  } rows[] = {
      // Star, pound and the shown member's digit close from every page.
      {kViewItems, 0, kNothing, kKeyStar, kClose, kViewItems},
      {kViewStatus, 0, kNothing, kKeyStar, kClose, kViewStatus},
      {kViewBuyAmount, 1, kNothing, kKeyStar, kClose, kViewBuyAmount},
      {kViewItems, 0, kNothing, kKeyPound, kScreenTitle, kViewItems},
      {kViewItems, 0, kNothing, '1', kClose, kViewItems},
      {kViewContainer, 0, kNothing, '1', kClose, kViewContainer},
      // An empty slot's digit does nothing.
      {kViewStatus, 0, kNothing, '4', kStay, kViewStatus},
      // Back never closes.
      {kViewItems, 0, kWeapon, kBack, kStay, kViewItems},
      {kViewStatus, 0, kNothing, kBack, kStay, kViewStatus},
      {kViewContainer, 0, kWeapon, kBack, kStay, kViewContainer},
      {kViewShopGoods, 1, kWeapon, kBack, kStay, kViewShopGoods},
      {kViewSpells, 0, kNothing, kBack, kStay, kViewSpells},
      {kViewQuests, 0, kNothing, kBack, kStay, kViewQuests},
      {kViewReorder, 0, kNothing, kBack, kStay, kViewReorder},
      {kViewRename, 0, kNothing, kBack, kStay, kViewRename},
      // The items page.
      {kViewItems, 0, kWeapon, kAction, kStay, kViewItems, " wielded "},
      {kViewItems, 0, kPotion, kAction, kStay, kViewItems, " quaffs "},
      {kViewItems, 0, kBook, kAction, kStay, kViewItems, " spell has been copied to the spellbook of "},
      {kViewItems, 0, kNothing, kAction, kStay, kViewItems},
      {kViewItems, 0, kWeapon, '5', kStay, kViewGiveTo,
       "Please press the character number (1-4) who will receive the item."},
      // Opened without an item source: nowhere to drop.
      {kViewItems, 0, kWeapon, '6', kStay, kViewItems, "You can't drop items here."},
      {kViewItems, 0, kNothing, '5', kStay, kViewItems},
      {kViewItems, 0, kWeapon, '7', kStay, kViewItems},
      // '7' tells how well the member could use gear the popup offers
      // "7- info" for, from the page and from the popup.
      {kViewItems, 0, kForeignGear, '7', kStay, kViewItems, " can't "},
      {kViewItemKeys, 0, kForeignGear, '7', kStay, kViewItems, " can't "},
      {kViewItems, 0, kNothing, kLeft, kStay, kViewItemKeys},
      {kViewItems, 0, kNothing, kRight, kStay, kAnyView},
      // The items popup: any key closes it, then goes on as on the page.
      {kViewItemKeys, 0, kWeapon, kAction, kStay, kViewItems},
      {kViewItemKeys, 0, kWeapon, kLeft, kStay, kViewItems},
      {kViewItemKeys, 0, kWeapon, '5', kStay, kViewGiveTo},
      {kViewItemKeys, 0, kWeapon, kBack, kStay, kViewItems},
      {kViewItemKeys, 0, kNothing, kRight, kStay, kAnyView},
      // A shop: the soft keys trade or close, '5' and '6' do nothing.
      // (The hand-set shop buys nothing and the party has no gold.)
      {kViewItems, 1, kWeapon, kAction, kStay, kViewItems, "This shop won't buy things like that."},
      {kViewItems, 1, kNothing, kAction, kStay, kViewItems},
      {kViewItems, 1, kNothing, kLeft, kStay, kViewShopGoods},
      {kViewShopGoods, 1, kWeapon, kAction, kStay, kViewShopGoods, "Not enough gold."},
      {kViewShopGoods, 1, kNothing, kLeft, kStay, kViewItems},
      {kViewItems, 1, kWeapon, '5', kStay, kViewItems},
      {kViewItems, 1, kWeapon, '6', kStay, kViewItems},
      {kViewShopGoods, 1, kWeapon, '5', kStay, kViewShopGoods},
      {kViewShopGoods, 1, kWeapon, '6', kStay, kViewShopGoods},
      {kViewItems, 1, kNothing, kRight, kClose, kViewItems},
      {kViewShopGoods, 1, kNothing, kRight, kClose, kViewShopGoods},
      // A container.
      // An item that is not the source's (there is none) is not taken.
      {kViewContainer, 0, kWeapon, kAction, kStay, kViewContainer},
      {kViewContainer, 0, kNothing, kAction, kStay, kViewContainer},
      {kViewContainer, 0, kNothing, kLeft, kStay, kAnyView},
      {kViewContainer, 0, kNothing, kRight, kClose, kViewContainer},
      // The status page and its popup.
      {kViewStatus, 0, kNothing, kLeft, kStay, kViewStatusKeys},
      {kViewStatus, 0, kNothing, '9', kStay, kViewRename},
      {kViewStatus, 0, kNothing, '0', kStay, kViewReorder},
      {kViewStatus, 0, kNothing, kRight, kStay, kAnyView},
      {kViewStatusKeys, 0, kNothing, kRight, kStay, kViewStatus},
      {kViewStatusKeys, 0, kNothing, kAction, kStay, kViewStatus},
      {kViewStatusKeys, 0, kNothing, '9', kStay, kViewRename},
      // Spells and quests keep their keys on their own page (their tests
      // show what the keys do there).
      {kViewSpells, 0, kNothing, kKeyDown, kStay, kViewSpells},
      {kViewSpells, 0, kNothing, kLeft, kStay, kViewSpells},
      {kViewQuests, 0, kNothing, kAction, kStay, kViewQuests},
      // The prompts.
      // Slot 2 is empty; the right soft key names the giver: both cancel.
      {kViewGiveTo, 0, kWeapon, '2', kStay, kViewItems, "Cancelled."},
      {kViewGiveTo, 0, kWeapon, kRight, kStay, kViewItems, "Cancelled."},
      {kViewGiveTo, 0, kWeapon, kAction, kStay, kViewGiveTo},
      // A place or the right soft key ends the prompt on the page it came from.
      {kViewReorder, 0, kNothing, '3', kStay, kViewStatus},
      {kViewReorder, 0, kNothing, kRight, kStay, kViewStatus},
      // The quantity prompts: digits and arrows keep them open, the right
      // soft key and Back cancel (a buy back to the goods), others do nothing.
      {kViewGiveAmount, 0, kWeapon, kKeyUp, kStay, kViewGiveAmount},
      {kViewDropAmount, 0, kWeapon, '1', kStay, kViewDropAmount},
      {kViewDropAmount, 0, kWeapon, kLeft, kStay, kViewDropAmount},
      {kViewSellAmount, 1, kWeapon, kBack, kStay, kViewItems},
      {kViewBuyAmount, 1, kWeapon, kRight, kStay, kViewShopGoods},
      // The rename dialog takes every key, star and pound too.
      {kViewRename, 0, kNothing, kKeyStar, kStay, kViewRename},
      {kViewRename, 0, kNothing, kKeyPound, kStay, kViewRename},
      {kViewRename, 0, kNothing, kRight, kStay, kViewStatus},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "view " << row.view << (row.shop ? " shop" : "") << " item " << row.item
                                    << " key " << row.key);
    EXPECT_EQ(Press(row.view, row.shop, row.item, row.key), row.result);
    if (row.viewAfter != kAnyView) {
      EXPECT_EQ(Screen().view, row.viewAfter);
    }
    if (row.message) {
      EXPECT_NE(std::strstr(Screen().messageText.CStr(), row.message), nullptr) << Screen().messageText.CStr();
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
