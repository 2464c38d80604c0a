#include <string>

#include "content/ItemKind.h"
#include "core/MapCell.h"
#include "platform/GameKey.h"
#include "screens/character/CharacterScreenTestGame.h"
#include "screens/character/ItemCellRules.h"

namespace {

// Giving, dropping and taking on the real screen of a new game.
class CharacterTransfers : public CharacterScreenTestGame {
 protected:
  Map& Town() { return *Adventure().currentMap; }
  MapCell& PartyCell() { return *Adventure().PartyCell(); }
  std::string Message() { return Screen().messageText.CStr(); }

  u32 FirstKindWith(u32 flag) {
    for (u32 id = 0; id < 256; ++id) {
      ItemKind* kind = driver.game.items->GetKind(id);
      if (kind && (kind->flags & flag) && kind->variantCount > 0) return id;
    }
    return 0;
  }
  Item* GiveWeapon(int slot) { return GiveMember(slot, FirstKindWith(kItemWeapon), 0); }
  // count scrolls of one spell, or potions of one variant, in the pack.
  Item* GiveStack(int slot, u32 kind, i32 count) {
    Item* first = nullptr;
    for (i32 i = 0; i < count; ++i) {
      Item* item = NewItem(kind, 0);
      if (!item) return nullptr;
      if (kind == kKindScroll) item->enchantment = 2;  // Bless
      Member(slot)->AddItem(item);
      if (!first) first = item;
    }
    return first;
  }
  // The cursor on the cell whose first item is of that kind, and the page
  // drawn again as the cursor keys leave it.
  void SelectCellOf(u32 kind) {
    CharacterScreen& screen = Screen();
    screen.BuildItemCells();
    for (i32 cell = 0; cell < screen.cellCount; ++cell) {
      Item* item = screen.activeMember->inventory->At(screen.cellFirstItem[cell]);
      if (item->kind != kind) continue;
      screen.selectedCell = cell;
      screen.selectedItem = item;
      screen.Draw();
      return;
    }
    ADD_FAILURE() << "no cell of kind " << kind;
  }
  void SelectItem(Item* item) {
    CharacterScreen& screen = Screen();
    screen.BuildItemCells();
    for (i32 cell = 0; cell < screen.cellCount; ++cell)
      if (screen.activeMember->inventory->At(screen.cellFirstItem[cell]) == item) {
        screen.selectedCell = cell;
        screen.selectedItem = item;
        screen.Draw();
        return;
      }
    ADD_FAILURE() << "the item has no cell of its own";
  }
  i32 CountOfKind(Character* member, u32 kind) {
    i32 n = 0;
    for (i32 i = 0; i < member->inventory->Count(); ++i) n += member->inventory->At(i)->kind == kind;
    return n;
  }
  // The map takes no more piles.
  void UseUpPileIds() {
    for (;;) {
      auto* pile = new ItemList(&driver.game);
      if (Town().AddPile(pile)) continue;
      delete pile;
      break;
    }
  }
  // Fills the member's pack to every cell of the grid.
  void FillPack(int slot) {
    const u32 weapon = FirstKindWith(kItemWeapon);
    while (CellsOf(slot) < CharacterScreen::kMaxCells) Member(slot)->AddItem(NewItem(weapon, 0));
  }
  i32 CellsOf(int slot) {
    i32 first[CharacterScreen::kMaxCells], key[CharacterScreen::kMaxCells], size[CharacterScreen::kMaxCells];
    return BuildItemCellTable(Member(slot)->inventory, {first, key, size, CharacterScreen::kMaxCells});
  }
  // Takes an item out of the member's pack and frees it.
  void Discard(int slot, Item* item) {
    Member(slot)->RemoveItem(item);
    delete item;
  }
  std::string Name(int slot) { return Member(slot)->name; }
};

// A drop onto the ground makes the ground's list a pile of the map at
// once, in the party's cell, so a game saved with the screen still open
// keeps it; closing leaves it there.
TEST_F(CharacterTransfers, ADropOntoTheGroundIsAPileOfTheMapAtOnce) {
  Item* dagger = GiveWeapon(0);
  ASSERT_NE(dagger, nullptr);
  ASSERT_EQ(PartyCell().pile, 0);
  OpenOnMember(0);
  ItemList* ground = Screen().items;
  ASSERT_NE(ground, nullptr);
  SelectItem(dagger);
  Keys("6");
  EXPECT_EQ(Member(0)->inventory->IndexOf(dagger), -1);
  EXPECT_EQ(ground->IndexOf(dagger), 0);
  const u8 id = PartyCell().pile;
  ASSERT_NE(id, 0);
  EXPECT_EQ(ground->pileId, id);
  EXPECT_EQ(Town().FindPile(id), ground);
  EXPECT_EQ(ground->cellX, (i8)Town().partyX);
  EXPECT_EQ(ground->cellY, (i8)Town().partyY);
  EXPECT_EQ(driver.SoundsSinceMark().back(), "unwear");
  EXPECT_EQ(Screen().view, (u32)kViewItems);

  ASSERT_EQ(driver.game.SaveGame(1), 1);
  Keys("star");
  ASSERT_EQ(CurrentScreen(), (u32)kScreenAdventure);
  EXPECT_EQ(Town().FindPile(id), ground);
  ASSERT_EQ(driver.game.LoadGame(1), 1);
  Map& loaded = *Adventure().currentMap;
  ItemList* pile = loaded.FindPile(Adventure().PartyCell()->pile);
  ASSERT_NE(pile, nullptr);
  ASSERT_EQ(pile->Count(), 1);
  EXPECT_EQ(pile->At(0)->kind, FirstKindWith(kItemWeapon));
}

// Without a source, or with no pile id left for a new one, nothing moves.
TEST_F(CharacterTransfers, ADropWithNowhereToKeepTheItemsIsRefused) {
  for (int noSource = 0; noSource < 2; ++noSource) {
    SCOPED_TRACE(noSource);
    Item* dagger = GiveWeapon(0);
    if (!noSource) UseUpPileIds();
    OpenOnMember(0);
    ItemList* ground = Screen().items;
    if (noSource) Screen().items = nullptr;
    SelectItem(dagger);
    Keys("6");
    EXPECT_EQ(Message(), "You can't drop items here.");
    EXPECT_GE(Member(0)->inventory->IndexOf(dagger), 0);
    EXPECT_EQ(PartyCell().pile, 0);
    Screen().items = ground;
    Keys("star");
  }
}

// Part of a stack goes through the prompt; the message counts what moved.
TEST_F(CharacterTransfers, ADropFromAStackTakesTheQuantityChosen) {
  struct Row {
    u32 kind;
    i32 stack;
    const char* keys;
    i32 left;
    const char* message;  // after the member's name
  } rows[] = {
      {kKindScroll, 5, "6 3 action", 2, " dropped 3 Bless scrolls."},
      {kKindScroll, 2, "6 action", 1, " dropped a Scroll of Bless."},
      {kKindPotion, 12, "6 0 up up up action", 0, " dropped 12 "},
      {kKindPotion, 3, "6 softright", 3, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.keys);
    for (i32 i = Member(0)->inventory->Count() - 1; i >= 0; --i)
      if (Member(0)->inventory->At(i)->kind == row.kind) Discard(0, Member(0)->inventory->At(i));
    ASSERT_NE(GiveStack(0, row.kind, row.stack), nullptr);
    OpenOnMember(0);
    SelectCellOf(row.kind);
    Keys(row.keys);
    EXPECT_EQ(Screen().view, (u32)kViewItems);
    EXPECT_EQ(CountOfKind(Member(0), row.kind), row.left);
    EXPECT_EQ(Screen().items->Count(), row.stack - row.left);
    if (row.message[0]) {
      EXPECT_EQ(Message().rfind(Name(0) + row.message, 0), 0u) << Message();
    }
    Keys("star");
    // What was dropped is taken up again for the next row.
    if (ItemList* pile = Town().FindPile(PartyCell().pile)) pile->Clear();
  }
}

// The dozen potions: '0' sets ten, then up three times stops at twelve.
TEST_F(CharacterTransfers, ThePromptOfADozenStopsAtTwelve) {
  ASSERT_NE(GiveStack(0, kKindPotion, 12), nullptr);
  OpenOnMember(0);
  SelectCellOf(kKindPotion);
  Keys("6");
  EXPECT_EQ(Screen().view, (u32)kViewDropAmount);
  EXPECT_EQ(Screen().quantityMax, 12);
  const i32 after[] = {10, 11, 12, 12, 11};
  const char* keys[] = {"0", "up", "up", "up", "down"};
  for (int i = 0; i < 5; ++i) {
    Keys(keys[i]);
    EXPECT_EQ(Screen().quantity, after[i]) << keys[i];
  }
  Keys("back");
  EXPECT_EQ(Screen().view, (u32)kViewItems);
  EXPECT_EQ(CountOfKind(Member(0), kKindPotion), 12);
}

TEST_F(CharacterTransfers, AGiftGoesToAnotherMemberOrIsRefused) {
  FillParty();
  ASSERT_NE(Member(1), nullptr);
  Item* dagger = GiveWeapon(0);
  OpenOnMember(0);
  // Equipped, during a round: refused; the round over, it goes.
  ASSERT_EQ(Member(0)->Equip(dagger), 1);
  Adventure().roundFlag = 1;
  SelectItem(dagger);
  Keys("5");
  EXPECT_EQ(Message(), "You can't give wielded/equipped items during fight.");
  EXPECT_EQ(Screen().view, (u32)kViewItems);
  Adventure().roundFlag = 0;
  SelectItem(dagger);
  Keys("5");
  EXPECT_EQ(Screen().view, (u32)kViewGiveTo);
  Keys("1");  // the giver's own digit
  EXPECT_EQ(Message(), "Cancelled.");
  SelectItem(dagger);
  Keys("5 2");
  EXPECT_EQ(Screen().view, (u32)kViewItems);
  EXPECT_GE(Member(1)->inventory->IndexOf(dagger), 0);
  EXPECT_EQ(Member(0)->IsEquipped(dagger), 0);
  EXPECT_EQ(Member(0)->inventory->IndexOf(dagger), -1);

  // A pack that fills the grid takes no gift; money still goes to the gold.
  FillPack(2);
  Item* axe = GiveWeapon(0);
  SelectItem(axe);
  Keys("5 3");
  EXPECT_EQ(Message(), Name(2) + " can't carry any more items.");
  EXPECT_GE(Member(0)->inventory->IndexOf(axe), 0);
  Item* money = NewItem(kKindMoney, 0);
  money->valueBonus = 700;
  Member(0)->AddItem(money);
  const u32 gold = ThisParty().gold;
  SelectItem(money);
  Keys("5 3");
  EXPECT_EQ(ThisParty().gold, gold + 700);
  EXPECT_EQ(Message(), "700\t added to party gold.");
}

// Four potions given at once empty their cell; the cursor takes the new
// last cell.
TEST_F(CharacterTransfers, AStackGivenWholeEmptiesItsCell) {
  FillParty();
  ASSERT_NE(GiveStack(0, kKindPotion, 4), nullptr);
  OpenOnMember(0);
  SelectCellOf(kKindPotion);
  const i32 cells = Screen().cellCount;
  Keys("5 4 action 2");
  EXPECT_EQ(CountOfKind(Member(0), kKindPotion), 0);
  EXPECT_EQ(CountOfKind(Member(1), kKindPotion), 4);
  EXPECT_EQ(Screen().cellCount, cells - 1);
  EXPECT_LT(Screen().selectedCell, Screen().cellCount);
}

// Taking from a container: the item that moved into the taken one's place
// is selected, the last take leaves nothing selected, money goes to the
// gold (nothing below 1), and a full pack takes nothing.
TEST_F(CharacterTransfers, TakingFromAContainer) {
  ItemList* chest = new ItemList(&driver.game);
  chest->AddMoney(25000);
  chest->AddMoney(-40);
  const u32 weapon = FirstKindWith(kItemWeapon);
  chest->Insert(NewItem(weapon, 0));
  chest->Insert(NewItem(kKindPotion, 0));
  OpenOnItems(chest, Adventure().backgroundObject, nullptr);
  CharacterScreen& screen = Screen();
  ASSERT_EQ(screen.view, (u32)kViewContainer);
  ASSERT_EQ(screen.items, chest);
  auto moneyOf = [&](i32 amount) -> i32 {
    for (i32 i = 0; i < chest->Count(); ++i)
      if (chest->At(i)->kind == kKindMoney && chest->At(i)->valueBonus == amount) return i;
    return -1;
  };
  const u32 gold = ThisParty().gold;
  const i32 at = moneyOf(25000);
  ASSERT_GE(at, 0);
  screen.selectedItem = chest->At(at);
  Keys("action");
  EXPECT_EQ(screen.selectedItem, chest->At(at));
  EXPECT_EQ(Message(), "25K\t added to party gold.");
  EXPECT_EQ(ThisParty().gold, gold + 25000);
  EXPECT_EQ(driver.SoundsSinceMark().back(), "money");
  screen.selectedItem = chest->At(moneyOf(-40));
  Keys("action");
  EXPECT_EQ(ThisParty().gold, gold + 25000);
  EXPECT_EQ(Message(), "0\t added to party gold.");
  ASSERT_EQ(chest->Count(), 2);
  Item* potion = chest->At(1);
  ASSERT_EQ(potion->kind, kKindPotion);
  screen.selectedItem = potion;
  Keys("action");
  EXPECT_GE(Member(0)->inventory->IndexOf(potion), 0);
  EXPECT_EQ(driver.SoundsSinceMark().back(), "wear");
  EXPECT_EQ(screen.selectedItem, chest->At(0));

  FillPack(0);
  Item* last = chest->At(0);
  Keys("action");
  EXPECT_EQ(Message(), Name(0) + " can't carry any more items.");
  EXPECT_EQ(chest->IndexOf(last), 0);
  Discard(0, potion);
  Discard(0, Member(0)->inventory->At(Member(0)->inventory->Count() - 1));
  Keys("action");
  EXPECT_EQ(chest->Count(), 0);
  EXPECT_GE(Member(0)->inventory->IndexOf(last), 0);
  EXPECT_EQ(screen.selectedItem, nullptr);
  Keys("star");
}

}  // namespace
