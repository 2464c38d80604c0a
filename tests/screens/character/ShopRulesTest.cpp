/*
 * Checks the arithmetic and the verdicts of trading: prices, totals, whether a sale or purchase
 * goes through, how many pieces may be asked for and the message afterwards. The verdict tests
 * pass the result of JudgeSale or JudgePurchase on to the matching text function, so decision and
 * wording are checked as a pair. Much of the data sits at the edges, where a sum would pass 32
 * bits, the purse is nearly full or the pack has its last free cell.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ItemKind.h"
#include "screens/character/ShopRules.h"

namespace {

TEST(ShopRules, PricesHalveTheFactorAndTheShopPaysHalfOfThat) {
  struct Case {
    i32 value;
    // Buying is value x factor / 2 and selling is half of the buying price, both rounded down: 101
    // x 3 = 303 gives 151, then 75. A negative value counts as 0.
    u32 factor, buying, selling;
  } cases[] = {
      {101, 2, 101, 50}, {101, 3, 151, 75}, {25, 4, 50, 25}, {1, 4, 2, 1},
      {1, 2, 1, 0},  // too cheap to sell
      {0, 4, 0, 0},      {-5, 4, 0, 0},
      // Values from a save beyond 2^30 do not wrap in 32 bits.
      {0x7FFFFFFF, 4, 0xFFFFFFFEu, 0x7FFFFFFFu}, {0x40000001, 4, 0x80000002u, 0x40000001u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.value << " x" << c.factor);
    EXPECT_EQ(ShopBuyingPrice(c.value, c.factor), c.buying);
    EXPECT_EQ(ShopSellingPrice(c.value, c.factor), c.selling);
  }
  EXPECT_EQ(ShopTotal(151, 3), 453u);
  EXPECT_EQ(ShopTotal(0x80000000u, 3), 0xFFFFFFFFu);  // capped, not wrapped
  EXPECT_EQ(ShopTotal(50, 0), 0u);
}

TEST(ShopRules, ASaleIsRefusedForWorthlessQuestForeignGoodsOrAFullPurse) {
  // These are flag sets, matched against the shop's buyMask. The key has no flag, so no mask can
  // accept it.
  const u32 kSword = kItemSoldToBlacksmith, kScroll = kItemSoldToMagicShop, kKey = 0;
  struct Case {
    u32 price;
    // A tag alone does not make a quest item: "@$bounty" may be sold, "kingsword" may not, and
    // null means no tag.
    const char* tag;
    u32 kindFlags, buyMask, gold;
    ShopSaleVerdict verdict;
    const char* text;
  } cases[] = {
      {50, nullptr, kSword, kItemSoldToBlacksmith, 0, kSaleAccepted, nullptr},
      {0, nullptr, kSword, kItemSoldToBlacksmith, 0, kSaleWorthless, "You can't sell it."},
      {50, "@$bounty", kSword, kItemSoldToBlacksmith, 0, kSaleAccepted, nullptr},
      {50, "kingsword", kSword, kItemSoldToBlacksmith, 0, kSaleQuestItem, "You can't sell it."},
      {50, nullptr, kScroll, kItemSoldToBlacksmith, 0, kSaleNotDealtIn, "This shop won't buy things like that."},
      {50, nullptr, kKey, kItemSoldToMagicShop, 0, kSaleNotDealtIn, "This shop won't buy things like that."},
      // The order: worthless before quest before foreign goods.
      {0, "kingsword", kKey, kItemSoldToArmoury, 0, kSaleWorthless, "You can't sell it."},
      {50, "kingsword", kKey, kItemSoldToArmoury, 0, kSaleQuestItem, "You can't sell it."},
      // The purse holds 2^32 - 1 at most.
      {50, nullptr, kSword, kItemSoldToBlacksmith, 0xFFFFFFFFu - 50, kSaleAccepted, nullptr},
      {51, nullptr, kSword, kItemSoldToBlacksmith, 0xFFFFFFFFu - 50, kSaleGoldFull, "The party can't carry more gold."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.price << " " << (c.tag ? c.tag : "-") << " " << std::hex << c.kindFlags);
    const ShopSaleVerdict verdict = JudgeSale(c.price, c.tag, c.kindFlags, c.buyMask, c.gold);
    EXPECT_EQ(verdict, c.verdict);
    // An accepted sale has a null text, not an empty one; EXPECT_STREQ takes two nulls as equal
    // but tells null from "".
    EXPECT_STREQ(SaleRefusalText(verdict), c.text);
  }
}

TEST(ShopRules, APurchaseNeedsTheGoldAndRoomInThePack) {
  struct Case {
    u32 price, gold;
    // Cells already in use, against the limit of 200 passed below: 199 leaves room for one more,
    // 200 does not. Gold is judged first, so a poor buyer with a full pack hears about the gold.
    i32 cells;
    ShopPurchaseVerdict verdict;
    const char* text;
  } cases[] = {
      {50, 50, 0, kPurchaseAccepted, ""},
      {50, 49, 0, kPurchaseTooDear, "Not enough gold."},
      {0, 0, 199, kPurchaseAccepted, ""},
      {50, 100, 200, kPurchasePackFull, "Ada can't carry any more."},
      {50, 10, 200, kPurchaseTooDear, "Not enough gold."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.price << " " << c.gold << " " << c.cells);
    const ShopPurchaseVerdict verdict = JudgePurchase(c.price, c.gold, c.cells, 200);
    EXPECT_EQ(verdict, c.verdict);
    // Unlike the sale text, an accepted purchase gives an empty string.
    String text;
    PurchaseRefusalText(verdict, "Ada", text);
    EXPECT_STREQ(text.CStr(), c.text);
  }
}

TEST(ShopRules, TheQuantityPromptStopsAtTheStackTheGoldAndTwoDigits) {
  struct Case {
    i32 stack;
    u32 price, gold;
    // Buying stops at the smallest of the stack, gold / price and 99: 40 gold at 10 allows 4 of 6.
    // Selling stops at the stack, 99 and the room in the purse: with 25 left at 10 a piece, 2 fit.
    // A price of 0 must not be divided by, and leaves the stack as the limit.
    i32 buyLimit, sellLimit;
  } cases[] = {
      {6, 10, 40, 4, 6},  // a stack of 6 with gold for 4
      {6, 10, 1000, 6, 6},
      {6, 10, 10, 1, 6},
      {150, 1, 1000, 99, 99},
      {6, 0, 0, 6, 6},
      {6, 10, 0xFFFFFFFFu - 25, 6, 2},  // the purse has room for two more
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.stack << " at " << c.price << " with " << c.gold);
    EXPECT_EQ(BuyQuantityLimit(c.stack, c.price, c.gold), c.buyLimit);
    EXPECT_EQ(SellQuantityLimit(c.stack, c.price, c.gold), c.sellLimit);
  }
}

TEST(ShopRules, TheTradeMessageNamesMemberGoodsAndPrice) {
  // The one-character coin sign that follows the price in the messages.
  const std::string coin(1, '\x09');
  struct Case {
    ShopTrade trade;
    // The price is printed as given, not multiplied by the count: 3 potions with price 12 read
    // "for 12". A single potion takes an article and several take a plural s, while scrolls change
    // form from "a Scroll of Heal" to "4 Heal scrolls". Single goods ending in s, such as Heavy
    // Boots, get no article.
    std::string text;
  } cases[] = {
      {{1, "Ada", kTradeSingle, "Dagger", 1, 5}, "Ada bought a Dagger for 5" + coin + "."},
      {{0, "Ada", kTradeSingle, "Iron Axe", 1, 7}, "Ada sold an Iron Axe for 7" + coin + "."},
      {{1, "Ada", kTradeSingle, "Heavy Boots", 1, 40}, "Ada bought Heavy Boots for 40" + coin + "."},
      {{1, "Ada", kTradePotions, "Healing Potion", 1, 8}, "Ada bought a Healing Potion for 8" + coin + "."},
      {{0, "Bo", kTradePotions, "Healing Potion", 3, 12}, "Bo sold 3 Healing Potions for 12" + coin + "."},
      {{1, "Bo", kTradeScrolls, "Heal", 1, 30}, "Bo bought a Scroll of Heal for 30" + coin + "."},
      {{0, "Bo", kTradeScrolls, "Heal", 4, 60}, "Bo sold 4 Heal scrolls for 60" + coin + "."},
  };
  for (const Case& c : cases) {
    String text;
    FormatTradeMessage(c.trade, text);
    EXPECT_EQ(std::string(text.CStr()), c.text);
  }
}

}  // namespace
