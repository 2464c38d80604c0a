/*
 * Checks a five-row menu by calling it directly: items go in through SetItems, keys through
 * HandleKey, and the tests read back the count, selection, selected id and shade colour. gtest
 * builds a new fixture for each test, so a selection or item list changed in one doesn't reach the
 * next. The last test compares the canvas with stored frames.
 */
#include <gtest/gtest.h>

#include "platform/Canvas.h"
#include "platform/GameKey.h"
#include "platform/MenuList.h"
#include "support/GoldenFrame.h"
#include "support/TextTestServices.h"

namespace {

class MenuListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    menu.Init(&t.game, 1, 20, 40, 136, 20, TextTestServices::Colour(5, 5, 4), MakeColourValue(250, 100, 30, 0),
              TextTestServices::Colour(1, 1, 3), 1);
    // Pairs of label and id, ended by the nullptr; rows count from 0, so row 4 has id 15.
    menu.SetItems("New game", 11, "Load game", 12, "Help", 13, "Sound", 14, "Quit", 15, nullptr);
  }
  TextTestServices t;
  MenuList menu;
};

TEST_F(MenuListTest, UpAndDownGoRoundAndRound) {
  EXPECT_EQ(menu.count, 5);
  EXPECT_EQ(menu.selection, -1);
  EXPECT_EQ(menu.SelectedId(), 0u);
  EXPECT_EQ(menu.HandleKey(kKeyDown), 0);
  EXPECT_EQ(menu.selection, 0);
  menu.Select(-1);
  EXPECT_EQ(menu.HandleKey(kKeyUp), 0);
  EXPECT_EQ(menu.selection, 4);
  EXPECT_EQ(menu.HandleKey(kKeyDown), 0);
  EXPECT_EQ(menu.selection, 0);
  EXPECT_EQ(menu.HandleKey(kKeyUp), 0);
  EXPECT_EQ(menu.selection, 4);
  EXPECT_EQ(menu.SelectedId(), 15u);
  EXPECT_EQ(menu.HandleKey(kKeyAction), 2);
  EXPECT_EQ(menu.selection, 4);
  EXPECT_EQ(menu.HandleKey(kKeyBack), 0);
  EXPECT_EQ(menu.selection, 4);
}

TEST_F(MenuListTest, SelectIgnoresWhatIsOutside) {
  menu.Select(2);
  menu.Select(7);
  EXPECT_EQ(menu.selection, 2);
  menu.Select(-2);
  EXPECT_EQ(menu.selection, 2);
  menu.Select(-1);
  EXPECT_EQ(menu.selection, -1);
}

TEST_F(MenuListTest, NewItemsKeepTheSelectionIndexInsideTheList) {
  menu.Select(1);
  menu.SetItems("A", 5, "B", 6, "C", 7, nullptr);
  EXPECT_EQ(menu.SelectedId(), 6u);  // kept by index
  menu.Select(2);
  menu.SetItems("A", 5, nullptr);
  EXPECT_EQ(menu.selection, 0);
  EXPECT_EQ(menu.SelectedId(), 5u);
  menu.SetItems(nullptr);
  EXPECT_EQ(menu.count, 0);
  EXPECT_EQ(menu.selection, -1);
  EXPECT_EQ(menu.HandleKey(kKeyDown), 0);
  EXPECT_EQ(menu.selection, -1);
}

TEST_F(MenuListTest, ShadeIsTheRowColourALittleLighter) {
  // Each channel is 10 above the row colour's, held to 255: 250 gives 255, 100 gives 110, 30 gives
  // 40.
  EXPECT_EQ(ColourRed(menu.shadeColour), 255);
  EXPECT_EQ(ColourGreen(menu.shadeColour), 110);
  EXPECT_EQ(ColourBlue(menu.shadeColour), 40);
  EXPECT_EQ(ColourIndex(menu.shadeColour), t.game.canvas->NearestColour(255, 110, 40));
}

TEST_F(MenuListTest, Golden) {
  t.ClearFrame(0);
  menu.Select(1);
  menu.Draw(1);
  EXPECT_TRUE(golden::MatchesGolden("text", "menu", *t.game.canvas));
  // No second Draw follows, so HandleKey must repaint the moved selection itself for this frame to
  // match.
  menu.HandleKey(kKeyDown);
  EXPECT_TRUE(golden::MatchesGolden("text", "menu_moved", *t.game.canvas));
}

}  // namespace
