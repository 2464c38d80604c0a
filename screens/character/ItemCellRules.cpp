/*
 * Turns item lists into grid cells, moves the cursor over the grid, and works out the price and
 * mark of a cell. Both table builders feed one writer, which fills arrays supplied by the caller
 * and merges neighbouring potions or scrolls of the same key. The cursor functions count cells,
 * not items; a cell's first item index leads back to the list.
 */
#include "screens/character/ItemCellRules.h"

#include "content/Item.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "platform/RecordIds.h"

// A scroll of spell 7 gets key 107. A potion of variant 107 would get the same key, so whoever
// compares keys must compare kinds too. The key -1 marks an item that never stacks.
i32 ItemCellKey(u32 kind, u32 variant, u32 spell) {
  if (kind == kKindPotion) return (i32)variant;
  if (kind == kKindScroll) return (i32)spell + 100;
  return -1;
}

namespace {

// Builds the table one entry at a time; the kind of the last cell is kept
// so that a potion variant can never pass for a scroll key.
class CellTableWriter {
 public:
  explicit CellTableWriter(const ItemCellSlots& slots) : cells(slots) {}
  // 0 once the table is full.
  int Add(i32 index, const ItemCellSource& entry) {
    i32 key = ItemCellKey(entry.kind, entry.variant, entry.spell);
    // Only the last cell is compared, so equal items stack only when they are neighbours: potions
    // of variants 1, 2, 1 take three cells.
    if (count > 0 && key != -1 && entry.kind == lastKind && key == cells.key[count - 1]) {
      ++cells.size[count - 1];
      return 1;
    }
    // The capacity is tested after the merge, so a full table can still take one more item into
    // its last stack.
    if (count >= cells.capacity) return 0;
    cells.firstItem[count] = index;
    cells.key[count] = key;
    cells.size[count] = 1;
    lastKind = entry.kind;
    ++count;
    return 1;
  }
  i32 Count() const { return count; }

 private:
  // Held by reference, so the caller's slots must outlive the writer.
  const ItemCellSlots& cells;
  i32 count = 0;
  u32 lastKind = 0;
};

}  // namespace

i32 BuildItemCellTable(const ItemCellSource* entries, i32 count, const ItemCellSlots& cells) {
  CellTableWriter writer(cells);
  for (i32 i = 0; i < count && writer.Add(i, entries[i]); ++i) {}
  return writer.Count();
}

i32 BuildItemCellTable(const ItemList* list, const ItemCellSlots& cells) {
  CellTableWriter writer(cells);
  for (i32 i = 0; list && i < list->Count(); ++i) {
    const Item* item = list->At(i);
    // A skipped entry still counts in i, so the stored index stays the item's true position in the
    // list.
    if (!item) continue;
    if (!writer.Add(i, {item->kind, item->variant, item->enchantment})) break;
  }
  return writer.Count();
}

i32 ClampGridScroll(i32 scroll, i32 count, i32 columns) {
  if (scroll <= 0 || scroll >= count) return 0;
  if (columns <= 0) return scroll;
  // Rounds down to the start of a row: with 5 columns, a scroll of 7 becomes 5.
  return scroll - scroll % columns;
}

namespace {

// The place an arrow leads to, the same place for any other key.
i32 ArrowTarget(u32 key, i32 count, i32 columns, i32 place) {
  switch (key) {
    case kGridKeyUp: return place < columns ? 0 : place - columns;
    // Without a full step left, down goes to the last cell: from 8 of 12 cells in 5 columns, 13 is
    // too far and the result is 11.
    case kGridKeyDown: return place + columns < count - 1 ? place + columns : count - 1;
    case kGridKeyLeft: return place >= 1 ? place - 1 : place;
    case kGridKeyRight: return place < count - 1 ? place + 1 : place;
    default: return place;
  }
}

int IsArrow(u32 key) {
  return key == kGridKeyUp || key == kGridKeyDown || key == kGridKeyLeft || key == kGridKeyRight;
}

}  // namespace

GridCursorMove MoveGridCursor(u32 key, i32 count, i32 columns, i32 rows, i32 place, i32 scroll) {
  GridCursorMove move = {place, ClampGridScroll(scroll, count, columns), 0, 0};
  if (count <= 0 || !IsArrow(key)) return move;
  // With no cursor yet, the first arrow only selects the first visible cell and does not count as
  // a move.
  if (place < 0) {
    move.place = move.scroll;
    move.firstSelection = 1;
    return move;
  }
  // A place left over from a longer list is read as the last one.
  if (place >= count) place = count - 1;
  i32 target = ArrowTarget(key, count, columns, place);
  // The move still holds the caller's place here, so a place corrected from 9 to 5 counts as moved
  // even if the arrow leads no further.
  if (target == move.place) return move;
  move.place = target;
  move.moved = 1;
  if (move.scroll > 0 && target < move.scroll) move.scroll -= columns;
  else if (target >= rows * columns + move.scroll) move.scroll += columns;
  if (move.scroll < 0) move.scroll = 0;
  return move;
}

u32 ItemCellPrice(i32 value, u32 isShop, u32 priceFactor, u32 view) {
  if (value <= 0) return 0;
  u64 price = (u64)value;
  if (isShop) {
    // The product is formed in 64 bits so that it cannot overflow before the cap. Halves are cut
    // off: value 101 with factor 3 gives 151, and the second halving gives 75.
    price = price * priceFactor / 2;
    if (view == 1 || view == 5 || view == 11) price /= 2;
  }
  return price > kPriceCap ? kPriceCap : (u32)price;
}

void FormatItemCellPrice(u32 price, String& text) {
  if (price <= 99999) text.Format("%u", price);
  else if (price <= 999999) text.Format("%uK", price / 1000);
  else text.Format("%u.%uM", price / 1000000, (price % 1000000) / 100000);
}

u32 ItemCellMark(u32 kindFlags, ItemCellPage page, u32 usableBySex, u32 equipped, u32 fullyUsable) {
  if (!(kindFlags & (kItemArmour | kItemWeapon | kItemQuiver))) return 0;
  const u32 sourceNotFullyUsable = kSourceCellMarkFirstRecord + 1;
  if (page == kCellOnShopGoods) {
    if (!usableBySex) return kSourceCellMarkFirstRecord + 2;
    return fullyUsable ? 0 : sourceNotFullyUsable;
  }
  // The sex test comes before the equipped one, so its mark wins over the others.
  if (!usableBySex) return kCellMarkFirstRecord + 2;
  if (page == kCellOnContainer) return fullyUsable ? 0 : sourceNotFullyUsable;
  if (equipped) return fullyUsable ? kCellMarkFirstRecord : kCellMarkFirstRecord + 3;
  return fullyUsable ? kCellMarkFirstRecord + 1 : kCellMarkFirstRecord + 4;
}
