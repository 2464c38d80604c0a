// The house doors of the built town: what bumping or using one opens at
// each hour and for each building, the stock a shop keeps and renews, the
// hirelings an inn places, and entering a shop or an inn and coming back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "adventure/CharacterScreenRequest.h"
#include "content/Item.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "core/HirelingRoster.h"
#include "core/Party.h"
#include "core/ScreenId.h"
#include "mapobjects/HouseDoorObject.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/GameKey.h"
#include "support/PlayDriver.h"
#include "support/TownFixture.h"

namespace {

constexpr i32 kShopDoorKind = 2;
// Minutes of the day, the unit of the game clock throughout these tests: 12 * 60 = 720.
constexpr u32 kNoon = 720, kMinutesPerHour = 60;
constexpr u8 kAllHours = HouseDoorObject::kOpenByDay | HouseDoorObject::kOpenByNight;
// The tier sits in the high bits of an area's state, next to the building number in its low bits,
// so 4 | kTier1 is 0x24, the first state of the tier table further down.
constexpr u8 kTier1 = 0x20;

class TownDoors : public TownFixture {
 protected:
  // The town's areas and the registry's kinds are looked up only once the base set-up and Begin()
  // have run. Every pointer is asserted here, so the tests use them without checking again.
  void SetUp() override {
    BuiltDataFixture::SetUp();
    Begin();
    shop = town->FindAreaByName("shopdoor");
    inn = town->FindAreaByName("inndoor");
    door = static_cast<HouseDoorObject*>(game.registry->GetKind(kShopDoorKind));
    prisoner = static_cast<HouseDoorObject*>(game.registry->GetKind(HouseDoorObject::kPrisonerKind));
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(inn, nullptr);
    ASSERT_NE(door, nullptr);
    ASSERT_NE(prisoner, nullptr);
    // The static_casts above check nothing at run time. The class code confirms that the shop
    // door's kind is a house door, and the option of 1 tells the prisoner's door from it.
    ASSERT_EQ(door->classCode, HouseDoorObject::kClassCode);
    ASSERT_EQ(prisoner->options, 1u);
  }
  // Acts on the door as the adventure screen would, from a clean message
  // bar, sound log and set of arguments.
  i32 Act(HouseDoorObject& object, u32 action, MapArea* area) {
    adventure->messageShown = 0;
    // The 7 is a marker: a door that opens a screen has to write 0 over it, which a starting value
    // of 0 could not show.
    adventure->arg1 = 7;
    adventure->arg2 = 0;
    adventure->kept = 0;
    log.played.clear();
    // Starts at a value other than 0, so the check after the call proves that OnEvent itself wrote
    // the 0, also when nothing opens.
    u32 redraw = 5;
    const i32 screen = object.OnEvent(action, area, nullptr, &redraw);
    EXPECT_EQ(redraw, 0u);
    return screen;
  }
  // The request a shop left in arg2, taken out and freed as the character
  // screen does; the tags of its items are not needed, its fields are.
  CharacterScreenRequest TakeRequest() {
    // arg2 carries the pointer as an integer. The request is copied before it is freed, and the
    // copied pointers can still be compared because the area, the door and the pile belong to
    // others. With arg2 at 0 a default request comes back.
    auto* request = reinterpret_cast<CharacterScreenRequest*>(adventure->arg2);
    adventure->arg2 = 0;
    CharacterScreenRequest copy;
    if (request) copy = *request;
    delete request;
    return copy;
  }
  // A null pile counts as holding nothing.
  static i32 CountOfKind(const ItemList* pile, u8 kind) {
    i32 n = 0;
    for (i32 i = 0; pile && i < pile->Count(); ++i)
      if (pile->At(i)->kind == kind) ++n;
    return n;
  }

