/*
 * Checks the rules for opening the character screen as plain functions of their arguments, with no
 * game started. The tests walk tables of inputs and expected answers, and a failure prints the
 * inputs of its row. The shop terms are also tried on all 256 state bytes, so that combinations
 * without a row still have to give usable results.
 */
#include <gtest/gtest.h>

#include <set>

#include "content/ItemKind.h"
#include "screens/character/CharacterOpening.h"
#include "screens/character/CharacterScreen.h"

namespace {

// An item source outranks the remembered page: with items and a shop the goods open although page
// 2 alone would give the status page. Only without items does the remembered number count, and
// just 1 to 4 name a page.
TEST(CharacterOpening, TheFirstViewFollowsTheSourceOrTheRememberedPage) {
  struct Case {
    u32 withItems, isShop, remembered, view;
  } cases[] = {
      {1, 1, 2, kViewShopGoods},  {1, 0, 3, kViewContainer}, {0, 0, 1, kViewItems}, {0, 0, 2, kViewStatus},
      {0, 0, 3, kViewSpells},     {0, 0, 4, kViewQuests},
      // A page a damaged save names opens the items page.
      {0, 0, 0, kViewItems},      {0, 0, 9, kViewItems},     {0, 0, 0xFFFFFFFF, kViewItems},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.withItems << " " << c.isShop << " " << c.remembered);
    EXPECT_EQ(CharacterOpening::FirstView(c.withItems, c.isShop, c.remembered), c.view);
  }
}

// The top three bits choose the factor and the low three the trade. The factors don't add up: 0x80
// gives 4 and so does 0xA0, while 0xE0 falls back to 2, as 0x00 does.
TEST(CharacterOpening, AShopsStateByteGivesItsPricesAndWhatItBuys) {
  struct Case {
    u8 state;
    u32 factor, mask;
  } cases[] = {
      {0x20 | 4, 2, kItemSoldToBlacksmith}, {0x40 | 5, 3, kItemSoldToMagicShop}, {0x80 | 6, 4, kItemSoldToArmoury},
      {0xA0 | 4, 4, kItemSoldToBlacksmith}, {0x00 | 5, 2, kItemSoldToMagicShop}, {0xE0 | 6, 2, kItemSoldToArmoury},
      {0x40 | 0x18 | 4, 3, kItemSoldToBlacksmith},  // the opening-hours bits change nothing
      {0x40 | 2, 3, 0},                             // not a shop kind: buys nothing
  };
  for (const Case& c : cases) {
    // The cast makes the stream print a number; a u8 would come out as a character.
    SCOPED_TRACE(testing::Message() << std::hex << (int)c.state);
    const CharacterOpening::ShopTerms terms = CharacterOpening::ShopTermsOf(c.state);
    EXPECT_EQ(terms.priceFactor, c.factor);
    EXPECT_EQ(terms.buyMask, c.mask);
  }
  // Any byte at all gives a factor the prices can use and one known mask.
  const std::set<u32> masks = {0, kItemSoldToBlacksmith, kItemSoldToMagicShop, kItemSoldToArmoury};
  // The counter is an int because a u8 would wrap from 255 to 0 and the loop would not end.
  for (int state = 0; state < 256; ++state) {
    const CharacterOpening::ShopTerms terms = CharacterOpening::ShopTermsOf((u8)state);
    EXPECT_TRUE(terms.priceFactor >= 2 && terms.priceFactor <= 4) << state;
    EXPECT_TRUE(masks.count(terms.buyMask)) << state;
  }
}

// A requested slot is kept only when it is in range and occupied; otherwise the first occupied
// slot is taken, and -1 means that there is none. Slot 4 is one past the array, so the range has
// to be settled before the slot is looked up.
TEST(CharacterOpening, TheMemberShownFirstIsAnOccupiedSlot) {
  struct Case {
    i32 requested;
    u32 occupied[4];
    i32 shown;
  } cases[] = {
      {2, {1, 1, 1, 0}, 2}, {-1, {1, 0, 0, 0}, 0}, {-1, {0, 0, 1, 1}, 2}, {4, {1, 1, 0, 0}, 0},
      {1, {1, 0, 0, 1}, 0},  // an empty slot
      {0, {0, 0, 0, 0}, -1}, {-7, {0, 1, 0, 0}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.requested);
    EXPECT_EQ(CharacterOpening::FirstShownMember(c.requested, c.occupied), c.shown);
  }
}

TEST(CharacterOpening, TheMessageLinesGoldAndPlace) {
  struct Case {
    u32 view, isShop, gold;
  } cases[] = {
      {kViewItems, 0, 1},     {kViewGiveTo, 0, 1},     {kViewGiveAmount, 0, 1}, {kViewItemKeys, 0, 1},
      {kViewStatus, 0, 0},    {kViewContainer, 0, 0},  {kViewDropAmount, 0, 0}, {kViewQuests, 0, 0},
      {kViewShopGoods, 1, 1}, {kViewSellAmount, 1, 1}, {kViewSpells, 1, 0},     {kViewSpells, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.view << " " << c.isShop);
    EXPECT_EQ(CharacterOpening::ShowsGoldLine(c.view, c.isShop), c.gold);
  }
  // The top moves up once, by 8 at the third line, and then stays: nine lines start where three
  // do.
  for (auto [lines, top] : {std::pair{0, 132}, {1, 132}, {2, 132}, {3, 124}, {9, 124}})
    EXPECT_EQ(CharacterOpening::MessageTop(lines), top) << lines;
}

}  // namespace
