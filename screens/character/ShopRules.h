#pragma once
#include "platform/String.h"
#include "platform/Types.h"

// Buying and selling in a shop decided without drawing: the two prices,
// what the shop takes, how far the quantity prompt may go and the
// message that tells the trade.

// The price the shop asks: value x factor / 2; and the price it pays:
// that halved again. Both 64-bit, capped (ItemCellPrice); a value <= 0
// is worth 0.
u32 ShopBuyingPrice(i32 value, u32 priceFactor);
u32 ShopSellingPrice(i32 value, u32 priceFactor);
// quantity x price, capped like a price; a quantity <= 0 costs nothing.
u32 ShopTotal(u32 price, i32 quantity);

// Why a shop will not take an item, or kSaleAccepted.
enum ShopSaleVerdict : u32 {
  kSaleAccepted,
  kSaleWorthless,   // it sells for 0
  kSaleQuestItem,   // its tag does not hold "@$"
  kSaleNotDealtIn,  // no flag shared with what the shop buys
  kSaleGoldFull,    // the purse could not hold the price on top
};
// The tag is the item's, null for none; gold is the party's.
ShopSaleVerdict JudgeSale(u32 price, const char* tag, u32 kindFlags, u32 shopBuyMask, u32 gold);
// The words of a refusal; null for kSaleAccepted.
const char* SaleRefusalText(ShopSaleVerdict verdict);

// Why the party cannot buy an item, or kPurchaseAccepted.
enum ShopPurchaseVerdict : u32 {
  kPurchaseAccepted,
  kPurchaseTooDear,  // the gold does not cover one
  kPurchasePackFull, // the member's pack already fills every grid cell
};
ShopPurchaseVerdict JudgePurchase(u32 price, u32 gold, i32 memberCells, i32 maxCells);
// "Not enough gold." or "%s can't carry any more." with the member's name.
void PurchaseRefusalText(ShopPurchaseVerdict verdict, const char* memberName, String& text);

// The quantity prompt's limit (at least 1: one item was affordable and
// fits): the stack's size, at most the two digits the prompt shows, at
// most what the gold pays for when buying, at most what the purse still
// holds when selling.
constexpr i32 kMostInPrompt = 99;
i32 BuyQuantityLimit(i32 stackSize, u32 price, u32 gold);
i32 SellQuantityLimit(i32 stackSize, u32 price, u32 gold);

// What a trade moved: one item by its own name, or part of a stack of
// potions (by their name) or of scrolls (by their spell's name).
enum ShopTradeGoods : u32 { kTradeSingle, kTradePotions, kTradeScrolls };
struct ShopTrade {
  u32 bought;          // 1 bought, 0 sold
  const char* member;  // the member's name
  ShopTradeGoods goods;
  const char* name;    // item, potions' or spell's name
  u32 quantity;        // 1 for a single item
  u32 total;           // what changed hands
};
// "<member> bought a Dagger for 5<coin>.", "<member> sold 3 Heal scrolls for 30<coin>." ...
// A single item whose name ends with 's' goes without an article.
void FormatTradeMessage(const ShopTrade& trade, String& text);
