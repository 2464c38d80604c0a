/*
 * Carries out one purchase or sale between the shown member and the shop's item list. Both
 * directions take the same path: a call from another view only switches to the grid, a call on the
 * grid judges the price of one piece, and a stack then opens the quantity prompt and returns. The
 * second call, made with the prompt as the view, judges again and completes the trade. Gold
 * changes hands before the goods, and FinishTrade then rebuilds the cells and reports. The steps
 * share view, selectedItem, selectedCell, the cell table and quantity, which must stay unchanged
 * between the two calls.
 */
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "content/Spell.h"
#include "content/SpellTable.h"
#include "core/Character.h"
#include "core/Party.h"
#include "platform/RecordIds.h"
#include "screens/character/CharacterScreen.h"
#include "screens/character/ItemCellRules.h"
#include "screens/character/ShopRules.h"

namespace {
const u32 kShopMessageFont = 1;
}  // namespace

u32 CharacterScreen::BuyItem() {
  if (view != kViewShopGoods && view != kViewBuyAmount) {
    SetView(kViewShopGoods);
    return 0;
  }
  if (!selectedItem || !activeMember || !party) return 0;
  // The price of a single piece. The verdict below therefore says only whether one can be bought;
  // the whole quantity is checked again once it is known.
  const u32 price = ShopBuyingPrice(TradeValueOf(selectedItem), priceFactor);
  const ShopPurchaseVerdict verdict = JudgePurchase(price, party->gold, CountPackCells(activeMember), kMaxCells);
  if (verdict != kPurchaseAccepted) {
    String text;
    PurchaseRefusalText(verdict, ShownName(activeMember).CStr(), text);
    return RefuseTrade(text.CStr());
  }
  if (!items) return 0;
  // Only the grid view opens the prompt. When the prompt itself calls back, the view is
  // kViewBuyAmount, so this is passed over and the trade goes through.
  if (view == kViewShopGoods && SelectedCellIsStack()) {
    OpenTradePrompt(kViewBuyAmount, BuyQuantityLimit(cellSize[selectedCell], price, party->gold));
    return 0;
  }
  const i32 count = view == kViewBuyAmount ? TradeQuantity() : 1;
  // The prompt's quantity was set elsewhere: the gold must still cover it,
  // counted in 64 bits.
  if ((u64)price * (u64)count > party->gold) return RefuseTrade("Not enough gold.");
  const u32 total = ShopTotal(price, count);
  PlayScreenSound(kSoundMoney);
  party->PayGold(total, 0);
  // The trade record holds bare pointers to the texts, so this string and the item's name below
  // must live until FinishTrade has returned.
  const String memberName = ShownName(activeMember);
  ShopTrade trade = {1, memberName.CStr(), kTradeSingle, nullptr, (u32)count, total};
  String name;
  if (view == kViewShopGoods) {
    items->Remove(selectedItem);
    activeMember->AddItem(selectedItem);
    TradeNameOf(selectedItem, kTradeSingle, name);
  } else {
    trade.goods = StackGoodsOf(selectedItem);
    Item* last = MoveStackItems(items, activeMember->inventory, count);
    TradeNameOf(last, trade.goods, name);
  }
  // Taken only after the name is filled, because assigning to the string may move its characters.
  trade.name = name.CStr();
  return FinishTrade(trade, kViewShopGoods, items);
}

u32 CharacterScreen::SellItem() {
  if (view != kViewItems && view != kViewSellAmount) {
    SetView(kViewItems);
    return 0;
  }
  if (!selectedItem || !activeMember || !party) return 0;
  ItemKind* kind = KindOf(selectedItem);
  const u32 price = ShopSellingPrice(TradeValueOf(selectedItem), priceFactor);
  // An unknown kind passes no flags, and TradeValueOf gives it a value of 0, so JudgeSale decides
  // on those.
  const u32 kindFlags = kind ? kind->flags : 0;
  const ShopSaleVerdict verdict = JudgeSale(price, selectedItem->tag, kindFlags, shopBuyMask, party->gold);
  if (verdict != kSaleAccepted) return RefuseTrade(SaleRefusalText(verdict));
  if (!items) return 0;
  if (view == kViewItems && SelectedCellIsStack()) {
    OpenTradePrompt(kViewSellAmount, SellQuantityLimit(cellSize[selectedCell], price, party->gold));
    return 0;
  }
  const i32 count = view == kViewSellAmount ? TradeQuantity() : 1;
  // Compares with the room left under kPriceCap instead of adding to the gold: 4 pieces at 30 need
  // room for 120. This counts on the gold never being above the cap.
  if ((u64)price * (u64)count > kPriceCap - party->gold) return RefuseTrade(SaleRefusalText(kSaleGoldFull));
  const u32 total = ShopTotal(price, count);
  PlayScreenSound(kSoundMoney);
  party->AddGold(total, 0, 0);
  const String memberName = ShownName(activeMember);
  ShopTrade trade = {0, memberName.CStr(), kTradeSingle, nullptr, (u32)count, total};
  String name;
  if (view == kViewItems) {
    // RemoveItem takes a worn item off first.
    Item* sold = selectedItem;
    activeMember->RemoveItem(sold);
    items->Insert(sold);
    TradeNameOf(sold, kTradeSingle, name);
  } else {
    trade.goods = StackGoodsOf(selectedItem);
    Item* last = MoveStackItems(activeMember->inventory, items, count);
    TradeNameOf(last, trade.goods, name);
  }
  trade.name = name.CStr();
  return FinishTrade(trade, kViewItems, activeMember->inventory);
}

