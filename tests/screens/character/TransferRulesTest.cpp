/*
 * Checks the decisions made when items or gold change hands: the quantity prompt's keys, who may
 * receive a gift, when a drop is allowed, and the words shown afterwards. The rules are plain
 * functions fed with numbers and flags, so no game has to be started and the tests share no state.
 * Tables of rows hold the inputs beside the expected result, and the neighbours of a limit are
 * listed where an off-by-one would matter.
 */
#include "screens/character/TransferRules.h"

#include <gtest/gtest.h>

#include <string>

using namespace TransferRules;

namespace {

// Key codes other than characters; digits and the star are passed as their character values.
constexpr u32 kUp = 1000, kDown = 1002, kAction = 3006, kSoftLeft = 4000, kSoftRight = 4001, kBack = 99;

// The prompt's keys for a stack of 12 (and a few other limits), each from a
// starting value.
TEST(TransferRules, TheQuantityKeysStayWithinOneAndTheLimit) {
  // A digit sets the quantity outright, with '0' meaning ten, and is then held to the limit: with
  // a limit of 3 both '7' and '0' give 3. An arrow at either end still reports a change although
  // the number stays, and confirming, cancelling or ignoring leaves the number alone.
  struct Row {
    i32 limit, from;
    u32 key;
    QuantityVerdict verdict;
    i32 after;
  } rows[] = {
      {12, 1, '0', kQuantityChanged, 10},
      {12, 10, kUp, kQuantityChanged, 11},
      {12, 11, kUp, kQuantityChanged, 12},
      {12, 12, kUp, kQuantityChanged, 12},
      {12, 1, kDown, kQuantityChanged, 1},
      {12, 5, kDown, kQuantityChanged, 4},
      {12, 3, '7', kQuantityChanged, 7},
      {12, 3, '9', kQuantityChanged, 9},
      {3, 1, '7', kQuantityChanged, 3},
      {3, 1, '0', kQuantityChanged, 3},
      {12, 4, kAction, kQuantityConfirmed, 4},
      {12, 4, kSoftRight, kQuantityCancelled, 4},
      {12, 4, kBack, kQuantityCancelled, 4},
      {12, 4, kSoftLeft, kQuantityIgnored, 4},
      {12, 4, '*', kQuantityIgnored, 4},
      // A stack over 99 is offered 99 at most: two digits show it.
      {150, 99, kUp, kQuantityChanged, 99},
      {150, 1, '0', kQuantityChanged, 10},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "limit " << row.limit << " from " << row.from << " key " << row.key);
    // The raw stack size is passed, not the result of QuantityLimit, so the step itself has to
    // apply the cap of 99.
    const QuantityStep step = StepQuantity(row.key, row.from, row.limit);
    EXPECT_EQ(step.verdict, row.verdict);
    EXPECT_EQ(step.quantity, row.after);
  }
  EXPECT_EQ(QuantityLimit(12), 12);
  EXPECT_EQ(QuantityLimit(150), 99);
  // An empty stack still gives a limit of 1, so the range never turns inside out.
  EXPECT_EQ(QuantityLimit(0), 1);
}

TEST(TransferRules, TheGiftsThatAreRefused) {
  // Neither flag refuses a gift by itself; it takes both.
  EXPECT_EQ(MayStartGift(1, 1), 0u);  // equipped, in a round
  EXPECT_EQ(MayStartGift(1, 0), 1u);
  EXPECT_EQ(MayStartGift(0, 1), 1u);
  // Slots run from 0 to 3, so -1 and 4 both cancel. A full pack matters only when the gift goes
  // into the pack, which is why the last two rows differ in that one flag.
  struct Row {
    i32 slot, giver;
    u32 holdsMember, intoPack, full;
    GiftVerdict verdict;
  } rows[] = {
      {1, 0, 1, 1, 0, kGiftGoes},
      {-1, 0, 1, 1, 0, kGiftCancelled},  // the right soft key
      {0, 0, 1, 1, 0, kGiftCancelled},   // the giver's own slot
      {2, 0, 0, 1, 0, kGiftCancelled},   // nobody there
      {4, 0, 1, 1, 0, kGiftCancelled},
      {1, 0, 1, 1, 1, kGiftReceiverFull},
      {1, 0, 1, 0, 1, kGiftGoes},  // money goes to the gold, not the pack
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << "slot " << row.slot << " full " << row.full);
    EXPECT_EQ(JudgeGift(row.slot, row.giver, row.holdsMember, row.intoPack, row.full), row.verdict);
  }
  // The pack counts as full from 200 items; with 199 there is still room for one.
  EXPECT_EQ(PackIsFull(199), 0u);
  EXPECT_EQ(PackIsFull(200), 1u);
}

