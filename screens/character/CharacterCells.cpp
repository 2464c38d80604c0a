/*
 * Draws single cells of the character screen's item grids: a picture in the item's colours, a
 * frame if it is selected, a mark and, in priced cells, the price below. The two cell methods look
 * up the item's kind first and stop without it or a canvas, so the picture helper can use the
 * canvas, kind and catalogue untested. Frame and mark follow the picture because they lie on top
 * of it.
 */
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/SpellTable.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/RecordIds.h"
#include "screens/character/CharacterScreen.h"
#include "screens/character/ItemCellRules.h"

static constexpr i32 kPictureSize = 38;

void CharacterScreen::DrawItemCell(i32 x, i32 y, Item* item) {
  ItemKind* kind = KindOf(item);
  if (!canvas || !kind) return;
  DrawCellPicture(x, y, item, kind, 1, kPictureSize);
  if (item == selectedItem) canvas->Frame(x, y, kPictureSize, kPictureSize, 2, colours[kWhite]);
  DrawCellMark(x, y, item, kind, view == kViewContainer ? kCellOnContainer : kCellOnPack);
}

void CharacterScreen::DrawItemCellWithPrice(i32 x, i32 y, Item* item) {
  ItemKind* kind = KindOf(item);
  if (!canvas || !kind) return;
  // Takes picture rows 0 to 39, where the cell without a price takes rows 1 to 38.
  DrawCellPicture(x, y, item, kind, 0, 40);
  // The frame is 58 high to enclose the price as well, whose text box ends at y + 56.
  if (item == selectedItem) canvas->Frame(x, y, kPictureSize, 58, 2, colours[kWhite]);
  DrawCellMark(x, y, item, kind, view == kViewShopGoods ? kCellOnShopGoods : kCellOnPack);
  DrawCellPrice(x, y, item, kind);
}

ItemKind* CharacterScreen::KindOf(const Item* item) const {
  return item && catalogue ? catalogue->GetKind(item->kind) : nullptr;
}

// The picture in the item's colours: a scroll in its spell's school's.
void CharacterScreen::DrawCellPicture(i32 x, i32 y, const Item* item, ItemKind* kind, i32 fromRow, i32 height) {
  const ColourVariant* colour = nullptr;
  if (item->kind == kKindScroll) colour = spellTable ? spellTable->GetSchoolColour(item) : nullptr;
  else colour = catalogue->GetColour(item->colour);
  // The remap is shared canvas state; it is reset after the picture so that marks and later cells
  // keep their own colours.
  canvas->SetRemapFrom(colour);
  canvas->BlitPart(kind->GetInventoryImage(), x, y, 1, fromRow, kPictureSize, height, 0);
  canvas->ResetRemap();
}

void CharacterScreen::DrawCellMark(i32 x, i32 y, const Item* item, const ItemKind* kind, u32 page) {
  // The record number selects from two arrays of loaded marks by its range: kCellMarkFirstRecord +
  // 2 gives cellMarks[2]. A number in neither range draws no mark.
  u32 record = CellMarkFor(item, kind, page);
  Image* mark = nullptr;
  if (record >= kCellMarkFirstRecord && record < kCellMarkFirstRecord + kCellMarkCount)
    mark = cellMarks[record - kCellMarkFirstRecord];
  else if (record >= kSourceCellMarkFirstRecord && record < kSourceCellMarkFirstRecord + kSourceCellMarkCount)
    mark = sourceCellMarks[record - kSourceCellMarkFirstRecord];
  if (mark) canvas->Blit(mark, x, y, 0);
}

u32 CharacterScreen::CellMarkFor(const Item* item, const ItemKind* kind, u32 page) const {
  // The mark depends on who is looking: sex, worn items and skill are the active member's, so the
  // same item may be marked differently for another member.
  if (!item || !kind || !activeMember) return 0;
  return ItemCellMark(kind->flags, (ItemCellPage)page, kind->IsUsableBySex(activeMember->IsMale()),
                      activeMember->IsEquipped(item), activeMember->CanUseEffectively(item));
}

// The price centred under the picture, in the enchanted digit set for a
// magic item.
void CharacterScreen::DrawCellPrice(i32 x, i32 y, const Item* item, const ItemKind* kind) {
  if (!fonts) return;
  i32 ac = 0, damageMin = 0, damageMax = 0, value = 0;
  GetItemStats(kind, item, ac, damageMin, damageMax, value);
  String text;
  FormatItemCellPrice(ItemCellPrice(value, isShop, priceFactor, view), text);
  String name;
  u32 enchanted = 0, questItem = 0;
  // Called for the enchanted flag, which chooses the digit set; the name itself is not drawn here.
  GetItemName(kind, item, name, enchanted, questItem);
  if (enchanted) GameCore::UseAltDigitsB(text);
  else GameCore::UseAltDigitsA(text);
  fonts->Select(1, colours[kMessageGrey], colours[kTextBackground]);
  fonts->DrawCentred(x, y + 44, x + 40, y + 56, text.CStr(), 0, nullptr, nullptr);
}
