/*
 * Moves items between the active member's pack, another member's pack and the open source list. A
 * stack first opens a quantity prompt, and a later call finishes the move, so the view field
 * carries the state from one step to the next. Cells refer to the pack by index, so after a gift
 * or a drop they are rebuilt before the selection is read from them again. Money given or taken
 * goes to the party's gold, and its item is deleted.
 */
#include "adventure/AdventureScreen.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "content/Spell.h"
#include "content/SpellTable.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/Party.h"
#include "platform/RecordIds.h"
#include "screens/GameScreens.h"
#include "screens/character/CharacterScreen.h"
#include "screens/character/ItemCellRules.h"
#include "screens/character/TransferRules.h"

using namespace TransferRules;

namespace {

const char* const kReceiverPrompt = "Please press the character number (1-4) who will receive the item.";
const char* const kCancelled = "Cancelled.";
const char* const kPackFull = "%s can't carry any more items.";
const u32 kMessageFont = 1;

}  // namespace

// --- Giving ---

u32 CharacterScreen::GiveCommand() {
  if (!selectedItem || !activeMember) return 0;
  // The key hints are closed first, so that the stack test below finds the items view.
  if (view == kViewItemKeys) {
    view = kViewItems;
    Draw();
  }
  if (!MayStartGift(PartyRoundRunning(), activeMember->IsEquipped(selectedItem) ? 1 : 0)) {
    ShowTransferMessage(kNoGiftInFight);
    PlayScreenSound(kSoundMessage);
    Draw();
    return 0;
  }
  if (view == kViewItems && SelectedCellIsStack()) {
    OpenQuantityPrompt(kViewGiveAmount);
    return 0;
  }
  // FinishGive knows the pending choice by this view and turns it back into the items view.
  view = kViewGiveTo;
  StartGive();
  return 0;
}

void CharacterScreen::StartGive() {
  ShowTransferMessage(kReceiverPrompt);
  DrawSoftKeys();
}

u32 CharacterScreen::FinishGive(i32 slot) {
  // This has to come before the stack test below, which accepts only the items view; with any
  // other view a single item would move.
  if (view == kViewGiveTo) view = kViewItems;
  Character* receiver = ShownMemberAt(slot);
  const u32 isMoney = selectedItem && selectedItem->kind == kKindMoney;
  // Money is judged apart from the rest because it ends up as gold and never enters the receiver's
  // pack.
  GiftVerdict verdict = JudgeGift(slot, activeIndex, receiver ? 1 : 0, !isMoney, PackFillsGrid(receiver));
  // A missing selection or giver overrides any verdict, so the code after the refusal can use both
  // pointers untested.
  if (!selectedItem || !activeMember) verdict = kGiftCancelled;
  if (verdict != kGiftGoes) {
    String refusal;
    if (verdict == kGiftReceiverFull) refusal.Format(kPackFull, ShownName(receiver).CStr());
    else refusal.Assign(kCancelled);
    ShowTransferMessage(refusal.CStr());
    PlayScreenSound(kSoundMessage);
    Draw();
    return 0;
  }
  String message;
  if (view == kViewItems && SelectedCellIsStack()) {
    const u32 scrolls = selectedItem->kind == kKindScroll;
    Item* last = nullptr;
    // Fewer items than asked for may move, so the message takes its count from the result and its
    // name from the last item that moved.
    const i32 moved = MoveStackItems(receiver, quantity, &last);
    String name;
    NameOfStack(last, name);
    FormatMoveMessage(message, ShownName(receiver).CStr(),
                      {kMoveReceived, scrolls ? kScrollStack : kPotionStack, moved, name.CStr(), scrolls});
    PlayScreenSound(kSoundMessage);
  } else {
    Item* item = selectedItem;
    // The item leaves the giver's pack before it is handed on or deleted, so the pack never keeps
    // a pointer to an item it no longer owns.
    activeMember->RemoveItem(item);
    if (isMoney) {
      AddMoneyToGold(item, message);
    } else {
      String name;
      NameOfItem(item, name);
      receiver->AddItem(item);
      FormatMoveMessage(message, ShownName(receiver).CStr(),
                        {kMoveReceived, kSingle, 1, name.CStr(), item->kind == kKindScroll});
      PlayScreenSound(kSoundMessage);
    }
  }
  // The removal shifted the pack's indexes. The cells must be rebuilt first, since the reselection
  // reads its item through them.
  BuildItemCells();
  ReselectPackCell();
  DrawPaperDoll(kDollScreenX, 0);
  DrawItemGrid();
  ShowTransferMessage(message.CStr());
  DrawSoftKeys();
  return 0;
}

