#include "content/Item.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "screens/character/CharacterScreen.h"
#include "screens/character/ItemCellRules.h"

// Cells are 39 pixels wide; a pack or plain place is 40 high, a shop's 60
// (the price sits under the picture).
static constexpr i32 kCellWidth = 39, kCellHeight = 40, kPricedCellHeight = 60;

void CharacterScreen::BuildItemCells() {
  ItemList* list = view == kViewShopGoods ? items : (activeMember ? activeMember->inventory : nullptr);
  cellCount = BuildItemCellTable(list, {cellFirstItem, cellKey, cellSize, kMaxCells});
}

void CharacterScreen::DrawItemGrid() {
  if (isShop) DrawShopGrid();
  else if (view == kViewItems || view == kViewGiveAmount) DrawPackGrid();
  else DrawPlainGrid();
}

void CharacterScreen::DrawPackGrid() {
  i32 scroll = ActiveMemberScroll();
  DrawCellGrid(ActiveMemberItems(), scroll, itemCellBackground, kCellHeight, 0);
}

void CharacterScreen::DrawShopGrid() {
  DrawPartyGold();
  if (view == kViewShopGoods) {
    DrawCellGrid(items, sourceScroll, goodsCellBackground, kPricedCellHeight, 1);
  } else {
    DrawCellGrid(ActiveMemberItems(), ActiveMemberScroll(), itemCellBackground,
                 kPricedCellHeight, 1);
  }
}

// The plain grid shows every item of its list in a place of its own, with
// no counts: a container's items, else the member's.
void CharacterScreen::DrawPlainGrid() {
  ItemList* list = view == kViewContainer ? items : ActiveMemberItems();
  i32 count = list ? list->Count() : 0;
  i32 scroll = view == kViewContainer ? sourceScroll : ActiveMemberScroll();
  i32 first = ClampGridScroll(scroll, count, gridColumns);
  for (i32 place = 0; place < gridColumns * gridRows; ++place) {
    i32 x = gridLeft + kCellWidth * (place % gridColumns), y = gridTop + kCellHeight * (place / gridColumns);
    DrawCellBackground(goodsCellBackground, x, y, kCellHeight);
    if (first + place < count) DrawItemCell(x, y, list->At(first + place));
  }
}

void CharacterScreen::DrawCellGrid(ItemList* list, i32 scroll, Image* background, i32 cellHeight, u32 withPrice) {
  i32 first = ClampGridScroll(scroll, cellCount, gridColumns);
  for (i32 place = 0; place < gridColumns * gridRows; ++place) {
    i32 x = gridLeft + kCellWidth * (place % gridColumns), y = gridTop + cellHeight * (place / gridColumns);
    DrawCellBackground(background, x, y, cellHeight);
    i32 cell = first + place;
    if (cell >= cellCount || !list) continue;
    Item* item = list->At(cellFirstItem[cell]);
    if (!item) continue;
    if (withPrice) DrawItemCellWithPrice(x, y, item);
    else DrawItemCell(x, y, item);
    if (cellKey[cell] != -1) DrawCellCount(x, y, cellSize[cell], withPrice);
  }
}

// The part taken is the background's own bottom-right corner: measured by
// the picture drawn, never by another of another size.
void CharacterScreen::DrawCellBackground(const Image* background, i32 x, i32 y, i32 cellHeight) {
  if (!canvas || !background) return;
  canvas->BlitPart(background, x, y, background->width - kCellWidth, background->height - cellHeight, kCellWidth,
                   cellHeight, 0);
}

// A stack's size in the alternative digit glyphs, right-aligned over the
// bottom of the picture. A whole page writes it in the font state the
// cell before it leaves: a priced cell's price colours, else the soft-key
// labels' drawn just before the grid. Those are selected here, so that a
// grid redrawn after a message (a potion drunk, a stack dropped) writes
// the counts as the whole page does.
void CharacterScreen::DrawCellCount(i32 x, i32 y, i32 size, u32 withPrice) {
  if (!fonts) return;
  if (withPrice) fonts->Select(Fonts::kMedium, colours[kMessageGrey], colours[kTextBackground]);
  else if (game) fonts->Select(Fonts::kMedium, colours[kSoftKeyTan], game->colours[0].Value());
  String text;
  text.Format("%u", (u32)size);
  GameCore::UseAltDigitsB(text);
  fonts->DrawTextBox(x, y + 25, x + 37, y + 43, text.CStr(), Fonts::kSingleLine | Fonts::kRightAligned, 0,
                     nullptr, nullptr);
}

ItemList* CharacterScreen::ActiveMemberItems() const { return activeMember ? activeMember->inventory : nullptr; }

i32 CharacterScreen::ActiveMemberScroll() const {
  return activeIndex >= 0 && activeIndex < 4 ? memberScroll[activeIndex] : 0;
}

i32 CharacterScreen::CountPackCells(const Character* member) const {
  if (!member) return 0;
  i32 first[kMaxCells + 1], key[kMaxCells + 1], size[kMaxCells + 1];
  return BuildItemCellTable(member->inventory, {first, key, size, kMaxCells + 1});
}

u32 CharacterScreen::SelectedCellIsStack() const {
  if (!selectedItem || selectedCell < 0 || selectedCell >= cellCount) return 0;
  const u32 stacking = selectedItem->kind == kKindPotion || selectedItem->kind == kKindScroll;
  return stacking && cellSize[selectedCell] > 1 ? 1 : 0;
}
