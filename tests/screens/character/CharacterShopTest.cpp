/*
 * Plays through buying and selling in the demo town's shops and checks where the item, the gold,
 * the cursor and the message end up. Most tests walk to a shop door, put the cursor on an item and
 * press the action key; "softleft" goes from the goods to the member's pack, where selling
 * happens. Tests that change a list by hand must rebuild the cells before placing the cursor,
 * since the cells hold indexes into that list. The last part runs one purchase under several
 * follow-up keys to see when the record about the soft key labels is dropped.
 */
#include <ostream>
#include <string>

#include "content/ItemKind.h"
#include "mapobjects/MapArea.h"
#include "platform/GameKey.h"
#include "screens/character/CharacterScreenTestGame.h"
#include "screens/character/ShopRules.h"

namespace {

// The character that a trade message puts straight after the amount, before the full stop.
const std::string kCoin(1, '\x09');
constexpr u32 kKindSword = 14, kKindLeatherShirt = 40;

// The town's shops opened as a player opens them, then traded in through
// the keys or, for the quantity prompt's confirmation, through the call
// the prompt makes.
class CharacterShop : public CharacterScreenTestGame {
 protected:
  // An ASSERT here returns from this helper only, so after a failed walk the calling test still
  // runs on.
  void Open(const char* walk) {
    Keys(walk);
    ASSERT_EQ(CurrentScreen(), (u32)kScreenCharacter);
    ASSERT_TRUE(Screen().isShop);
    ASSERT_EQ(Screen().view, (u32)kViewShopGoods);
  }
  // The item is passed along with its kind, so its own valueBonus counts in the value; the refused
  // sales rely on this to make a sword worth nothing.
  i32 ValueOf(const Item* item) {
    i32 ac = 0, low = 0, high = 0, value = 0;
    GetItemStats(driver.game.items->GetKind(item->kind), item, ac, low, high, value);
    return value;
  }
  std::string NameOf(const Item* item) {
    String name;
    u32 enchanted = 0, quest = 0;
    GetItemName(driver.game.items->GetKind(item->kind), item, name, enchanted, quest);
    return name.CStr();
  }
  // The trade message for one item, as FormatTradeMessage words it.
  std::string OneItemMessage(u32 bought, const Item* item, u32 price) {
    // The name stays in a local because the trade holds only a pointer to its characters, which
    // must last until the message is formatted. The buyer or seller is taken to be member 0.
    const std::string name = NameOf(item);
    ShopTrade trade = {bought, Member(0)->name, kTradeSingle, name.c_str(), 1, price};
    String text;
    FormatTradeMessage(trade, text);
    return text.CStr();
  }
  Item* FirstWith(ItemList* list, u32 flag) {
    for (i32 i = 0; i < list->Count(); ++i) {
      ItemKind* kind = driver.game.items->GetKind(list->At(i)->kind);
      if (kind && (kind->flags & flag) && ValueOf(list->At(i)) > 3) return list->At(i);
    }
    return nullptr;
  }
  std::string Message() { return Screen().messageText.CStr(); }
};

// No shop is opened: the verdict is asked for directly, with just the kind's flags and the shop's
// mask changing between calls. A boughtBy of 0 means that all three shops must refuse.
TEST_F(CharacterShop, EachShopBuysOnlyItsOwnTradeAndNoneTheKeysLettersRocksOrMoney) {
  const u32 kSmith = kItemSoldToBlacksmith, kArmoury = kItemSoldToArmoury, kMagic = kItemSoldToMagicShop;
  struct Case {
    u32 kind;
    u32 boughtBy;  // the masks that take it
  } cases[] = {
      {1, kSmith},   {16, kSmith},    {92, kSmith},    {94, kSmith},  {17, kArmoury}, {57, kArmoury},
      {73, kArmoury}, {70, kMagic},   {85, kMagic},    {90, kMagic},  {75, 0},        {79, 0},
      {84, 0},        {91, 0},
  };
  for (const Case& c : cases) {
    ItemKind* kind = driver.game.items->GetKind(c.kind);
    ASSERT_NE(kind, nullptr) << c.kind;
    for (u32 mask : {kSmith, kArmoury, kMagic}) {
      SCOPED_TRACE(testing::Message() << "kind " << c.kind << " shop " << std::hex << mask);
      const ShopSaleVerdict verdict = JudgeSale(10, nullptr, kind->flags, mask, 0);
      // Kind 92, for example, must be accepted under the blacksmith's mask and answered with
      // kSaleNotDealtIn under the other two.
      EXPECT_EQ(verdict, (c.boughtBy & mask) ? kSaleAccepted : kSaleNotDealtIn);
    }
  }
}

TEST_F(CharacterShop, SellingTheWornWeaponTakesItOffAndPaysIntoTheGold) {
  Item* sword = GiveMember(0, kKindSword, 0);
  ASSERT_NE(sword, nullptr);
  ASSERT_TRUE(Member(0)->Equip(sword));
  Open(kWalkToSmithy);
  const u32 goldBefore = ThisParty().gold;
  // ShopSellingPrice is what the party is paid and ShopBuyingPrice what it pays. The price is
  // worked out before the sale, and it must not be 0, or the check of the gold would prove
  // nothing.
  const u32 price = ShopSellingPrice(ValueOf(sword), Screen().priceFactor);
  ASSERT_GT(price, 0u);
  Keys("softleft");
  ASSERT_EQ(Screen().view, (u32)kViewItems);
  ASSERT_TRUE(PutCursorOn(sword));
  Keys("action");
  EXPECT_FALSE(Member(0)->IsEquipped(sword));
  EXPECT_LT(Member(0)->inventory->IndexOf(sword), 0);
  // The very same item object moves to the shop's list; it is neither copied nor deleted.
  EXPECT_GE(Screen().items->IndexOf(sword), 0);
  EXPECT_EQ(ThisParty().gold, goldBefore + price);
  EXPECT_EQ(Message(), OneItemMessage(0, sword, price));
  EXPECT_EQ(Screen().view, (u32)kViewItems);
}

TEST_F(CharacterShop, RefusedSalesLeaveTheItemAndTheGold) {
  Open(kWalkToSmithy);
  Item* scroll = GiveMember(0, kKindScroll, 0);
  Item* quest = GiveMember(0, kKindSword, 0);
  Item* cheap = GiveMember(0, kKindSword, 0);
  ASSERT_TRUE(scroll && quest && cheap);
  // A sword is normally bought here, so the tag alone is what gets this one refused.
  quest->tag = CopyItemText("oldsword");
  // The bonus cancels the value: a sword worth 50 would get -50.
  cheap->valueBonus = -ValueOf(cheap);  // worth nothing
  struct Case {
    Item* item;
    u32 gold;
    const char* message;
  } cases[] = {
      {scroll, 100, "This shop won't buy things like that."},
      {quest, 100, "You can't sell it."},
      {cheap, 100, "You can't sell it."},
      // A purse that would wrap past its largest amount is kept as it is.
      {GiveMember(0, kKindSword, 0), 0xFFFFFFFFu, "The party can't carry more gold."},
  };
  Keys("softleft");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    ThisParty().gold = c.gold;
    // The swords and the scroll went into the pack behind the screen's back, so the cells are
    // rebuilt for PutCursorOn to find them.
    Screen().BuildItemCells();
    ASSERT_TRUE(PutCursorOn(c.item));
    Keys("action");
    EXPECT_EQ(Message(), c.message);
    EXPECT_GE(Member(0)->inventory->IndexOf(c.item), 0);
    EXPECT_LT(Screen().items->IndexOf(c.item), 0);
    EXPECT_EQ(ThisParty().gold, c.gold);
  }
}

