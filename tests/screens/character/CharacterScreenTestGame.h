#pragma once
#include <gtest/gtest.h>

#include "adventure/AdventureScreen.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemList.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/HirelingRoster.h"
#include "core/Map.h"
#include "core/Party.h"
#include "screens/GameScreens.h"
#include "screens/character/CharacterScreen.h"
#include "support/PlayDriver.h"

// A new game on the built demo world, standing on the town square, with the
// character screen one key or one hand-over away. Items are made by kind
// and variant from the game's own catalogue.
class CharacterScreenTestGame : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(driver.Init());
    ASSERT_TRUE(driver.Start());
  }

  CharacterScreen& Screen() { return *CharacterScreenOf(driver.game); }
  AdventureScreen& Adventure() { return *AdventureScreenOf(driver.game); }
  Party& ThisParty() { return *driver.game.party; }
  Character* Member(int slot) { return driver.game.party->members[slot]; }
  u32 CurrentScreen() const { return driver.CurrentScreenId(); }

  // The member's digit on the adventure screen: the first press chooses
  // the member, the second opens the screen on them.
  void OpenOnMember(int slot) {
    const char digit[2] = {(char)('1' + slot), 0};
    if (Adventure().activeCharacter != slot) driver.Keys(digit);
    driver.Keys(digit);
  }
  // The screen opened on a list as a container, the ground or a shop door
  // opens it: the adventure screen's request, then the switch.
  void OpenOnItems(ItemList* items, MapObject* owner, MapArea* area) {
    driver.game.SetScreen(Adventure().HandToCharacterScreen(Adventure().NewItemScreenRequest(area, items, owner)));
    driver.Ticks(1);
  }
  // A new item of the catalogue, or null for a kind or variant it lacks.
  Item* NewItem(u32 kind, u32 variant) { return driver.game.items->CreateItem(kind, variant); }
  // A new item put into the member's pack; null when it could not be made.
  Item* GiveMember(int slot, u32 kind, u32 variant) {
    Item* item = NewItem(kind, variant);
    if (item && Member(slot)) Member(slot)->AddItem(item);
    return item;
  }
  // A new game sets out with one member: the roster's next three join,
  // and the screen shows them.
  void FillParty() {
    for (i32 i = 1; i < kPartySize; ++i)
      if (!Member(i) && driver.game.roster->At(i)) ThisParty().AddMember(driver.game.roster->At(i));
    RedrawCurrentScreen();
  }
  // The current screen drawn again after the test changed the party by
  // hand, where the game's own change would have drawn it.
  void RedrawCurrentScreen() {
    if (driver.game.current) driver.game.current->Draw();
  }
  // The first member of the sex asked for; -1 without one.
  int MemberOfSex(int male) {
    for (int slot = 0; slot < kPartySize; ++slot)
      if (Member(slot) && (Member(slot)->IsMale() ? 1 : 0) == male) return slot;
    return -1;
  }
  // Keys on the current screen, as PlayDriver::Keys reads them.
  void Keys(const char* words) { driver.Keys(words); }

  PlayDriver driver;

  // --- The item grids' tests ---
  // A grid set by hand so that it can be driven on its own: member 0
  // active, nothing selected.
  void WireGrid(u32 view, i32 columns, i32 rows) {
    CharacterScreen& screen = Screen();
    screen.activeIndex = 0;
    screen.activeMember = Member(0);
    screen.view = view;
    screen.gridColumns = columns;
    screen.gridRows = rows;
    screen.selectedItem = nullptr;
  }

  // --- The shops' tests ---
  // From the new game's place to the door of the town's blacksmith (class
  // 1) or armourer (class 1): the last step bumps the door and opens the
  // shop on its goods; "up" there opens it again after leaving.
  static constexpr const char* kWalkToSmithy = "left up up up up right up up";
  static constexpr const char* kWalkToArmourer = "right up up up up right up up up up up";
  MapArea* AreaNamed(const char* name) {
    Map* map = Adventure().currentMap;
    return map ? map->FindAreaByName(name) : nullptr;
  }
  // The cursor put on the cell whose first item is this one, as the arrows
  // would, and the page drawn again; false when no cell of the current
  // grid starts with it.
  bool PutCursorOn(const Item* item) {
    CharacterScreen& screen = Screen();
    ItemList* list = screen.view == kViewShopGoods ? screen.items : screen.activeMember->inventory;
    for (i32 cell = 0; cell < screen.cellCount; ++cell) {
      if (list->At(screen.cellFirstItem[cell]) != item) continue;
      screen.selectedCell = cell;
      screen.selectedItem = list->At(screen.cellFirstItem[cell]);
      screen.Draw();
      return true;
    }
    return false;
  }
};
