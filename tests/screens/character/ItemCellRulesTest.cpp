/*
 * Checks how a list of items becomes a grid of cells and how that grid behaves: stacking of
 * neighbours, cursor moves with scrolling, price texts and the mark on a cell. The stacking tests
 * go through Build, which runs BuildItemCellTable on fixed buffers and copies the filled part into
 * vectors that can be compared whole. The remaining tests walk a table of literal cases and hand
 * the values straight to the rule function. Prices run through two functions in a row, so the
 * number from ItemCellPrice is also the input of the text check.
 */
#include "screens/character/ItemCellRules.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/ItemKind.h"
#include "platform/RecordIds.h"

namespace {

// Stands for a kind that is neither potion nor scroll, so its cells hold one item and get the key
// -1.
constexpr u32 kSword = 1;
// Both the length of the buffers in Build and the limit passed to BuildItemCellTable; the two must
// agree, or the table could be written past its end.
constexpr i32 kCapacity = 200;

// A cell table built from entries; sizes and first items as vectors.
struct BuiltCells {
  // Parallel vectors with one entry per cell. A first item is the sum of the sizes before it:
  // sizes 3, 1, 2 give first items 0, 3, 4.
  std::vector<i32> sizes, firstItems, keys;
};

BuiltCells Build(const std::vector<ItemCellSource>& entries) {
  // Static buffers keep the values of the previous call, so nothing beyond the returned count may
  // be read.
  static i32 first[kCapacity], key[kCapacity], size[kCapacity];
  i32 count = BuildItemCellTable(entries.data(), (i32)entries.size(), {first, key, size, kCapacity});
  BuiltCells cells;
  for (i32 i = 0; i < count; ++i) {
    cells.sizes.push_back(size[i]);
    cells.firstItems.push_back(first[i]);
    cells.keys.push_back(key[i]);
  }
  return cells;
}

// A potion is told apart by the second field and a scroll by the third; the helper leaves the
// other field at 0.
ItemCellSource Potion(u32 variant) { return {kKindPotion, variant, 0}; }
ItemCellSource Scroll(u32 spell) { return {kKindScroll, 0, spell}; }
ItemCellSource Sword() { return {kSword, 0, 0}; }

}  // namespace

// Only the previous cell is compared, and potion and scroll keys never meet.
TEST(ItemCellRules, RunsOfEqualPotionsAndScrollsShareACell) {
  struct Case {
    const char* name;
    std::vector<ItemCellSource> entries;
    // A potion's key is its variant and a scroll's is 100 plus its spell, so Scroll(5) and
    // Potion(105) both show 105. The case that puts them side by side expects two cells, which
    // shows that equal keys alone do not join items.
    std::vector<i32> sizes, firstItems, keys;
  } cases[] = {
      {"potions split by a sword",
       {Potion(2), Potion(2), Potion(2), Sword(), Potion(2), Potion(2)},
       {3, 1, 2},
       {0, 3, 4},
       {2, -1, 2}},
      {"scrolls by spell", {Scroll(5), Scroll(5), Scroll(7), Scroll(5)}, {2, 1, 1}, {0, 2, 3}, {105, 107, 105}},
      {"a potion after a scroll stack", {Scroll(5), Scroll(5), Potion(105), Potion(105)}, {2, 2}, {0, 2}, {105, 105}},
      {"swords never stack", {Sword(), Sword()}, {1, 1}, {0, 1}, {-1, -1}},
      {"different potions", {Potion(1), Potion(3)}, {1, 1}, {0, 1}, {1, 3}},
  };
  for (const Case& c : cases) {
    BuiltCells cells = Build(c.entries);
    EXPECT_EQ(cells.sizes, c.sizes) << c.name;
    EXPECT_EQ(cells.firstItems, c.firstItems) << c.name;
    EXPECT_EQ(cells.keys, c.keys) << c.name;
  }
}

