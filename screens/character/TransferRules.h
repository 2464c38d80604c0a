#pragma once
#include "platform/String.h"
#include "platform/Types.h"

// Giving, dropping and taking items on the character screen decided without
// drawing: the quantity prompt's keys and limit, who may receive a gift,
// where an item may be dropped, when a pack is full, and the words of every
// message these moves show.
namespace TransferRules {

// The prompt shows two digits: a larger stack is offered 99 at most.
constexpr i32 kMostAtOnce = 99;
// The pack grid has this many cells; a pack that fills them takes nothing new.
constexpr i32 kPackCells = 200;

// The prompt's limit for a stack of stackSize items: 1..99.
i32 QuantityLimit(i32 stackSize);

// What one key does to the open quantity prompt.
enum QuantityVerdict : u32 {
  kQuantityIgnored,   // any other key: nothing, not even a sound
  kQuantityChanged,   // a digit, up or down: the box is drawn again
  kQuantityConfirmed, // the action key
  kQuantityCancelled, // the right soft key or Back
};
struct QuantityStep {
  QuantityVerdict verdict;
  i32 quantity;
};
// '1'..'9' set the digit, '0' sets 10, up adds one, down takes one; the
// result stays within 1..limit.
QuantityStep StepQuantity(u32 key, i32 quantity, i32 limit);

// The verb the prompt asks with, by its view (11 give, 12 drop, 13 sell,
// 14 buy); "" for any other view.
const char* PromptVerb(u32 view);
// "How many NAME flasks/scrolls would you like to VERB?"
void FormatPromptQuestion(String& out, u32 isScroll, const char* name, const char* verb);

// Whether a gift may start: an equipped item stays put while a round runs.
constexpr const char* kNoGiftInFight = "You can't give wielded/equipped items during fight.";
u32 MayStartGift(u32 roundRunning, u32 equipped);

// The end of choosing the receiver.
enum GiftVerdict : u32 {
  kGiftGoes,
  kGiftCancelled,     // no slot, an empty slot, the giver's own slot
  kGiftReceiverFull,  // the receiver's pack fills every cell
};
// slot -1 (the right soft key) cancels; receiverPackFull only counts for a
// gift that goes into the pack (money goes to the party's gold).
GiftVerdict JudgeGift(i32 slot, i32 giverSlot, u32 slotHoldsMember, u32 intoPack, u32 receiverPackFull);

// Whether a drop may go ahead: there is a source, and it already is a pile
// of the map or the map still has a pile id for it (else the items would
// have no pile to be kept in).
constexpr const char* kNoDropHere = "You can't drop items here.";
u32 MayDrop(u32 hasSource, u32 sourceHasPileId, u32 pileIdFree);

// A pack of cellCount cells takes no further cell.
u32 PackIsFull(i32 cellCount);

// A sum of money as the party's gold takes it: nothing below 1.
i64 MoneyToAdd(i32 amount);
// "N<coin> added to party gold." up to 9999, "NK<coin> ..." above.
void FormatGoldAdded(String& out, i64 amount);

// The three moves and the words they are told with.
enum MoveVerb : u32 { kMoveReceived, kMoveDropped, kMoveTook };
// What was moved, for its message.
struct MovedItems {
  u32 verb;        // a MoveVerb
  u32 stackKind;   // 0 a single item, 1 a potion stack, 2 a scroll stack
  i32 quantity;    // items of a stack moved
  const char* name;  // the item's, the potions' or the scroll's spell name
  u32 isScroll;    // a single item that is a scroll (its article on a take)
};
constexpr u32 kSingle = 0, kPotionStack = 1, kScrollStack = 2;
// The message: actor is the receiver of a gift or the member who dropped
// or took.
void FormatMoveMessage(String& out, const char* actor, const MovedItems& moved);

}  // namespace TransferRules
