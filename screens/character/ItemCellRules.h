#pragma once
#include "platform/String.h"
#include "platform/Types.h"

class ItemList;

// The character screen's item grids decided without drawing: which items
// share a cell, where an arrow key takes the cursor, what a cell's price
// reads and which usability mark a cell carries.

// One list entry as the cell table sees it.
struct ItemCellSource {
  u32 kind;
  u32 variant;
  u32 spell;  // a scroll's spell id (its enchantment)
};

// Where a cell table is written: three parallel arrays of capacity entries.
struct ItemCellSlots {
  i32* firstItem;
  i32* key;
  i32* size;
  i32 capacity;
};

// The group key of an entry: a potion's variant, 100 + a scroll's spell id,
// -1 for an item that never stacks.
i32 ItemCellKey(u32 kind, u32 variant, u32 spell);

// Walks the entries in order: a potion or scroll joins the previous cell
// when it has that cell's kind and key, anything else opens a new cell,
// until capacity cells exist. Answers the number of cells made.
i32 BuildItemCellTable(const ItemCellSource* entries, i32 count, const ItemCellSlots& cells);
// The same over a list's items; 0 cells for no list.
i32 BuildItemCellTable(const ItemList* list, const ItemCellSlots& cells);

// A grid's first visible place as the cursors and painters read it: a
// value at or past the count (a list that shrank since) is 0, any other is
// rounded down to a whole row.
i32 ClampGridScroll(i32 scroll, i32 count, i32 columns);

// The arrow keys of the grids.
constexpr u32 kGridKeyUp = 1000, kGridKeyDown = 1002, kGridKeyLeft = 1004, kGridKeyRight = 1006;

// The outcome of an arrow key on a grid of count places.
struct GridCursorMove {
  i32 place;
  i32 scroll;
  u32 moved;           // the place changed: redraw and click
  u32 firstSelection;  // nothing was selected: the first visible place is taken
};
// place < 0 says nothing is selected. The scroll is read through
// ClampGridScroll and follows a move by at most one row.
GridCursorMove MoveGridCursor(u32 key, i32 count, i32 columns, i32 rows, i32 place, i32 scroll);

// A cell's price: the value itself outside a shop; in a shop value x
// factor / 2, halved again for the member's goods (views 1, 5 and 11).
// Computed in 64 bits and capped at kPriceCap; a value <= 0 is 0.
constexpr u32 kPriceCap = 0xFFFFFFFFu;
u32 ItemCellPrice(i32 value, u32 isShop, u32 priceFactor, u32 view);
// "%u" up to 99999, "%uK" up to 999999, else "%u.%uM" with one decimal.
void FormatItemCellPrice(u32 price, String& text);

// The page a cell is drawn on, for its mark.
enum ItemCellPage : u32 {
  kCellOnPack,       // the member's items, also the member's goods in a shop
  kCellOnContainer,  // a container's, the ground's items
  kCellOnShopGoods,  // the goods a shop offers
};
// The mark record over a cell, 0 for none: only armour, weapons and
// quivers are marked.
u32 ItemCellMark(u32 kindFlags, ItemCellPage page, u32 usableBySex, u32 equipped, u32 fullyUsable);
