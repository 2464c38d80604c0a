/*
 * Drives a ListBox with keys and direct field writes, then checks the selection, the first visible
 * item in top, the arrow images and the drawn pixels. HandleKey returns 1 when a key moves the
 * selection and 0 when it changes nothing. Writing selection or top directly updates neither
 * arrows nor picture, so LayoutArrows or Draw has to follow before those are checked.
 */
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/GameKey.h"
#include "platform/ListBox.h"
#include "support/GoldenFrame.h"
#include "support/TextTestServices.h"

namespace {

const char* const kEight[] = {"one", "two", "three", "four", "five", "six", "seven", "eight"};

class ListBoxTest : public ::testing::Test {
 protected:
  void Make(i32 count, const char* const* texts, i32 rows = 5, u32 arrows = 1) {
    list.Init(&t.game, 10, 20, 150, rows, count, texts, TextTestServices::Colour(0, 0, 1), 1,
              TextTestServices::Colour(4, 4, 4), TextTestServices::Colour(5, 5, 0), TextTestServices::Colour(1, 1, 3), 2,
              TextTestServices::Colour(2, 2, 3), arrows, 0, 1);
  }
  // Declared before list, so it is destroyed after it; Init hands the list a pointer to t.game.
  TextTestServices t;
  ListBox list;
};

TEST_F(ListBoxTest, DownScrollsAndBrightensTheUpArrow) {
  Make(8, kEight);
  EXPECT_EQ(list.upArrow.image, t.game.listUpOff);
  EXPECT_EQ(list.downArrow.image, t.game.listDown);
  // Item 4 sits on the last of the five rows, so stepping to 5 moves top to 1. With eight items
  // top goes no further than 3.
  list.selection = 4;
  EXPECT_EQ(list.HandleKey(kKeyDown, nullptr), 1);
  EXPECT_EQ(list.selection, 5);
  EXPECT_EQ(list.top, 1);
  EXPECT_EQ(list.upArrow.image, t.game.listUp);
  list.selection = 7;
  list.top = 3;
  EXPECT_EQ(list.HandleKey(kKeyDown, nullptr), 0);
  EXPECT_EQ(list.selection, 7);
  list.LayoutArrows();
  EXPECT_EQ(list.downArrow.image, t.game.listDownOff);
}

TEST_F(ListBoxTest, UpAtTheTopAndScrollingUp) {
  Make(8, kEight);
  list.selection = 0;
  EXPECT_EQ(list.HandleKey(kKeyUp, nullptr), 0);
  list.selection = 3;
  list.top = 3;
  EXPECT_EQ(list.HandleKey(kKeyUp, nullptr), 1);
  EXPECT_EQ(list.top, 2);
  EXPECT_EQ(list.selection, 2);
  // Inside the window only the two rows are redrawn.
  list.top = 0;
  list.selection = 2;
  t.ClearFrame(0);
  EXPECT_EQ(list.HandleKey(kKeyUp, nullptr), 1);
  EXPECT_EQ(list.selection, 1);
  // The area ends at y = 20 + 2 + 14 + 2 = 38 and spans all 176 columns, so it takes in the up
  // arrow too.
  EXPECT_EQ(t.CountNot(0, 0, 176, 20 + 2 + 14 * 1 + 2, 0), 0);  // above row 1: untouched
  EXPECT_GT(t.CountNot(13, 20 + 2 + 14 + 2, 100, 14, 0), 0);
  // No selection: up does nothing, down selects the first item.
  list.selection = -1;
  EXPECT_EQ(list.HandleKey(kKeyUp, nullptr), 0);
  EXPECT_EQ(list.HandleKey(kKeyDown, nullptr), 1);
  EXPECT_EQ(list.selection, 0);
}

TEST_F(ListBoxTest, LetterJumpWrapsAndBackCountsAsC) {
  const char* const texts[] = {"Cave", "city", "Castle", "Dale"};
  Make(4, texts);
  list.selection = 0;
  // The search starts after the selection and ignores case: Cave, city, Castle, then past Dale and
  // round to Cave.
  EXPECT_EQ(list.HandleKey(kKeyBack, nullptr), 1);
  EXPECT_EQ(list.selection, 1);
  EXPECT_EQ(list.HandleKey(kKeyBack, nullptr), 1);
  EXPECT_EQ(list.selection, 2);
  EXPECT_EQ(list.HandleKey(kKeyBack, nullptr), 1);
  EXPECT_EQ(list.selection, 0);
  EXPECT_EQ(list.HandleKey('D', nullptr), 1);
  EXPECT_EQ(list.selection, 3);
  // The selected item itself is not a match; no other d item: nothing.
  EXPECT_EQ(list.HandleKey('d', nullptr), 0);
  EXPECT_EQ(list.HandleKey('x', nullptr), 0);
  EXPECT_EQ(list.selection, 3);
  list.selection = -1;
  EXPECT_EQ(list.HandleKey('x', nullptr), 0);
  EXPECT_EQ(list.HandleKey('d', nullptr), 1);
  EXPECT_EQ(list.selection, 3);
  // Three items still start with C, so the 0 comes from the letter jump being switched off.
  list.SetTypeAhead(0);
  EXPECT_EQ(list.HandleKey(kKeyBack, nullptr), 0);
}

TEST_F(ListBoxTest, LetterJumpScrollsTheWindow) {
  const char* const texts[] = {"a", "b", "c", "d", "e", "f", "g", "h"};
  Make(8, texts, 3);
  list.selection = 0;
  EXPECT_EQ(list.HandleKey('g', nullptr), 1);
  // The window moves no further than needed: g, item 6, lands on the last of three rows, so top is
  // 4; b, item 1, lands on the first, so top is 1.
  EXPECT_EQ(list.top, 4);
  EXPECT_EQ(list.HandleKey('b', nullptr), 1);
  EXPECT_EQ(list.top, 1);
}

TEST_F(ListBoxTest, NewItemsKeepTheSelectionInsideTheList) {
  Make(8, kEight);
  list.selection = 6;
  list.top = 2;
  // Three items fit in five rows, so top returns to 0, and selection 6 is pulled back to the last
  // item, 2. An empty list has no last item, hence -1 below.
  list.SetItems(3, kEight);
  EXPECT_EQ(list.top, 0);
  EXPECT_EQ(list.selection, 2);
  list.SetItems(0, nullptr);
  EXPECT_EQ(list.selection, -1);
  EXPECT_EQ(list.HandleKey(kKeyDown, nullptr), 0);
  EXPECT_EQ(list.HandleKey(kKeyUp, nullptr), 0);
  EXPECT_EQ(list.HandleKey('a', nullptr), 0);
  t.ClearFrame(0);
  list.Draw();  // only the frame and the arrows
  EXPECT_EQ(list.upArrow.image, t.game.listUpOff);
  EXPECT_EQ(t.Pixel(10 + 150 - 17 + 3, 20 + 2 + 2 + 3), t.game.listUpOff->pixels[0]);
}

TEST_F(ListBoxTest, ItemColoursHoldOnTheSelectionBar) {
  Make(3, kEight);
  static const u32 colourIndex[] = {7, 16, 2};
  list.SetItemColours(colourIndex, t.game.colours);
  list.selection = 1;
  t.ClearFrame(0);
  list.Draw();
  // The selected row's text is in colour 16 on the bar, never in the
  // selected-text colour.
  const i32 rowTop = 20 + 2 + 1 * 14;
  bool selectedColour = false;
  for (i32 x = 12; x < 140; ++x)
    for (i32 y = rowTop + 3; y < rowTop + 16; ++y) selectedColour |= t.Pixel(x, y) == TextTestServices::Cube(5, 5, 0);
  EXPECT_FALSE(selectedColour);
  // A row with no text at all would also lack the selected-text colour, so colour 16 must be found
  // at least once.
  bool found = false;
  for (i32 x = 12; x < 100; ++x)
    for (i32 y = rowTop + 3; y < rowTop + 16; ++y) found |= t.Pixel(x, y) == t.game.colours[16].index;
  EXPECT_TRUE(found);
}

TEST_F(ListBoxTest, Golden) {
  Make(8, kEight);
  list.selection = 5;
  list.top = 2;
  // Has to come after the writes to selection and top: at top 2, within 0 to 3, the list can
  // scroll both ways.
  list.LayoutArrows();
  t.ClearFrame(0);
  list.Draw();
  EXPECT_TRUE(golden::MatchesGolden("text", "listbox", *t.game.canvas));
}

}  // namespace
