#include "adventure/CharacterScreenRequest.h"
#include "adventure/ConversationScreen.h"
#include "content/ItemKind.h"
#include "core/MapCell.h"
#include "mapobjects/MapArea.h"
#include "platform/GameKey.h"
#include "platform/PointerStack.h"
#include "screens/GameScreens.h"
#include "screens/character/CharacterScreenTestGame.h"

namespace {

class CharacterScreenLife : public CharacterScreenTestGame {
 protected:
  Map& Town() { return *Adventure().currentMap; }
  MapCell& PartyCell() { return *Adventure().PartyCell(); }
  // A list as the ground of the party's cell has it before it is a pile.
  ItemList* NewGroundList(u32 withItem) {
    ItemList* list = new ItemList(&driver.game);
    list->cellX = (i8)Town().partyX;
    list->cellY = (i8)Town().partyY;
    if (withItem) list->Insert(NewItem(kKindPotion, 0));
    return list;
  }
  void OpenOnGround(ItemList* list) { OpenOnItems(list, Adventure().backgroundObject, nullptr); }
};

TEST_F(CharacterScreenLife, InitMakesTheDollSurfacesClearedAndTheSecondAScaledViewOfItsOwn) {
  CharacterScreen& screen = Screen();
  ASSERT_NE(screen.dollSurface.pixels, nullptr);
  ASSERT_NE(screen.dollScaled.pixels, nullptr);
  EXPECT_NE(screen.dollScaled.pixels, screen.dollSurface.pixels);
  EXPECT_EQ(screen.dollSurface.width, 100);
  EXPECT_EQ(screen.dollSurface.height, 200);
  EXPECT_EQ(screen.dollScaled.scaledView, 1);
  EXPECT_EQ(screen.dollScaled.ownsPixels, 1);
  EXPECT_EQ(screen.dollScaled.scaleIndex, 6);
  EXPECT_EQ(screen.dollScaled.sourceWidth, 100);
  EXPECT_EQ(screen.dollScaled.sourceHeight, 200);
  EXPECT_EQ(screen.dollScaled.width, 60);
  EXPECT_EQ(screen.dollScaled.height, 120);
  for (int i = 0; i < 100 * 200; ++i) {
    ASSERT_EQ(screen.dollSurface.pixels[i], 0) << i;
    ASSERT_EQ(screen.dollScaled.pixels[i], 0) << i;
  }
}

// The spell list exists from Enter to Leave; a second Leave finds nothing
// more to free, and the owned entry texts go with the first.
TEST_F(CharacterScreenLife, EnterMakesTheSpellListAndLeaveLetsGoOfItOnce) {
  OpenOnMember(0);
  CharacterScreen& screen = Screen();
  ASSERT_NE(screen.spellListBox, nullptr);
  screen.spellTexts[0] = new char[8]();
  screen.spellTextsOwned = 1;
  screen.Leave(kScreenAdventure);
  EXPECT_EQ(screen.spellListBox, nullptr);
  EXPECT_EQ(screen.spellTexts[0], nullptr);
  EXPECT_EQ(screen.activeMember, nullptr);
  screen.Leave(kScreenAdventure);
  EXPECT_EQ(screen.spellListBox, nullptr);
}

// A member index that names nobody shows the first occupied slot.
TEST_F(CharacterScreenLife, ARequestNamingNobodyShowsTheFirstMember) {
  for (i32 index : {-1, 3, 7}) {
    SCOPED_TRACE(index);
    auto* request = new CharacterScreenRequest;
    request->withItems = 1;
    request->memberIndex = index;
    request->items = NewGroundList(0);
    request->owner = Adventure().backgroundObject;
    driver.game.SetScreen(Adventure().HandToCharacterScreen(request));
    EXPECT_EQ(Screen().activeIndex, 0);
    EXPECT_EQ(Screen().activeMember, Member(0));
    EXPECT_EQ(Adventure().activeCharacter, 0);
    Keys("tick star");
    EXPECT_EQ(CurrentScreen(), (u32)kScreenAdventure);
  }
}

// A shop door opens the screen on its goods with the terms of its state.
TEST_F(CharacterScreenLife, AShopDoorOpensWithItsTerms) {
  MapArea* door = Town().FindAreaByName("shopdoor");
  ASSERT_NE(door, nullptr);
  const u8 allHours = 0x18;
  struct Case {
    u8 state;
    u32 factor, mask;
  } cases[] = {{0x20 | allHours | 4, 2, kItemSoldToBlacksmith}, {0x80 | allHours | 6, 4, kItemSoldToArmoury}};
  for (const Case& c : cases) {
    SCOPED_TRACE((int)c.state);
    door->state = c.state;
    Town().partyX = 4;
    Town().partyY = 5;
    Adventure().ComputeViewCells(0);
    Keys("action tick");
    ASSERT_EQ(CurrentScreen(), (u32)kScreenCharacter);
    EXPECT_EQ(Screen().isShop, 1u);
    EXPECT_EQ(Screen().priceFactor, c.factor);
    EXPECT_EQ(Screen().shopBuyMask, c.mask);
    EXPECT_EQ(Screen().activeMember, Member(0));
    Keys("star tick");
    EXPECT_EQ(CurrentScreen(), (u32)kScreenAdventure);
  }
}

// The member keys open the page the party remembers, not the page the
// last visit ended on: a new game's items page, a loaded game's own page.
TEST_F(CharacterScreenLife, TheMemberKeysOpenThePageThePartyRemembers) {
  OpenOnMember(0);
  Keys("softright star tick");
  ASSERT_EQ(CurrentScreen(), (u32)kScreenAdventure);
  ASSERT_EQ(ThisParty().characterView, (u32)kViewStatus);
  // Another new game, as the title menu starts one over a game in progress.
  driver.game.EndGame();
  ASSERT_TRUE(driver.Start());
  OpenOnMember(0);
  EXPECT_EQ(Screen().view, (u32)kViewItems);
  Keys("star tick");
  // As a loaded game leaves it.
  ThisParty().characterView = kViewSpells;
  OpenOnMember(0);
  EXPECT_EQ(Screen().view, (u32)kViewSpells);
}

TEST_F(CharacterScreenLife, AKeyInTheFrameOfEntryIsDropped) {
  OpenOnMember(0);
  Screen().MarkFrame();
  EXPECT_EQ(Screen().OnKey(kKeyStar, nullptr), 0u);
  ++driver.game.frameCounter;
  EXPECT_EQ(Screen().OnKey(kKeyStar, nullptr), (u32)kScreenBack);
}

// What Close makes of the item source: an emptied pile leaves the map, a
// new list with items becomes the cell's or the area's pile, and with no
// pile id left the items go into the member's pack.
TEST_F(CharacterScreenLife, CloseSettlesTheItemSource) {
  // An emptied pile of the party's cell.
  ItemList* pile = NewGroundList(1);
  const i32 id = Town().AddPile(pile);
  ASSERT_GT(id, 0);
  ASSERT_TRUE(Town().PutPileInCell(pile, Town().partyX, Town().partyY));
  OpenOnGround(pile);
  pile->Clear();
  Keys("star");
  EXPECT_EQ(CurrentScreen(), (u32)kScreenAdventure);
  EXPECT_EQ(Town().FindPile(id), nullptr);
  EXPECT_EQ(PartyCell().pile, 0);
  EXPECT_EQ(Screen().items, nullptr);

  // A new list on the ground that now holds an item.
  ItemList* ground = NewGroundList(1);
  OpenOnGround(ground);
  Keys("star");
  ASSERT_NE(PartyCell().pile, 0);
  EXPECT_EQ(Town().FindPile(PartyCell().pile), ground);
  EXPECT_EQ(ground->Count(), 1);
  EXPECT_EQ(Screen().items, nullptr);  // the map's now: it may free it

  // A new container list: the area takes the id.
  MapArea* area = Town().FindAreaByName("shopdoor");
  ASSERT_NE(area, nullptr);
  area->pile = 0;
  ItemList* shelf = new ItemList(&driver.game);
  shelf->Insert(NewItem(kKindPotion, 0));
  OpenOnItems(shelf, Adventure().backgroundObject, area);
  Keys("star");
  ASSERT_NE(area->pile, 0);
  EXPECT_EQ(Town().FindPile(area->pile), shelf);
  // Emptied, it leaves the map and the area forgets it.
  const u8 shelfId = area->pile;
  OpenOnItems(shelf, Adventure().backgroundObject, area);
  shelf->Clear();
  Keys("star");
  EXPECT_EQ(area->pile, 0);
  EXPECT_EQ(Town().FindPile(shelfId), nullptr);
}

TEST_F(CharacterScreenLife, WithNoPileIdLeftTheItemsGoIntoThePack) {
  for (;;) {
    auto* pile = new ItemList(&driver.game);
    if (Town().AddPile(pile)) continue;
    delete pile;  // the map took none once all ids were given
    break;
  }
  const i32 piles = Town().piles.Count();
  PartyCell().pile = 0;
  ItemList* ground = NewGroundList(1);
  Item* item = ground->At(0);
  OpenOnGround(ground);
  Keys("star");
  EXPECT_EQ(CurrentScreen(), (u32)kScreenAdventure);
  EXPECT_GE(Member(0)->inventory->IndexOf(item), 0);
  EXPECT_EQ(PartyCell().pile, 0);
  EXPECT_EQ(Town().piles.Count(), piles);
}

// When the game ends with the screen open the automatic save still finds
// the items put on the ground; the game object then goes cleanly.
TEST(CharacterScreenAtExit, TheAutomaticSaveKeepsANewPileAndTheGameEndsCleanly) {
  auto driver = std::make_unique<PlayDriver>();
  ASSERT_TRUE(driver->Init());
  ASSERT_TRUE(driver->Start());
  AdventureScreen& adventure = *AdventureScreenOf(driver->game);
  Map& town = *adventure.currentMap;
  ItemList* ground = new ItemList(&driver->game);
  ground->cellX = (i8)town.partyX;
  ground->cellY = (i8)town.partyY;
  ground->Insert(driver->game.items->CreateItem(kKindPotion, 0));
  driver->game.SetScreen(
      adventure.HandToCharacterScreen(adventure.NewItemScreenRequest(nullptr, ground, adventure.backgroundObject)));
  ASSERT_EQ(driver->CurrentScreenId(), (u32)kScreenCharacter);
  driver->game.SaveAutomatic();
  const u8 id = adventure.PartyCell()->pile;
  ASSERT_NE(id, 0);
  EXPECT_EQ(town.FindPile(id), ground);
  driver.reset();
}

// A talk the closing started: Close answers the conversation screen with
// the adventure screen kept under it; pound instead ends that talk.
class CharacterScreenTalk : public CharacterScreenLife {
 protected:
  void PressWithATalkStarted(const char* key) {
    OpenOnMember(0);
    ASSERT_EQ(CurrentScreen(), (u32)kScreenCharacter);
    // As a script of the cell ahead would on the item-screen-closed action.
    ConversationScreenOf(driver.game)->StartConversation(nullptr, "Keeper", nullptr, 0, 32);
    ConversationScreenOf(driver.game)->AppendText("Thank you.");
    Keys(key);
    EXPECT_EQ(driver.game.screenStack->Top(), static_cast<::Screen*>(&Adventure()));
    EXPECT_EQ(Adventure().kept, 1u);
  }
};

TEST_F(CharacterScreenTalk, StarGoesOnToTheConversation) {
  PressWithATalkStarted("star");
  EXPECT_EQ(CurrentScreen(), (u32)kScreenConversation);
  EXPECT_EQ(ConversationScreenOf(driver.game)->IsStarted(), 1u);
}

TEST_F(CharacterScreenTalk, PoundEndsTheTalkAndGoesToTheTitle) {
  PressWithATalkStarted("pound");
  EXPECT_EQ(CurrentScreen(), (u32)kScreenTitle);
  EXPECT_EQ(ConversationScreenOf(driver.game)->IsStarted(), 0u);
  EXPECT_EQ(ConversationScreenOf(driver.game)->openRequest, 0u);
}

}  // namespace
