/*
 * Prices goods, judges sales and purchases, bounds the quantity prompt and words the result.
 * Prices come from ItemCellPrice; the verdict functions take such a price with the party's gold,
 * and the quantity limits and ShopTotal build on the same unit price. No gold or item changes
 * hands here: the caller acts on the answers.
 */
#include "screens/character/ShopRules.h"

#include <cstring>

#include "platform/TextHelpers.h"
#include "screens/character/CharacterScreen.h"
#include "screens/character/ItemCellRules.h"

namespace {

const char kCoinSign = 9;

u32 CapPrice(u64 price) { return price > kPriceCap ? kPriceCap : (u32)price; }

i32 ClampLimit(i32 stackSize, u64 affordable) {
  i64 limit = stackSize < kMostInPrompt ? stackSize : kMostInPrompt;
  if ((u64)limit > affordable) limit = (i64)affordable;
  return limit < 1 ? 1 : (i32)limit;
}

u32 EndsWithS(const char* name) {
  const size_t length = name ? std::strlen(name) : 0;
  return length > 0 && name[length - 1] == 's';
}

}  // namespace

// The view passed on picks the price: the shop's goods cost the full shop price, while the
// member's items in ShopSellingPrice are halved again.
u32 ShopBuyingPrice(i32 value, u32 priceFactor) {
  return ItemCellPrice(value, 1, priceFactor, kViewShopGoods);
}

u32 ShopSellingPrice(i32 value, u32 priceFactor) { return ItemCellPrice(value, 1, priceFactor, kViewItems); }

u32 ShopTotal(u32 price, i32 quantity) { return quantity <= 0 ? 0 : CapPrice((u64)price * (u64)quantity); }

// The first reason that holds wins, so a worthless quest item is reported as worthless. An item
// without a tag passes the quest test.
ShopSaleVerdict JudgeSale(u32 price, const char* tag, u32 kindFlags, u32 shopBuyMask, u32 gold) {
  if (price == 0) return kSaleWorthless;
  if (tag && !std::strstr(tag, "@$")) return kSaleQuestItem;
  if (!(kindFlags & shopBuyMask)) return kSaleNotDealtIn;
  // The purse would wrap to a pittance: the shop keeps its money.
  if (price > kPriceCap - gold) return kSaleGoldFull;
  return kSaleAccepted;
}

const char* SaleRefusalText(ShopSaleVerdict verdict) {
  switch (verdict) {
    case kSaleWorthless:
    case kSaleQuestItem: return "You can't sell it.";
    case kSaleNotDealtIn: return "This shop won't buy things like that.";
    case kSaleGoldFull: return "The party can't carry more gold.";
    default: return nullptr;
  }
}

ShopPurchaseVerdict JudgePurchase(u32 price, u32 gold, i32 memberCells, i32 maxCells) {
  if (gold < price) return kPurchaseTooDear;
  // A full grid could not show the new item, nor ever reach it again.
  if (memberCells >= maxCells) return kPurchasePackFull;
  return kPurchaseAccepted;
}

void PurchaseRefusalText(ShopPurchaseVerdict verdict, const char* memberName, String& text) {
  if (verdict == kPurchaseTooDear) text.Assign("Not enough gold.");
  else if (verdict == kPurchasePackFull) text.Format("%s can't carry any more.", memberName ? memberName : "");
  else text.Assign("");
}

i32 BuyQuantityLimit(i32 stackSize, u32 price, u32 gold) {
  // A price of 0 would divide by zero, so the stack alone sets the bound then. With 50 gold, price
  // 8 and a stack of 10, the limit is 6.
  return ClampLimit(stackSize, price ? gold / price : (u64)stackSize);
}

i32 SellQuantityLimit(i32 stackSize, u32 price, u32 gold) {
  // The bound is the room left in the purse: with 25 below kPriceCap and price 10, at most 2 can
  // be sold.
  return ClampLimit(stackSize, price ? (kPriceCap - gold) / price : (u64)stackSize);
}

void FormatTradeMessage(const ShopTrade& trade, String& text) {
  const char* verb = trade.bought ? "bought" : "sold";
  const char* member = trade.member ? trade.member : "";
  const char* name = trade.name ? trade.name : "";
  if (trade.goods == kTradeScrolls) {
    if (trade.quantity == 1) text.Format("%s %s a Scroll of %s for %u%c.", member, verb, name, trade.total, kCoinSign);
    else text.Format("%s %s %u %s scrolls for %u%c.", member, verb, trade.quantity, name, trade.total, kCoinSign);
  } else if (trade.goods == kTradePotions && trade.quantity != 1) {
    // The plural is the name with an s added. A single potion skips this branch and gets an
    // article below.
    text.Format("%s %s %u %ss for %u%c.", member, verb, trade.quantity, name, trade.total, kCoinSign);
  } else if (trade.goods == kTradeSingle && EndsWithS(name)) {
    // EndsWithS is asked only for single items, so one potion whose name ends in s still takes an
    // article.
    text.Format("%s %s %s for %u%c.", member, verb, name, trade.total, kCoinSign);
  } else {
    text.Format("%s %s %s %s for %u%c.", member, verb, Article(name), name, trade.total, kCoinSign);
  }
}