TEST(ItemCellRules, TheTableStopsAtItsCapacity) {
  // Swords never share a cell, so 201 of them ask for one cell more than there is. The last cell
  // kept is number 199, and it holds item 199.
  std::vector<ItemCellSource> distinct(201, Sword());
  BuiltCells cells = Build(distinct);
  ASSERT_EQ(cells.sizes.size(), 200u);
  EXPECT_EQ(cells.firstItems.back(), 199);
  // A full table still lets the last cell's stack grow.
  std::vector<ItemCellSource> stacked(199, Sword());
  // The swords fill cells 0 to 198 and this potion opens cell 199, the last one. The second
  // Potion(1) joins it, making its size 2, while Potion(2) would need a new cell and is left out.
  stacked.push_back(Potion(1));
  stacked.push_back(Potion(1));
  stacked.push_back(Potion(2));
  cells = Build(stacked);
  ASSERT_EQ(cells.sizes.size(), 200u);
  EXPECT_EQ(cells.sizes.back(), 2);
}

TEST(ItemCellRules, ArrowsMoveTheCursorAndScrollByWholeRows) {
  // A 3 x 3 grid over 14 places unless a case says otherwise.
  struct Case {
    const char* name;
    u32 key;
    i32 count, place, scroll;
    // Given as place, scroll, moved, firstSelection. Scroll is the index of the first visible
    // place and steps by 3: down from 7 reaches 10, which is below the visible places 0 to 8, so
    // scroll becomes 3. Down from 12 would reach 15 and stops at 13, the last of 14. With 5 items
    // a stale place 11 counts as 4, so left ends on 3.
    GridCursorMove expected;
  } cases[] = {
      {"up in the first row goes to 0", kGridKeyUp, 14, 2, 0, {0, 0, 1, 0}},
      {"up from place 0 does nothing", kGridKeyUp, 14, 0, 0, {0, 0, 0, 0}},
      {"down on the last row stops at the last place", kGridKeyDown, 14, 12, 6, {13, 6, 1, 0}},
      {"down from the last place does nothing", kGridKeyDown, 14, 13, 6, {13, 6, 0, 0}},
      {"left on the first does nothing", kGridKeyLeft, 14, 0, 0, {0, 0, 0, 0}},
      {"right on the last does nothing", kGridKeyRight, 14, 13, 6, {13, 6, 0, 0}},
      {"right moves one place", kGridKeyRight, 14, 4, 0, {5, 0, 1, 0}},
      {"down below the last visible row scrolls one row down", kGridKeyDown, 14, 7, 0, {10, 3, 1, 0}},
      {"up above the first visible row scrolls one row up", kGridKeyUp, 14, 4, 3, {1, 0, 1, 0}},
      {"left off the first visible cell scrolls up", kGridKeyLeft, 14, 3, 3, {2, 0, 1, 0}},
      {"another key does nothing", 3006, 14, 4, 0, {4, 0, 0, 0}},
      {"first selection takes the first visible place", kGridKeyDown, 14, -1, 3, {3, 3, 0, 1}},
      {"first selection on an empty grid takes nothing", kGridKeyDown, 0, -1, 0, {-1, 0, 0, 0}},
      {"a stale scroll past the end is read as 0", kGridKeyDown, 4, -1, 9, {0, 0, 0, 1}},
      {"a scroll off a row boundary is read at its row", kGridKeyDown, 14, -1, 5, {3, 3, 0, 1}},
      {"a place past a shrunk list moves from the last place", kGridKeyLeft, 5, 11, 3, {3, 3, 1, 0}},
  };
  for (const Case& c : cases) {
    GridCursorMove move = MoveGridCursor(c.key, c.count, 3, 3, c.place, c.scroll);
    EXPECT_EQ(move.place, c.expected.place) << c.name;
    EXPECT_EQ(move.scroll, c.expected.scroll) << c.name;
    EXPECT_EQ(move.moved, c.expected.moved) << c.name;
    EXPECT_EQ(move.firstSelection, c.expected.firstSelection) << c.name;
  }
}