TEST(TransferRules, ADropNeedsASourceThatCanBeAPile) {
  // The first flag is required whatever the others say; after that either of the other two is
  // enough.
  EXPECT_EQ(MayDrop(0, 0, 1), 0u);
  EXPECT_EQ(MayDrop(1, 1, 0), 1u);
  EXPECT_EQ(MayDrop(1, 0, 1), 1u);
  EXPECT_EQ(MayDrop(1, 0, 0), 0u);  // no pile id left on the map
}

TEST(TransferRules, MoneyIsAddedOnlyAboveNothing) {
  // The amount is first held at zero or above, then formatted: -500 adds 0 and says 0. The text
  // shortens large sums, 25000 to 25K, while the amount added stays exact.
  struct Row {
    i32 amount;
    i64 added;
    const char* message;
  } rows[] = {
      {25, 25, "25\t added to party gold."},
      {9999, 9999, "9999\t added to party gold."},
      {25000, 25000, "25K\t added to party gold."},
      {0, 0, "0\t added to party gold."},
      {-500, 0, "0\t added to party gold."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.amount);
    EXPECT_EQ(MoneyToAdd(row.amount), row.added);
    String text;
    FormatGoldAdded(text, MoneyToAdd(row.amount));
    EXPECT_STREQ(text.CStr(), row.message);
  }
}

TEST(TransferRules, TheWordsOfEachMove) {
  // A single item takes "a" or "an" by its name, or no article for a plural such as Heavy Boots.
  // Stacks are worded by count: one scroll is "a Scroll of Fireball", three are "3 Fireball
  // scrolls".
  struct Row {
    MovedItems moved;
    const char* message;
  } rows[] = {
      {{kMoveReceived, kSingle, 1, "Dagger", 0}, "Rob received a Dagger."},
      {{kMoveReceived, kSingle, 1, "Axe", 0}, "Rob received an Axe."},
      {{kMoveDropped, kSingle, 1, "Heavy Boots", 0}, "Rob dropped Heavy Boots."},
      {{kMoveTook, kSingle, 1, "Heavy Boots", 0}, "Rob took Heavy Boots."},
      // A scroll named with an 's' loses its article on a drop, keeps it on a take.
      {{kMoveDropped, kSingle, 1, "Scroll of Bless", 1}, "Rob dropped Scroll of Bless."},
      {{kMoveTook, kSingle, 1, "Scroll of Bless", 1}, "Rob took a Scroll of Bless."},
      {{kMoveDropped, kPotionStack, 1, "Healing Potion", 0}, "Rob dropped a Healing Potion."},
      {{kMoveReceived, kPotionStack, 4, "Healing Potion", 0}, "Rob received 4 Healing Potions."},
      {{kMoveDropped, kScrollStack, 1, "Fireball", 1}, "Rob dropped a Scroll of Fireball."},
      {{kMoveDropped, kScrollStack, 3, "Fireball", 1}, "Rob dropped 3 Fireball scrolls."},
      {{kMoveReceived, kScrollStack, 2, "Heal", 1}, "Rob received 2 Heal scrolls."},
  };
  for (const Row& row : rows) {
    String text;
    FormatMoveMessage(text, "Rob", row.moved);
    EXPECT_STREQ(text.CStr(), row.message);
  }
}

TEST(TransferRules, ThePromptAsksWithTheViewsVerb) {
  String text;
  // The number after the text picks the noun, 0 for flasks and 1 for scrolls. The verb comes from
  // the view's number, and a view without a transfer gives an empty one. The same String is used
  // twice, so a format call must replace the old text.
  FormatPromptQuestion(text, 0, "Healing Potion", PromptVerb(12));
  EXPECT_STREQ(text.CStr(), "How many Healing Potion flasks would you like to drop?");
  FormatPromptQuestion(text, 1, "Fireball", PromptVerb(14));
  EXPECT_STREQ(text.CStr(), "How many Fireball scrolls would you like to buy?");
  EXPECT_STREQ(PromptVerb(11), "give");
  EXPECT_STREQ(PromptVerb(13), "sell");
  EXPECT_STREQ(PromptVerb(1), "");
}

}  // namespace
