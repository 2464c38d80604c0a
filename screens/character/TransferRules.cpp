/*
 * Decides item and money moves from plain values, returning a verdict or writing a sentence into
 * the caller's String, and keeps nothing between calls. The running quantity belongs to the
 * caller, who passes it to StepQuantity with each key and takes the new one from the result. Odd
 * input becomes a usable answer: numbers are brought into range and null names read as empty text.
 */
#include "screens/character/TransferRules.h"

#include <cstring>

#include "platform/TextHelpers.h"

namespace TransferRules {

namespace {

// The keys the prompt reads.
constexpr u32 kKeyUp = 1000, kKeyDown = 1002, kKeyAction = 3006, kKeySoftRight = 4001, kKeyBack = 99;
// The coin sign of the game's font.
constexpr char kCoin = 9;

i32 Within(i32 value, i32 low, i32 high) { return value < low ? low : value > high ? high : value; }

// A name ending in 's' ("Heavy Boots") reads without an article.
u32 EndsWithS(const char* name) {
  // A null or empty name has length 0, which keeps the index below from reaching before the
  // string.
  const size_t length = name ? strlen(name) : 0;
  return length > 0 && name[length - 1] == 's';
}

const char* VerbWord(u32 verb) {
  switch (verb) {
    case kMoveReceived: return "received";
    case kMoveDropped: return "dropped";
    default: return "took";
  }
}

}  // namespace

i32 QuantityLimit(i32 stackSize) { return Within(stackSize, 1, kMostAtOnce); }

// Both inputs are clamped first, so even an ignored key returns a quantity within the limit; a
// limit of 0 acts as 1.
QuantityStep StepQuantity(u32 key, i32 quantity, i32 limit) {
  limit = QuantityLimit(limit);
  quantity = Within(quantity, 1, limit);
  // A digit replaces the quantity instead of being appended: '1' then '2' gives 2, not 12. With a
  // limit of 5, '8' gives 5.
  if (key >= '1' && key <= '9') return {kQuantityChanged, Within((i32)(key - '0'), 1, limit)};
  if (key == '0') return {kQuantityChanged, Within(10, 1, limit)};
  if (key == kKeyUp) return {kQuantityChanged, Within(quantity + 1, 1, limit)};
  if (key == kKeyDown) return {kQuantityChanged, Within(quantity - 1, 1, limit)};
  if (key == kKeyAction) return {kQuantityConfirmed, quantity};
  if (key == kKeySoftRight || key == kKeyBack) return {kQuantityCancelled, quantity};
  return {kQuantityIgnored, quantity};
}

const char* PromptVerb(u32 view) {
  switch (view) {
    case 11: return "give";
    case 12: return "drop";
    case 13: return "sell";
    case 14: return "buy";
    default: return "";
  }
}

void FormatPromptQuestion(String& out, u32 isScroll, const char* name, const char* verb) {
  out.Format(isScroll ? "How many %s scrolls would you like to %s?" : "How many %s flasks would you like to %s?",
             name ? name : "", verb ? verb : "");
}

u32 MayStartGift(u32 roundRunning, u32 equipped) { return roundRunning && equipped ? 0 : 1; }

// Cancelling is tested before the full pack, so choosing the giver or an empty slot never reports
// a full pack.
GiftVerdict JudgeGift(i32 slot, i32 giverSlot, u32 slotHoldsMember, u32 intoPack, u32 receiverPackFull) {
  if (slot < 0 || slot > 3 || slot == giverSlot || !slotHoldsMember) return kGiftCancelled;
  if (intoPack && receiverPackFull) return kGiftReceiverFull;
  return kGiftGoes;
}

u32 MayDrop(u32 hasSource, u32 sourceHasPileId, u32 pileIdFree) {
  return hasSource && (sourceHasPileId || pileIdFree) ? 1 : 0;
}

u32 PackIsFull(i32 cellCount) { return cellCount >= kPackCells ? 1 : 0; }

i64 MoneyToAdd(i32 amount) { return amount > 0 ? amount : 0; }

void FormatGoldAdded(String& out, i64 amount) {
  // A negative amount would turn into a huge number in the unsigned cast below.
  if (amount < 0) amount = 0;
  // The division drops the remainder: 9999 is written in full, 10000 as 10K and 12999 as 12K.
  if (amount <= 9999) out.Format("%u%c added to party gold.", (u32)amount, kCoin);
  else out.Format("%uK%c added to party gold.", (u32)(amount / 1000), kCoin);
}

void FormatMoveMessage(String& out, const char* actor, const MovedItems& moved) {
  const char* verb = VerbWord(moved.verb);
  const char* name = moved.name ? moved.name : "";
  if (!actor) actor = "";
  if (moved.stackKind == kPotionStack) {
    if (moved.quantity == 1) out.Format("%s %s %s %s.", actor, verb, Article(name), name);
    else out.Format("%s %s %u %ss.", actor, verb, (u32)moved.quantity, name);
    return;
  }
  if (moved.stackKind == kScrollStack) {
    if (moved.quantity == 1) out.Format("%s %s a Scroll of %s.", actor, verb, name);
    else out.Format("%s %s %u %s scrolls.", actor, verb, (u32)moved.quantity, name);
    return;
  }
  // A take names a scroll with its article whatever its name ends with.
  const u32 bare = EndsWithS(name) && !(moved.verb == kMoveTook && moved.isScroll);
  // A scroll named "Darts" is dropped as "Darts", but a take sends it through Article.
  if (bare) out.Format("%s %s %s.", actor, verb, name);
  else out.Format("%s %s %s %s.", actor, verb, Article(name), name);
}

}  // namespace TransferRules