TEST(ItemCellRules, PricesAndTheirTexts) {
  struct Case {
    i32 value;
    // With factor 3 a value of 10 costs 10 x 3 / 2 = 15 to buy and brings half of that, rounded
    // down to 7, when sold. View 9 gives the buying price, 1 and 11 the selling price. Texts are
    // cut, not rounded: 999999 reads 999K and 1234567 reads 1.2M.
    u32 isShop, factor, view, price;
    const char* text;
  } cases[] = {
      {10, 1, 3, 9, 15, "15"},              // the shop's goods: the buying price
      {10, 1, 3, 1, 7, "7"},                // the member's goods: the selling price
      {10, 1, 3, 11, 7, "7"},
      {10, 0, 3, 1, 10, "10"},              // outside a shop, the value itself
      {99999, 0, 2, 1, 99999, "99999"},
      {100000, 0, 2, 1, 100000, "100K"},
      {999999, 0, 2, 1, 999999, "999K"},
      {1234567, 0, 2, 1, 1234567, "1.2M"},
      {-5, 1, 4, 9, 0, "0"},                // a negative value from a save sells for nothing
      {0x7FFFFFFF, 1, 4, 9, 0xFFFFFFFEu, "4294.9M"},  // value x factor past 32 bits does not wrap
      {0x7FFFFFFF, 1, 9, 9, kPriceCap, "4294.9M"},    // a factor no shop has is capped
  };
  for (const Case& c : cases) {
    u32 price = ItemCellPrice(c.value, c.isShop, c.factor, c.view);
    EXPECT_EQ(price, c.price) << c.value << " at " << c.factor;
    String text;
    FormatItemCellPrice(price, text);
    EXPECT_STREQ(text.CStr(), c.text) << c.value;
  }
}

TEST(ItemCellRules, MarksByPageSexAndUse) {
  const u32 shield = kItemArmour, weapon = kItemWeapon, quiver = kItemQuiver, ring = 0;
  struct Case {
    const char* name;
    u32 flags;
    ItemCellPage page;
    // In the pack a mark tells worn from carried even when the item is fully usable; in a
    // container or among shop goods 0 means no mark. The sex check wins over the others: a worn,
    // fully usable shield still gets the mark +2 when sexOk is 0.
    u32 sexOk, equipped, fullyUsable, mark;
  } cases[] = {
      {"pack, shield carried, not fully usable", shield, kCellOnPack, 1, 0, 0, kCellMarkFirstRecord + 4},
      {"pack, shield worn, not fully usable", shield, kCellOnPack, 1, 1, 0, kCellMarkFirstRecord + 3},
      {"pack, weapon worn, usable", weapon, kCellOnPack, 1, 1, 1, kCellMarkFirstRecord},
      {"pack, quiver carried, usable", quiver, kCellOnPack, 1, 0, 1, kCellMarkFirstRecord + 1},
      {"pack, not for this sex", shield, kCellOnPack, 0, 1, 1, kCellMarkFirstRecord + 2},
      {"container, shield not fully usable", shield, kCellOnContainer, 1, 0, 0, kSourceCellMarkFirstRecord + 1},
      {"container, shield usable", shield, kCellOnContainer, 1, 0, 1, 0},
      {"container, not for this sex", shield, kCellOnContainer, 0, 0, 0, kCellMarkFirstRecord + 2},
      {"shop goods, not for this sex", weapon, kCellOnShopGoods, 0, 0, 0, kSourceCellMarkFirstRecord + 2},
      {"shop goods, not fully usable", weapon, kCellOnShopGoods, 1, 0, 0, kSourceCellMarkFirstRecord + 1},
      {"shop goods, usable", weapon, kCellOnShopGoods, 1, 0, 1, 0},
      {"a ring is never marked", ring, kCellOnPack, 0, 0, 0, 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(ItemCellMark(c.flags, c.page, c.sexOk, c.equipped, c.fullyUsable), c.mark) << c.name;
}