// --- Dropping ---

u32 CharacterScreen::DropItem() {
  if (!selectedItem || !activeMember) return 0;
  // Items dropped where no pile can keep them would be lost.
  if (!MayDrop(items ? 1 : 0, items && items->pileId, SourceCanHoldDrops())) {
    ShowTransferMessage(kNoDropHere);
    PlayScreenSound(kSoundMessage);
    return 0;
  }
  // A stack passes through here twice: the first call opens the prompt and returns, the second
  // arrives with the prompt's view and moves the chosen quantity.
  const u32 fromPrompt = view == kViewDropAmount;
  if (view == kViewItems && SelectedCellIsStack()) {
    OpenQuantityPrompt(kViewDropAmount);
    DrawSoftKeys();
    return 0;
  }
  if (!fromPrompt && view != kViewItems) return 0;
  // The list becomes a pile only now, after the prompt and the view test, so a drop given up at
  // the prompt leaves it without an id.
  if (!AttachSourceAsPile()) return 0;
  String message;
  if (fromPrompt) {
    const u32 scrolls = selectedItem->kind == kKindScroll;
    Item* last = nullptr;
    const i32 moved = MoveStackItems(nullptr, quantity, &last);
    String name;
    NameOfStack(last, name);
    FormatMoveMessage(message, ShownName(activeMember).CStr(),
                      {kMoveDropped, scrolls ? kScrollStack : kPotionStack, moved, name.CStr(), scrolls});
    view = kViewItems;
  } else {
    Item* item = selectedItem;
    String name;
    NameOfItem(item, name);
    activeMember->RemoveItem(item);
    items->Insert(item);
    FormatMoveMessage(message, ShownName(activeMember).CStr(),
                      {kMoveDropped, kSingle, 1, name.CStr(), item->kind == kKindScroll});
  }
  PlayScreenSound(kSoundUnwear);
  BuildItemCells();
  ReselectPackCell();
  ShowTransferMessage(message.CStr());
  Draw();
  return 0;
}

// A list with an id already is a pile. Any other needs a current map that still hands out an id,
// and the answer is found by asking for one.
u32 CharacterScreen::SourceCanHoldDrops() const {
  if (!items) return 0;
  if (items->pileId) return 1;
  AdventureScreen* adventure = game ? AdventureScreenOf(*game) : nullptr;
  Map* map = adventure ? adventure->currentMap : nullptr;
  // An id asked for and not used is only skipped by the map's counter.
  return map && map->NewPileId() ? 1 : 0;
}

u32 CharacterScreen::AttachSourceAsPile() {
  if (!items) return 0;
  if (items->pileId) return 1;
  AdventureScreen* adventure = game ? AdventureScreenOf(*game) : nullptr;
  Map* map = adventure ? adventure->currentMap : nullptr;
  const i32 id = map ? map->NewPileId() : 0;
  if (!id) return 0;
  // The id is kept in 8 bits, so it must lie within 1..255; 0 stands for a list that is no pile
  // yet.
  items->pileId = (u8)id;
  map->AttachPile(items);
  SetSourcePileId((u8)id);
  // The ground's pile keeps its cell, which a saved game restores it to; a
  // container's is found through its area.
  if (!area && map) map->PutPileInCell(items, map->partyX, map->partyY);
  return 1;
}

// --- Taking ---

u32 CharacterScreen::TakeItem(u32 keepCursor) {
  if (view != kViewContainer || !selectedItem || !items || !activeMember) return 0;
  Item* item = selectedItem;
  const u32 isMoney = item->kind == kKindMoney;
  // Money is let through even when the pack is full, since it takes no cell there.
  if (!isMoney && PackFillsGrid(activeMember)) {
    String refusal;
    refusal.Format(kPackFull, ShownName(activeMember).CStr());
    ShowTransferMessage(refusal.CStr());
    PlayScreenSound(kSoundMessage);
    return 0;
  }
  // The place is noted before the removal, because the list cannot find the item afterwards.
  i32 index = items->IndexOf(item);
  items->Remove(item);
  String message;
  if (isMoney) {
    AddMoneyToGold(item, message);
  } else {
    String name;
    NameOfItem(item, name);
    activeMember->AddItem(item);
    FormatMoveMessage(message, ShownName(activeMember).CStr(),
                      {kMoveTook, kSingle, 1, name.CStr(), item->kind == kKindScroll});
    PlayScreenSound(kSoundWear);
  }
  if (index < 0) index = 0;
  // The item now belongs to the pack or, as money, is already deleted, so the old pointer must be
  // gone before the page is drawn.
  selectedItem = nullptr;
  // The cursor stays at the same index, where the next item has moved up, or falls back to the
  // last one. Taking index 2 of 3 items leaves 2, so index 1 is selected.
  if (keepCursor && items->Count() > 0) selectedItem = items->At(index < items->Count() ? index : items->Count() - 1);
  Draw();
  ShowTransferMessage(message.CStr());
  return 0;
}