  MapArea* shop = nullptr;
  MapArea* inn = nullptr;
  HouseDoorObject* door = nullptr;
  HouseDoorObject* prisoner = nullptr;
};

// Runs every row twice, bumped and then used, and expects the same answer from both. The rows
// share the shop's area, so each run writes the state, the visible flag and the clock again before
// it acts.
TEST_F(TownDoors, ABumpOrAUseOpensWhatTheStateAndTheHourAllow) {
  enum Sound { kSilent, kClosed, kEnter };
  enum Arg { kNoArg, kTheArea, kARequest };
  struct Case {
    const char* name;
    u32 prisonerDoor, withArea, hidden;
    u8 state;
    u32 minutes;  // of the day
    i32 screen;
    const char* message;
    Sound sound;
    Arg arg2;
  };
  // The building number decides the screen: 1 talks, 2, 3 and 7 are inns, 4 to 6 are shops. 0 is
  // empty and is answered before the hours are looked at, as the row at 23:00 with neither hour
  // flag shows. Night begins at minute 22 * 60 = 1320, so 1319 still counts as day. The prisoner's
  // door ignores both building and hours, but it still needs an area to talk.
  const Case cases[] = {
      {"empty by day", 0, 1, 0, kAllHours | kTier1, kNoon, 0, "it's empty.", kClosed, kNoArg},
      {"empty even when closed", 0, 1, 0, kTier1, 23 * 60, 0, "it's empty.", kClosed, kNoArg},
      {"a house talks, without a door sound", 0, 1, 0, 1 | kAllHours, kNoon, kScreenConversation, "", kSilent,
       kTheArea},
      {"inn 2", 0, 1, 0, 2 | kAllHours | kTier1, kNoon, kScreenInn, "", kEnter, kTheArea},
      {"inn 3", 0, 1, 0, 3 | kAllHours | kTier1, kNoon, kScreenInn, "", kEnter, kTheArea},
      {"inn 7", 0, 1, 0, 7 | kAllHours | kTier1, kNoon, kScreenInn, "", kEnter, kTheArea},
      {"shop 4", 0, 1, 0, 4 | kAllHours | kTier1, kNoon, kScreenCharacter, "", kEnter, kARequest},
      {"shop 5", 0, 1, 0, 5 | kAllHours | kTier1, kNoon, kScreenCharacter, "", kEnter, kARequest},
      {"shop 6", 0, 1, 0, 6 | kAllHours | kTier1, kNoon, kScreenCharacter, "", kEnter, kARequest},
      {"hidden", 0, 1, 1, 4 | kAllHours | kTier1, kNoon, 0, "", kSilent, kNoArg},
      {"no area", 0, 0, 0, 0, kNoon, 0, "it's empty.", kClosed, kNoArg},
      {"21:59 is day", 0, 1, 0, 1 | HouseDoorObject::kOpenByNight, 21 * 60 + 59, 0, "It's closed in the day-time.",
       kClosed, kNoArg},
      {"22:00 is night", 0, 1, 0, 1 | HouseDoorObject::kOpenByNight, 22 * 60, kScreenConversation, "", kSilent,
       kTheArea},
      {"closed at night", 0, 1, 0, 4 | HouseDoorObject::kOpenByDay, 22 * 60, 0, "It's closed in the night-time.",
       kClosed, kNoArg},
      {"open by day", 0, 1, 0, 4 | HouseDoorObject::kOpenByDay, 21 * 60 + 59, kScreenCharacter, "", kEnter,
       kARequest},
      {"the prisoner talks whatever the state", 1, 1, 0, 4, kNoon, kScreenConversation, "", kSilent, kTheArea},
      {"the prisoner talks at night", 1, 1, 0, 0, 22 * 60, kScreenConversation, "", kSilent, kTheArea},
      {"the prisoner without an area", 1, 0, 0, 0, kNoon, 0, "it's empty.", kSilent, kNoArg},
  };
  // Three whole days, 4320 minutes, are added to each time, so the door has to reduce the clock to
  // the minute of the day: 22:00 arrives as 4320 + 1320 = 5640.
  const u32 day = 3 * 24 * 60;
  for (const Case& c : cases) {
    for (u32 action : {kActionBump, kActionUse}) {
      SCOPED_TRACE(testing::Message() << c.name << (action == kActionUse ? ", used" : ", bumped"));
      shop->state = c.state;
      // The flag is set again as well as cleared, or the rows after the hidden one would find the
      // area still hidden.
      if (c.hidden)
        shop->flags &= ~MapArea::kVisible;
      else
        shop->flags |= MapArea::kVisible;
      adventure->gameTime = day + c.minutes;
      HouseDoorObject& object = c.prisonerDoor ? *prisoner : *door;
      EXPECT_EQ(Act(object, action, c.withArea ? shop : nullptr), c.screen);
      EXPECT_EQ(std::string(Message()), c.message);
      EXPECT_EQ(log.Played(kSoundDoorClosed), c.sound == kClosed);
      EXPECT_EQ(log.Played(kSoundDoorEnter), c.sound == kEnter);
      // kept goes with an opened screen: 1 when there is one, and still the 0 that Act() put there
      // when the door only gives a message or stays silent.
      EXPECT_EQ(adventure->kept, c.screen ? 1u : 0u);
      if (c.screen) {
        EXPECT_EQ(adventure->arg1, 0u);
      }
      if (c.arg2 != kARequest) {
        EXPECT_EQ(adventure->arg2, c.arg2 == kTheArea ? (uintptr_t)shop : 0u);
      } else {
        // A request is allocated for each opening and handed over through arg2, so it has to be
        // taken in both runs of the row to be freed.
        const CharacterScreenRequest request = TakeRequest();
        EXPECT_EQ(request.withItems, 1u);
        EXPECT_EQ(request.area, shop);
        EXPECT_EQ(request.owner, door);
        EXPECT_NE(request.items, nullptr);
        EXPECT_EQ(request.items, town->FindPile(shop->pile)) << "the stock is the map's pile";
      }
    }
  }
}

// Uses two areas of its own instead of the town's, so the values can only come from the
// constructor or from InitArea. The same method gives different defaults by kind: a state and no
// text for the house door, state 0 and a text for the prisoner's.
TEST_F(TownDoors, ANewlyPlacedDoorIsAnEmptyHouseOpenAllDayAndThePrisonerAsksForAName) {
  MapArea placed;
  door->InitArea(&placed);
  EXPECT_EQ(placed.state, HouseDoorObject::kNewDoorState);
  EXPECT_EQ(placed.text, nullptr);
  MapArea cell;
  prisoner->InitArea(&cell);
  EXPECT_EQ(cell.state, 0);
  ASSERT_NE(cell.text, nullptr);
  EXPECT_STREQ(cell.text, "[03]?");
}

TEST_F(TownDoors, TheShopRequestNamesTheFirstMemberPresentWhenNoneIsActive) {
  Party* party = game.party;
  ASSERT_NE(party, nullptr);
  Character* saved[kPartySize];
  for (i32 i = 0; i < kPartySize; ++i) saved[i] = party->members[i];
  // This member is the only one left in the party below, so without it there would be nobody for
  // the request to name.
  ASSERT_NE(saved[0], nullptr);
  // Only the back right slot holds anyone.
  for (i32 i = 0; i < kPartySize; ++i) party->members[i] = nullptr;
  party->members[3] = saved[0];
  // No active character, so the door has to search the slots itself. Slots 0 to 2 are empty and
  // the request must name 3.
  adventure->activeCharacter = -1;
  shop->state = 4 | kAllHours | kTier1;
  adventure->gameTime = 3 * 24 * 60 + kNoon;
  const i32 screen = Act(*door, kActionBump, shop);
  const CharacterScreenRequest request = TakeRequest();
  // The members go back before anything is checked, so the party holds all its characters again
  // whatever the checks report.
  for (i32 i = 0; i < kPartySize; ++i) party->members[i] = saved[i];
  EXPECT_EQ(screen, (i32)kScreenCharacter);
  EXPECT_EQ(request.memberIndex, 3);
}

TEST_F(TownDoors, AShopWithNoPileLeftSaysItIsEmptyAndOpensNothing) {
  shop->state = 4 | kAllHours | kTier1;
  // With no pile id the door has to ask the map for a new pile, which the full map then refuses.
  shop->pile = 0;
  // Every pile id of the map taken: the map owns the lists it took, the
  // one it refused is ours.
  auto* refused = new ItemList(&game);
  while (town->AddPile(refused)) refused = new ItemList(&game);
  delete refused;
  const i32 screen = Act(*door, kActionBump, shop);
  EXPECT_EQ(screen, 0);
  EXPECT_EQ(std::string(Message()), "it's empty.");
  EXPECT_TRUE(log.Played(kSoundDoorClosed));
  EXPECT_FALSE(log.Played(kSoundDoorEnter));
  EXPECT_EQ(adventure->arg2, 0u);
  EXPECT_EQ(adventure->kept, 0u);
  // The area must not keep an id for a list the map did not take. It stays at 0, which stands for
  // no pile.
  EXPECT_EQ(shop->pile, 0);
}

// Follows one shop through each reason to restock: age, an empty pile, and an id that finds
// nothing. StockShop returns the list, and writes its id and the time of stocking into the area.
TEST_F(TownDoors, AShopKeepsItsStockForTwelveHours) {
  shop->state = 6 | kAllHours | kTier1;
  const u32 opened = 3 * 24 * 60 + kNoon;
  adventure->gameTime = opened;
  ItemList* stock = door->StockShop(shop);
  ASSERT_NE(stock, nullptr);
  // At least two, so that one is left after the sale below. An emptied pile would be restocked at
  // once and hide the rule about the hours.
  ASSERT_GE(stock->Count(), 2);
  ASSERT_NE(shop->pile, 0);
  EXPECT_EQ(town->FindPile(shop->pile), stock);
  EXPECT_EQ(shop->time, opened);
  // One item sold: it stays sold for eleven hours.
  delete stock->RemoveAt(0);
  const i32 left = stock->Count();
  // 11 * 60 + 59 = 719 minutes, one short of the 720 at which the stock is renewed.
  adventure->gameTime = opened + 11 * kMinutesPerHour + 59;
  EXPECT_EQ(door->StockShop(shop), stock);
  EXPECT_EQ(stock->Count(), left);
  // A visit does not move the stocking time. If it did, a shop entered often enough would never
  // renew its goods.
  EXPECT_EQ(shop->time, opened);
  // At twelve hours the same pile is stocked anew.
  const u32 restock = opened + 12 * kMinutesPerHour;
  adventure->gameTime = restock;
  EXPECT_EQ(door->StockShop(shop), stock);
  EXPECT_EQ(shop->time, restock);
  EXPECT_GE(stock->Count(), 13) << "10..17 items and 3..5 more";
  // Sold out: the next entry restocks at once.
  stock->Clear();
  // Only one minute after the last restock, so age cannot be the reason for the new goods.
  adventure->gameTime = restock + 1;
  EXPECT_EQ(door->StockShop(shop), stock);
  EXPECT_GT(stock->Count(), 0);
  EXPECT_EQ(shop->time, restock + 1);
  // A pile id that finds no pile gets a new pile.
  const u8 oldId = shop->pile;
  // The area keeps its old id while the map no longer has the pile. The list behind stock is gone
  // from here on, so only fresh may be used.
  town->DeletePileById(oldId);
  ItemList* fresh = door->StockShop(shop);
  ASSERT_NE(fresh, nullptr);
  EXPECT_GT(fresh->Count(), 0);
  EXPECT_NE(shop->pile, 0);
  // The new id is not compared with the old one, as the map may give the freed id out again. What
  // counts is that it leads to the new list.
  EXPECT_EQ(town->FindPile(shop->pile), fresh);
}

TEST_F(TownDoors, TheArmsShopSellsQuiversAndTheGoodsShopPotions) {
  adventure->gameTime = 3 * 24 * 60 + kNoon;
  struct Case {
    u8 building;
    // A quiver count above 0 is a minimum, while 0 means that none may be in stock. The potions
    // have only a lower bound, so 0 there allows any number.
    i32 quivers, potionsAtLeast;
  };
  for (Case c : {Case{4, 2, 0}, Case{5, 0, 6}, Case{6, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << "shop " << (int)c.building);
    shop->state = c.building | kAllHours | kTier1;
    // Forgetting the pile forces new goods for each building. The clock stands still in this loop,
    // so the stock of the shop before would otherwise be kept.
    shop->pile = 0;
    ItemList* stock = door->StockShop(shop);
    ASSERT_NE(stock, nullptr);
    const i32 quivers = CountOfKind(stock, kKindQuiver);
    EXPECT_TRUE(c.quivers ? quivers >= c.quivers : quivers == 0) << quivers << " quivers";
    EXPECT_GE(CountOfKind(stock, kKindPotion), c.potionsAtLeast) << "each of six variants";
  }
}

// The tier is read from the top three bits of the state: 0x20, 0x40, 0x80 and 0xA0 are the tiers 1
// to 4, so 0x84 is building 4 at tier 3. Building 5 at the highest tier has lower item levels, 3
// and 4, but keeps the magic chance of 20.
TEST(HouseDoorTiers, HigherTiersStockFromHigherLevels) {
  struct Case {
    u8 state;
    u32 levelA, levelB;
    i32 magicChance;
    u32 enchantLevel;
    i32 firstPotions;
  };
  const Case cases[] = {
      {0x24, 1, 2, 1, 1, 5}, {0x44, 2, 3, 5, 2, 5}, {0x84, 3, 4, 10, 3, 4}, {0xA4, 4, 5, 20, 4, 6},
      {0xA5, 3, 4, 20, 4, 6},  // the best goods shop a level lower
      {0x04, 1, 2, 1, 1, 5},   {0x64, 1, 2, 1, 1, 5}, {0xE6, 1, 2, 1, 1, 5},  // no tier: as tier 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state 0x" << std::hex << (int)c.state);
    const HouseDoorObject::StockTier tier = HouseDoorObject::StockTierOf(c.state);
    EXPECT_EQ(tier.levelA, c.levelA);
    EXPECT_EQ(tier.levelB, c.levelB);
    EXPECT_EQ(tier.magicChance, c.magicChance);
    EXPECT_EQ(tier.enchantLevel, c.enchantLevel);
    EXPECT_EQ(tier.potions[0], c.firstPotions);
  }
  struct InnCase {
    u8 state;
    u32 innClass;
  };
  // An inn has no fallback to tier 1 as the shops do: bits that match no tier come back as they
  // are, 0x62 as 0x60 and 0x02 as 0.
  for (InnCase c : {InnCase{0x22, 1}, InnCase{0x42, 2}, InnCase{0x82, 3}, InnCase{0xA2, 4}, InnCase{0x02, 0},
                    InnCase{0x62, 0x60}, InnCase{0xE7, 0xE0}})
    EXPECT_EQ(HouseDoorObject::InnClassOf(c.state), c.innClass) << std::hex << (int)c.state;
}

TEST_F(TownDoors, AnInnPlacesHirelingsOnlyWhenNoneWait) {
  inn->state = 2 | kAllHours | kTier1;
  Character* waiting[HirelingRoster::kMaxListedAtInn] = {};
  // The inn must start without anyone waiting, or RefreshInn would place nobody and the count
  // below would prove nothing.
  ASSERT_EQ(game.roster->ListAtInn(inn, waiting), 0);
  door->RefreshInn(inn);
  const i32 placed = game.roster->ListAtInn(inn, waiting);
  EXPECT_GE(placed, 3);
  EXPECT_LE(placed, 4);
  const std::vector<Character*> first(waiting, waiting + placed);
  // Some wait already: nobody else is placed and nobody moves.
  door->RefreshInn(inn);
  Character* again[HirelingRoster::kMaxListedAtInn] = {};
  ASSERT_EQ(game.roster->ListAtInn(inn, again), placed);
  // Compares the pointers in their listed order, so a hireling replaced by another would fail even
  // though the number stayed the same.
  EXPECT_EQ(std::vector<Character*>(again, again + placed), first);
}

// Into the shop and the inn through the game loop and back out: the
// screens let go of what they were handed (the sanitizer build tells).
TEST(TownDoorTrips, EnteringAShopOrAnInnAndComingBackLeavesNothingBehind) {
  PlayDriver driver;
  ASSERT_TRUE(driver.Init());
  ASSERT_TRUE(driver.Start());
  AdventureScreen* adventure = driver.Adventure();
  Map* town = adventure->currentMap;
  ASSERT_NE(town, nullptr);
  struct Case {
    const char* area;
    i32 x;
    u8 state;
    u32 screen;
    const char* leave;  // the key that goes back to the view
  };
  for (Case c : {Case{"shopdoor", 4, 4 | kAllHours | kTier1, kScreenCharacter, "star tick"},
                 Case{"inndoor", 13, 2 | kAllHours | kTier1, kScreenInn, "star tick"}}) {
    SCOPED_TRACE(c.area);
    MapArea* area = town->FindAreaByName(c.area);
    ASSERT_NE(area, nullptr);
    // Both hour flags are set because this test leaves the clock alone, so the door opens whatever
    // the time is.
    area->state = c.state;
    // The second visit finds the stock or the hirelings of the first already there, and shows that
    // the way back left the door usable.
    for (int visit = 0; visit < 2; ++visit) {
      town->partyX = c.x;
      town->partyY = 5;
      // The position is written straight into the map, not walked to, so the view's cells are
      // worked out anew before the key acts on what is ahead.
      adventure->ComputeViewCells(0);
      driver.Keys("action tick");
      EXPECT_EQ(driver.CurrentScreenId(), c.screen);
      driver.Keys(c.leave);
      EXPECT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
    }
  }
}

}  // namespace
