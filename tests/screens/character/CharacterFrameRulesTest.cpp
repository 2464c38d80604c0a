/*
 * Checks the rules that decide what the character screen's frame says and how its grid is laid
 * out, each as a function of the view and a few plain facts. Grid size, soft key labels, list
 * title, title line, gold text and the doll's slots are tested apart from one another, mostly by
 * tables of input and expected result. No party, item or screen object is built; the item facts
 * are filled in by hand.
 */
#include "screens/character/CharacterFrameRules.h"

#include <gtest/gtest.h>

#include <string>

#include "content/ItemKind.h"
#include "core/Character.h"
#include "screens/character/CharacterScreen.h"

using namespace CharacterFrameRules;

namespace {

// Maps a null label to "-" so that a missing text can be compared and printed like the others;
// building a std::string from a null pointer is undefined. No expected text in the tables is "-"
// itself, so the two can't be confused.
std::string Text(const char* text) { return text ? text : "-"; }

}  // namespace

// The shop flag costs the item page a row, 3 by 3 becoming 3 by 2, but leaves the spell page
// alone. The container and the shop goods remember the item page rather than themselves. Views
// that ask for an amount, a name or a receiver leave the grid as it was, and so does an unknown
// view such as 77.
TEST(CharacterFrameRules, GridSizeAndRememberedPageFollowTheView) {
  struct Case {
    u32 view, isShop, changes;
    i32 columns, rows;
    u32 page;
  } cases[] = {
      {kViewItems, 0, 1, 3, 3, kViewItems},         {kViewItems, 1, 1, 3, 2, kViewItems},
      {kViewStatus, 0, 1, 3, 3, kViewStatus},       {kViewSpells, 1, 1, 3, 3, kViewSpells},
      {kViewQuests, 0, 1, 3, 3, kViewQuests},       {kViewContainer, 0, 1, 4, 3, kViewItems},
      {kViewShopGoods, 1, 1, 4, 2, kViewItems},     {kViewGiveTo, 0, 0, 0, 0, 0},
      {kViewRename, 0, 0, 0, 0, 0},                 {kViewBuyAmount, 1, 0, 0, 0, 0},
      {kViewNone, 0, 0, 0, 0, 0},                   {77, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    const GridGeometry g = GridFor(c.view, c.isShop);
    SCOPED_TRACE(testing::Message() << "view " << c.view << " shop " << c.isShop);
    EXPECT_EQ(g.changes, c.changes);
    // When nothing changes, the other fields are not compared, so the zeros in those table rows
    // claim nothing about them.
    if (!c.changes) continue;
    EXPECT_EQ(g.columns, c.columns);
    EXPECT_EQ(g.rows, c.rows);
    EXPECT_EQ(g.rememberedPage, c.page);
  }
}

// The view and the shop flag pick the outer labels, while the centre one often depends on the item
// too. The unsolved flag turns only the left label of the quest page, from "all" to "unsolved". A
// view that doesn't belong to the current mode gets no labels: the sell amount outside a shop, the
// status page inside one.
TEST(CharacterFrameRules, SoftKeyLabelsByViewShopAndSelection) {
  // Stands for no selection and relies on the type's own default values; with it the item page has
  // no centre label.
  const SelectedItemFacts none;
  const SelectedItemFacts sword{1, kItemWeapon, kSlotWeapon, 14, 0};
  // Differs from the sword only in the last fact, which is enough to turn "wield" into "remove".
  const SelectedItemFacts wornSword{1, kItemWeapon, kSlotWeapon, 14, 1};
  const SelectedItemFacts quiver{1, kItemQuiver, kSlotQuiver, kKindQuiver, 0};
  const SelectedItemFacts shield{1, kItemArmour, kSlotShield, 29, 0};
  // Has the same item flag as the shield, yet the expected verb is "equip" where the shield's is
  // "wield", so the flag alone can't decide it.
  const SelectedItemFacts helm{1, kItemArmour, kSlotHelm, 34, 0};
  const SelectedItemFacts wornHelm{1, kItemArmour, kSlotHelm, 34, 1};
  const SelectedItemFacts potion{1, 0, 16, kKindPotion, 0};
  const SelectedItemFacts book{1, 0, 21, kKindSpellbook, 0};
  // An item the item page has no verb for, so the centre stays empty there, though a container
  // still offers "pick up" for it.
  const SelectedItemFacts key{1, 0, 17, 1, 0};
  struct Case {
    u32 view, isShop;
    const SelectedItemFacts* item;
    u32 unsolved;
    const char *left, *centre;
    i32 offset;
    const char* right;
  } cases[] = {
      {kViewItems, 0, &none, 0, "commands", nullptr, 10, "pages"},
      {kViewItems, 0, &sword, 0, "commands", "wield", 10, "pages"},
      {kViewItems, 0, &wornSword, 0, "commands", "remove", 10, "pages"},
      {kViewItems, 0, &quiver, 0, "commands", "wield", 10, "pages"},
      {kViewItems, 0, &shield, 0, "commands", "wield", 10, "pages"},
      {kViewItems, 0, &helm, 0, "commands", "equip", 10, "pages"},
      {kViewItems, 0, &wornHelm, 0, "commands", "remove", 10, "pages"},
      {kViewItems, 0, &potion, 0, "commands", "drink", 10, "pages"},
      {kViewItems, 0, &book, 0, "commands", "learn", 10, "pages"},
      {kViewItems, 0, &key, 0, "commands", nullptr, 10, "pages"},
      {kViewStatus, 0, &sword, 0, "commands", nullptr, 0, "pages"},
      {kViewSpells, 0, &none, 0, "category", nullptr, 0, "pages"},
      {kViewQuests, 0, &none, 0, "all", "more", 0, "pages"},
      {kViewQuests, 0, &none, 1, "unsolved", "more", 0, "pages"},
      {kViewGiveTo, 0, &sword, 0, nullptr, nullptr, 0, "cancel"},
      {kViewReorder, 0, &none, 0, nullptr, nullptr, 0, "cancel"},
      {kViewRename, 0, &none, 0, nullptr, "ok", 0, "cancel"},
      {kViewGiveAmount, 0, &sword, 0, nullptr, "ok", 0, "cancel"},
      {kViewDropAmount, 0, &sword, 0, nullptr, "ok", 0, "cancel"},
      {kViewContainer, 0, &none, 0, "inventory", nullptr, 15, "exit"},
      {kViewContainer, 0, &key, 0, "inventory", "pick up", 15, "exit"},
      {kViewStatusKeys, 0, &none, 0, nullptr, "cancel", 15, "pages"},
      {kViewItemKeys, 0, &sword, 0, nullptr, "cancel", 10, "pages"},
      {kViewSellAmount, 0, &sword, 0, nullptr, nullptr, 0, nullptr},
      {kViewItems, 1, &none, 0, "to buy", nullptr, 0, "exit"},
      {kViewItems, 1, &sword, 0, "to buy", "sell", 0, "exit"},
      {kViewShopGoods, 1, &none, 0, "to sell", nullptr, 0, "exit"},
      {kViewShopGoods, 1, &potion, 0, "to sell", "buy", 0, "exit"},
      {kViewSellAmount, 1, &sword, 0, nullptr, "ok", 0, "cancel"},
      {kViewBuyAmount, 1, &sword, 0, nullptr, "ok", 0, "cancel"},
      {kViewStatus, 1, &sword, 0, nullptr, nullptr, 0, nullptr},
      {kViewGiveTo, 1, &sword, 0, nullptr, nullptr, 0, nullptr},
  };
  for (const Case& c : cases) {
    const SoftKeyLabels k = SoftKeysFor(c.view, c.isShop, *c.item, c.unsolved);
    SCOPED_TRACE(testing::Message() << "view " << c.view << " shop " << c.isShop << " kind " << c.item->kindId);
    EXPECT_EQ(Text(k.left), Text(c.left));
    EXPECT_EQ(Text(k.centre), Text(c.centre));
    // The offset matters only beside a centre label, so rows without one leave theirs unchecked,
    // such as the 10 given for an empty selection on the item page.
    if (k.centre) {
      EXPECT_EQ(k.centreOffset, c.offset);
    }
    EXPECT_EQ(Text(k.right), Text(c.right));
  }
}

// The view is asked first: owner kind 60 means a barrel in a container, but the shop goods and the
// item page keep their own titles with it. Kinds 37 and 42 pin both ends of the shelf range, as
// they fall back to the ground like the unknown kind -1. Without an owner a container has no title
// at all.
TEST(CharacterFrameRules, ListTitleByViewThenOwnerKind) {
  struct Case {
    u32 view, hasOwner;
    i32 kind;
    const char* title;
  } cases[] = {
      {kViewShopGoods, 1, 60, "Items in the shop"},  {kViewItems, 1, 60, "Items in the pack"},
      {kViewItems, 0, 0, "Items in the pack"},       {kViewContainer, 1, 38, "Items on the shelf"},
      {kViewContainer, 1, 41, "Items on the shelf"}, {kViewContainer, 1, 60, "Items in the barrel"},
      {kViewContainer, 1, 61, "Items in the barrel"}, {kViewContainer, 1, 71, "Items in the vase"},
      {kViewContainer, 1, 72, "Items in the vase"},  {kViewContainer, 1, 133, "Items on the statue"},
      {kViewContainer, 1, 145, "Items on the stand"}, {kViewContainer, 1, 37, "Items on the ground"},
      {kViewContainer, 1, 42, "Items on the ground"}, {kViewGiveTo, 1, -1, "Items on the ground"},
      {kViewContainer, 0, 60, nullptr},              {kViewStatus, 0, 0, nullptr},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Text(ListTitleFor(c.view, c.hasOwner, c.kind)), Text(c.title)) << c.view << " " << c.kind;
}

// A selected item changes the title only in the container and shop goods views, where its
// description replaces the list title and member name.
TEST(CharacterFrameRules, TitleLineByView) {
  struct Case {
    u32 view, selected;
    TitleSource source;
    const char* text;  // for member pages
  } cases[] = {
      {kViewItems, 0, kTitleOfMember, "Items of Ada"},
      {kViewStatus, 1, kTitleOfMember, "Status of Ada"},
      {kViewSpells, 0, kTitleOfMember, "Spells of Ada\r(select a spell)"},
      {kViewQuests, 0, kTitleOfMember, "Party Quests"},
      {kViewContainer, 1, kTitleItemDescription, ""},
      {kViewShopGoods, 1, kTitleItemDescription, ""},
      {kViewContainer, 0, kTitleListAndMember, ""},
      {kViewShopGoods, 0, kTitleListAndMember, ""},
      {kViewGiveTo, 0, kTitleEmpty, ""},
      {kViewRename, 1, kTitleEmpty, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TitleSourceFor(c.view, c.selected), c.source) << c.view;
    // Starts with old text, so the empty result expected for other views proves that the title is
    // cleared and not just left alone.
    String text("old");
    MemberPageTitle(c.view, "Ada", text);
    EXPECT_STREQ(text.CStr(), c.source == kTitleOfMember ? c.text : "") << c.view;
    EXPECT_EQ(ShowsGoldWithTitle(c.view), c.source == kTitleOfMember ? 1u : 0u) << c.view;
  }
  String line;
  ListAndMemberTitle("Items in the barrel", "Ada", line);
  EXPECT_STREQ(line.CStr(), "Items in the barrel\rActive member: Ada");
}

// Amounts are cut, not rounded: 10999 / 1000 gives "10K" and 1999999 / 1000000 gives "1M". Each
// unit starts exactly at 10000 and 1000000, and the largest u32 still fits in five characters as
// "4294M".
TEST(CharacterFrameRules, GoldTextShortensAboveFourAndSixDigits) {
  struct Case {
    u32 gold;
    const char* tail;
  } cases[] = {
      {0, "0"},         {9999, "9999"},      {10000, "10K"},   {10999, "10K"},   {999999, "999K"},
      {1000000, "1M"},  {1999999, "1M"},     {4294967295u, "4294M"},
  };
  for (const Case& c : cases) {
    String text;
    GoldText(c.gold, text);
    EXPECT_EQ(std::string(text.CStr()), std::string("Party \t: ") + c.tail) << c.gold;
  }
}

// Runs over every slot, so slot 0 and those above 9 are checked as hidden too.
TEST(CharacterFrameRules, DollShowsSlotsOneToNineButNoQuiver) {
  for (u32 slot = 0; slot < kSlotCount; ++slot) {
    EXPECT_EQ(IsShownOnDoll(slot, kItemArmour), slot >= 1 && slot <= 9 ? 1u : 0u) << slot;
    // The quiver flag comes combined with the weapon flag, so it has to be tested as a bit;
    // comparing the whole value with kItemQuiver would let a quiver through in slots 1 to 9.
    EXPECT_EQ(IsShownOnDoll(slot, kItemWeapon | kItemQuiver), 0u) << slot;
  }
}