// --- Shared steps ---

void CharacterScreen::ShowTransferMessage(const char* text) { ShowMessage(text, kMessageFont, colours[kMessageGrey]); }

// A null member answers 0, not full, so FinishGive reports an empty slot to JudgeGift separately.
u32 CharacterScreen::PackFillsGrid(const Character* member) const {
  return member && PackIsFull(CountPackCells(member)) ? 1 : 0;
}

// Moves up to count items of the selected cell to the receiver, or into the source list when the
// receiver is null, and returns how many went. The cell table is not rebuilt here; that is left to
// the caller.
i32 CharacterScreen::MoveStackItems(Character* receiver, i32 count, Item** last) {
  ItemList* pack = activeMember ? activeMember->inventory : nullptr;
  if (!pack || selectedCell < 0 || selectedCell >= cellCount) return 0;
  const i32 index = cellFirstItem[selectedCell];
  const i32 stackKey = cellKey[selectedCell];
  // The kind is copied before the loop because the selected item may itself be moved by it.
  const u32 stackKind = selectedItem ? selectedItem->kind : 0;
  i32 moved = 0;
  for (; moved < count; ++moved) {
    // Each next item of the stack moves up into the place of the last.
    Item* item = pack->At(index);
    // The run ends at the first item that differs: asked for 5 of a stack of 3, the loop moves 3.
    // Kinds that never stack all share the key -1, so callers must come here only with a stack's
    // cell.
    if (!item || item->kind != stackKind || ItemCellKey(item->kind, item->variant, item->enchantment) != stackKey) break;
    activeMember->RemoveItem(item);
    if (receiver) receiver->AddItem(item);
    else items->Insert(item);
    *last = item;
  }
  return moved;
}

void CharacterScreen::NameOfItem(const Item* item, String& name) {
  u32 enchanted = 0, questItem = 0;
  name.Assign("");
  if (item) GetItemName(KindOf(item), item, name, enchanted, questItem);
}

void CharacterScreen::NameOfStack(const Item* item, String& name) {
  name.Assign("");
  if (!item) return;
  // Anything but a scroll is named as a potion. A scroll gets only its spell's name, and the name
  // stays empty when no spell is found.
  if (item->kind != kKindScroll) {
    u32 enchanted = 0, questItem = 0;
    GetItemName(catalogue ? catalogue->GetKind(kKindPotion) : nullptr, item, name, enchanted, questItem);
    return;
  }
  // Only 1..24 are spells; another enchantment names none.
  const Spell* spell = spellTable && item->enchantment >= 1 && item->enchantment <= 24
                           ? spellTable->GetSpell(item->enchantment)
                           : nullptr;
  if (spell && spell->name) name.Assign(spell->name);
}

// Takes over the money item and deletes it. The caller must have removed it from its list already
// and must not touch the pointer afterwards.
void CharacterScreen::AddMoneyToGold(Item* money, String& message) {
  const i64 amount = MoneyToAdd(money->valueBonus);
  if (party) party->AddGold(amount, 0, 0);
  FormatGoldAdded(message, amount);
  delete money;
  PlayScreenSound(kSoundMoney);
}

// Needs freshly built cells. With the cursor on cell 4 and only 4 cells left, it moves to cell 3;
// with no cells left, the selection becomes null.
void CharacterScreen::ReselectPackCell() {
  ItemList* pack = activeMember ? activeMember->inventory : nullptr;
  if (cellCount > 0 && selectedCell >= cellCount) selectedCell = cellCount - 1;
  if (cellCount <= 0 || !pack || selectedCell < 0) {
    selectedItem = nullptr;
    return;
  }
  selectedItem = pack->At(cellFirstItem[selectedCell]);
}