TEST_F(CharacterShop, WhatWasSoldStaysOnTheShelvesAndIsBoughtBackAtTheShopsPrice) {
  Item* shirt = GiveMember(0, kKindLeatherShirt, 0);
  ASSERT_NE(shirt, nullptr);
  // Guards the premise: if the catalogue stopped marking the shirt for the armoury, the sale below
  // would be refused.
  ASSERT_NE(driver.game.items->GetKind(kKindLeatherShirt)->flags & kItemSoldToArmoury, 0u);
  Open(kWalkToArmourer);
  Keys("softleft");
  ASSERT_TRUE(PutCursorOn(shirt));
  Keys("action softright");
  ASSERT_EQ(CurrentScreen(), (u32)kScreenAdventure);
  // The party still stands before the door, so one step opens the shop again. Finding the shirt
  // there shows that the goods outlast the visit.
  Keys("up");
  ASSERT_EQ(CurrentScreen(), (u32)kScreenCharacter);
  ASSERT_GE(Screen().items->IndexOf(shirt), 0);
  ThisParty().gold = 1000;
  const u32 price = ShopBuyingPrice(ValueOf(shirt), Screen().priceFactor);
  ASSERT_TRUE(PutCursorOn(shirt));
  Keys("action");
  EXPECT_EQ(ThisParty().gold, 1000 - price);
  EXPECT_GE(Member(0)->inventory->IndexOf(shirt), 0);
  EXPECT_EQ(Message(), OneItemMessage(1, shirt, price));
}

