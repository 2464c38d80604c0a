#include "adventure/AdventureScreen.h"
#include "content/ItemList.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "platform/RecordIds.h"
#include "screens/GameScreens.h"
#include "screens/character/CharacterScreen.h"
#include "screens/character/ItemCellRules.h"

// The three grid cursors share one move rule; they differ in what a place
// is (a cell or a list index), which scroll value the grid keeps and when
// the click may be left out.

void CharacterScreen::MoveItemCursor(u32 key, u32* extra) {
  if (activeIndex < 0 || activeIndex > 3 || !activeMember) return;
  i32 place = selectedItem ? selectedCell : -1;
  GridCursorMove move = MoveGridCursor(key, cellCount, gridColumns, gridRows, place, memberScroll[activeIndex]);
  if (!move.moved && !move.firstSelection) return;
  SelectCell(move.place, activeMember->inventory);
  memberScroll[activeIndex] = move.scroll;
  RedrawAfterCursor(IsSilent(extra));
}

void CharacterScreen::MoveShopCursor(u32 key, u32* extra) {
  (void)extra;  // a move in a shop always clicks; only the first selection may be silent
  i32* scroll = &sourceScroll;
  ItemList* list = items;
  if (view != kViewShopGoods) {
    if (activeIndex < 0 || activeIndex > 3 || !activeMember) return;
    scroll = &memberScroll[activeIndex];
    list = activeMember->inventory;
  }
  i32 place = selectedItem ? selectedCell : -1;
  GridCursorMove move = MoveGridCursor(key, cellCount, gridColumns, gridRows, place, *scroll);
  if (!move.moved && !move.firstSelection) return;
  SelectCell(move.place, list);
  *scroll = move.scroll;
  RedrawAfterCursor(move.firstSelection && IsSilent(extra));
}

void CharacterScreen::MoveContainerCursor(u32 key, u32* extra) {
  if (view != kViewContainer) {
    MoveItemCursor(key, extra);
    return;
  }
  if (!items) return;
  // An item no longer in the list counts as nothing selected.
  i32 place = selectedItem ? items->IndexOf(selectedItem) : -1;
  GridCursorMove move = MoveGridCursor(key, items->Count(), gridColumns, gridRows, place, sourceScroll);
  if (!move.moved && !move.firstSelection) return;
  sourceScroll = move.scroll;
  selectedItem = items->At(move.place);
  RedrawAfterCursor(move.firstSelection && IsSilent(extra));
}

void CharacterScreen::SelectCell(i32 cell, ItemList* list) {
  selectedCell = cell;
  selectedItem = list && cell >= 0 && cell < cellCount ? list->At(cellFirstItem[cell]) : nullptr;
}

void CharacterScreen::RedrawAfterCursor(u32 silent) {
  DrawItemGrid();
  ShowSelectedItemInfo();
  DrawSoftKeys();
  if (!silent && game && AdventureScreenOf(*game)) AdventureScreenOf(*game)->PlaySound(kSoundClick);
}

u32 CharacterScreen::IsSilent(const u32* extra) { return extra && *extra == kSilent; }