// --- Helpers ---

i32 CharacterScreen::TradeValueOf(const Item* item) const {
  ItemKind* kind = KindOf(item);
  if (!kind) return 0;
  i32 ac = 0, damageMin = 0, damageMax = 0, value = 0;
  // The call fills armour and damage figures as well; only the value matters for a price.
  GetItemStats(kind, item, ac, damageMin, damageMax, value);
  return value;
}

ShopTradeGoods CharacterScreen::StackGoodsOf(const Item* item) {
  // Everything but a scroll counts as potions, even null. That holds because this is asked only
  // for stacks, which are potions or scrolls.
  return item && item->kind == kKindScroll ? kTradeScrolls : kTradePotions;
}

i32 CharacterScreen::TradeQuantity() const {
  // The prompt keeps its quantity within the stack; one set by other means
  // is held to the cell so that the trade never reaches past it.
  const i32 size = selectedCell >= 0 && selectedCell < cellCount ? cellSize[selectedCell] : 1;
  // With a cell of 5, a quantity of 7 becomes 5 and one of 0 becomes 1.
  if (quantity < 1) return 1;
  return quantity > size ? size : quantity;
}

Item* CharacterScreen::MoveStackItems(ItemList* from, ItemList* to, i32 count) {
  if (!from || !to || selectedCell < 0 || selectedCell >= cellCount) return nullptr;
  // The index stays fixed through the loop: for a cell starting at 4 and a count of 3, At(4) is
  // taken three times. The cell table is out of date afterwards until FinishTrade rebuilds it.
  const i32 index = cellFirstItem[selectedCell];
  Item* last = nullptr;
  // Each next item of the stack moves up into the place of the one taken.
  for (i32 i = 0; i < count && index < from->Count(); ++i) {
    Item* item = from->At(index);
    // Items from the pack leave through the member, not the bare list, so that a worn one is taken
    // off first.
    if (from == activeMember->inventory) activeMember->RemoveItem(item);
    else from->Remove(item);
    to->Insert(item);
    last = item;
  }
  return last;
}

void CharacterScreen::TradeNameOf(const Item* item, ShopTradeGoods goods, String& name) {
  name.Assign("");
  if (!item) return;
  // A scroll stack is named by its spell, found through the enchantment. With no such spell the
  // name stays empty.
  if (goods == kTradeScrolls) {
    Spell* spell = spellTable ? spellTable->GetSpell(item->enchantment) : nullptr;
    if (spell && spell->name) name.Assign(spell->name);
    return;
  }
  ItemKind* kind = catalogue ? catalogue->GetKind(goods == kTradePotions ? kKindPotion : item->kind) : nullptr;
  u32 enchanted = 0, quest = 0;
  if (kind) GetItemName(kind, item, name, enchanted, quest);
}

void CharacterScreen::OpenTradePrompt(u32 promptView, i32 limit) {
  // Sets the view directly and keeps the cursor, since the second call trades the same selected
  // cell.
  view = promptView;
  quantity = 1;
  quantityMax = limit;
  // The box goes over the grid as it stands, as every quantity prompt's.
  DrawQuantityPrompt();
}

// Leaves view, cursor and quantity alone, so a refusal made in the prompt keeps the prompt as the
// view.
u32 CharacterScreen::RefuseTrade(const char* text) {
  PlayScreenSound(kSoundMessage);
  ShowMessage(text, kShopMessageFont, colours[kMessageGrey]);
  return 0;
}

u32 CharacterScreen::FinishTrade(const ShopTrade& trade, u32 gridView, ItemList* gridList) {
  // Must be read before the view is overwritten on the next line.
  const u32 fromPrompt = view != gridView;
  view = gridView;
  BuildItemCells();
  // When the last cell is emptied the cursor steps back: with 5 cells becoming 4, cell 4 becomes
  // 3. An empty grid gives -1.
  if (selectedCell >= cellCount) selectedCell = cellCount - 1;
  SelectCell(selectedCell, gridList);
  if (fromPrompt) Draw();
  else softKeysFromBeforeTrade = 1;
  // A sold item may have been worn.
  if (gridView == kViewItems) DrawPaperDoll(kDollScreenX, 0);
  DrawItemGrid();
  String text;
  FormatTradeMessage(trade, text);
  ShowMessage(text.CStr(), kShopMessageFont, colours[kMessageGrey]);
  return 0;
}