TEST_F(CharacterShop, BuyingTheLastGoodsLeavesNothingUnderTheCursorAndLeavingRemovesThePile) {
  Open(kWalkToArmourer);
  // RemoveAt hands the item back to the caller, who has to delete it. Two items are left so that
  // the first purchase still leaves one for the cursor to land on.
  ItemList* goods = Screen().items;
  while (goods->Count() > 2) delete goods->RemoveAt(goods->Count() - 1);
  Item* last = goods->At(0);
  Screen().BuildItemCells();
  ASSERT_EQ(Screen().cellCount, 2);
  // The last cell bought: the cursor moves to the new last cell.
  ASSERT_TRUE(PutCursorOn(goods->At(1)));
  ThisParty().gold = 100000;
  Keys("action");
  // Cell 1 was bought and only cell 0 remains, so the cursor has to step back.
  EXPECT_EQ(Screen().selectedCell, 0);
  EXPECT_EQ(Screen().selectedItem, last);
  ThisParty().gold = 0;
  Keys("action");
  EXPECT_EQ(Message(), "Not enough gold.");
  EXPECT_EQ(goods->Count(), 1);
  const u32 price = ShopBuyingPrice(ValueOf(last), Screen().priceFactor);
  // Gold equal to the price is enough, and leaves exactly 0.
  ThisParty().gold = price;
  Keys("action");
  EXPECT_EQ(ThisParty().gold, 0u);
  EXPECT_EQ(goods->Count(), 0);
  EXPECT_EQ(Screen().cellCount, 0);
  EXPECT_EQ(Screen().selectedItem, nullptr);
  EXPECT_GE(Member(0)->inventory->IndexOf(last), 0);
  Keys("softright");
  ASSERT_EQ(CurrentScreen(), (u32)kScreenAdventure);
  // Leaving with the goods sold out clears the area's pile id, so that the door doesn't refer to a
  // list that has left the map.
  EXPECT_EQ(AreaNamed("shopdoor")->pile, 0);
}

TEST_F(CharacterShop, APackThatFillsEveryCellBuysNothing) {
  Open(kWalkToArmourer);
  while (Member(0)->inventory->Count() < CharacterScreen::kMaxCells) GiveMember(0, kKindSword, 0);
  // Plenty of gold, so that the full pack is the only reason left to refuse.
  ThisParty().gold = 100000;
  Item* goods = Screen().items->At(0);
  Screen().BuildItemCells();
  ASSERT_TRUE(PutCursorOn(goods));
  Keys("action");
  EXPECT_EQ(Message(), std::string(Member(0)->name) + " can't carry any more.");
  EXPECT_GE(Screen().items->IndexOf(goods), 0);
  EXPECT_EQ(ThisParty().gold, 100000u);
}

TEST_F(CharacterShop, StacksGoThroughTheQuantityPromptWithinTheGold) {
  Open(kWalkToSmithy);
  CharacterScreen& screen = Screen();
  // Potions of the same kind and variant share a cell, so these six appear as one stack.
  for (int i = 0; i < 6; ++i) screen.items->Insert(NewItem(kKindPotion, 0));
  screen.BuildItemCells();
  Item* potion = nullptr;
  for (i32 i = 0; i < screen.items->Count() && !potion; ++i)
    if (screen.items->At(i)->kind == kKindPotion) potion = screen.items->At(i);
  ASSERT_TRUE(PutCursorOn(potion));
  ASSERT_EQ(screen.cellSize[screen.selectedCell], 6);
  const u32 price = ShopBuyingPrice(ValueOf(potion), screen.priceFactor);
  ASSERT_GT(price, 0u);
  // A stack of 6 with gold for 4.
  ThisParty().gold = 4 * price + price / 2;
  // A stack opens the prompt instead of trading at once. The limit is the smaller of the stack and
  // what the gold covers: at a price of 10 the purse holds 45, which pays for 4 of the 6.
  Keys("action");
  ASSERT_EQ(screen.view, (u32)kViewBuyAmount);
  EXPECT_EQ(screen.quantity, 1);
  EXPECT_EQ(screen.quantityMax, 4);
  // The prompt confirmed with 3.
  screen.quantity = 3;
  screen.BuyItem();
  EXPECT_EQ(screen.view, (u32)kViewShopGoods);
  // Three are paid for out of four and a half prices: at a price of 10, 45 - 30 leaves 15.
  EXPECT_EQ(ThisParty().gold, price + price / 2);
  const std::string potions = NameOf(potion);
  EXPECT_EQ(Message(), std::string(Member(0)->name) + " bought 3 " + potions + "s for " + std::to_string(3 * price) +
                           kCoin + ".");
  EXPECT_EQ(screen.cellSize[screen.selectedCell], 3);  // the cursor stays on the stack's cell
  // Selling two of them back where potions are bought.
  screen.shopBuyMask = kItemSoldToMagicShop;
  Keys("softleft");
  ASSERT_EQ(screen.view, (u32)kViewItems);
  Item* carried = nullptr;
  for (i32 i = 0; i < Member(0)->inventory->Count() && !carried; ++i)
    if (Member(0)->inventory->At(i)->kind == kKindPotion) carried = Member(0)->inventory->At(i);
  ASSERT_TRUE(PutCursorOn(carried));
  Keys("action");
  ASSERT_EQ(screen.view, (u32)kViewSellAmount);
  // The limit here is the three potions just bought.
  EXPECT_EQ(screen.quantityMax, 3);
  screen.quantity = 2;
  const u32 goldBefore = ThisParty().gold;
  const u32 paid = ShopSellingPrice(ValueOf(carried), screen.priceFactor);
  screen.SellItem();
  EXPECT_EQ(screen.view, (u32)kViewItems);
  EXPECT_EQ(ThisParty().gold, goldBefore + 2 * paid);
  EXPECT_EQ(Message(), std::string(Member(0)->name) + " sold 2 " + potions + "s for " + std::to_string(2 * paid) +
                           kCoin + ".");
}

}  // namespace

namespace {

// A single item bought draws the grid and the message, not the soft keys,
// and the shop keeps a record that the labels are as the trade found them.
// Whatever draws the labels again takes the record away: in the smithy,
// the last weapon before a stack of potions bought, the cursor left on
// the stack.
struct ShopLegendPath {
  const char* name;
  const char* keys;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ShopLegendPath. Without it a failing case would be shown as raw bytes instead of its name.
void PrintTo(const ShopLegendPath& path, std::ostream* out) { *out << '"' << path.name << '"'; }

// WithParamInterface adds the parameter to a fixture that already derives from Test; TestWithParam
// would bring in a second Test base.
class ShopLegend : public CharacterShop, public ::testing::WithParamInterface<ShopLegendPath> {};

TEST_P(ShopLegend, ItsDrawingTakesAwayTheRecordOfTheLabelsFromBeforeTheTrade) {
  // The path that presses "2" needs a second member to switch to.
  FillParty();
  Open(kWalkToSmithy);
  CharacterScreen& screen = Screen();
  for (int i = 0; i < 3; ++i) screen.items->Insert(NewItem(kKindPotion, 0));
  screen.BuildItemCells();
  i32 stackCell = -1;
  for (i32 cell = 0; cell < screen.cellCount && stackCell < 0; ++cell)
    if (screen.items->At(screen.cellFirstItem[cell])->kind == kKindPotion) stackCell = cell;
  // There must be a cell before the stack, and the next check wants a single item in it, because a
  // stack there would open the prompt instead of being bought at once.
  ASSERT_GT(stackCell, 0);
  ASSERT_EQ(screen.cellSize[stackCell - 1], 1);
  ASSERT_TRUE(PutCursorOn(screen.items->At(screen.cellFirstItem[stackCell - 1])));
  ThisParty().gold = 100000;
  Keys("action");
  ASSERT_EQ(screen.softKeysFromBeforeTrade, 1u);
  // The emptied cell closes up and the cursor keeps its number: with the stack in cell 5 and the
  // cursor on 4, the potions move to 4, under the cursor.
  ASSERT_EQ(screen.selectedItem->kind, kKindPotion);
  Keys(GetParam().keys);
  EXPECT_EQ(screen.softKeysFromBeforeTrade, 0u);
}

// The quantity prompt's path relies on the cursor resting on the potions, since "action" on a
// single item would make another trade instead.
const ShopLegendPath kShopLegendPaths[] = {
    {"a cursor move", "left"},
    {"the other grid", "softleft"},
    {"the quantity prompt", "action"},
    {"another member", "2"},
};

INSTANTIATE_TEST_SUITE_P(Paths, ShopLegend, ::testing::ValuesIn(kShopLegendPaths));

}  // namespace
