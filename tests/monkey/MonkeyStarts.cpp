#include "monkey/MonkeyStarts.h"

#include "adventure/AdventureScreen.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/Party.h"
#include "core/ScreenId.h"
#include "screens/GameScreens.h"
#include "screens/character/CharacterScreen.h"
#include "support/OpenThingWalks.h"
#include "support/PlayDriver.h"

namespace {

constexpr i32 kNorth = 0, kSouth = 2, kEast = 3;
// Enough gold for every bet and every price, so that the keys trade and
// duel instead of hearing "not enough gold".
constexpr u32 kRichPurse = 100000;
// A stack big enough for every quantity prompt to count in tens.
constexpr int kStackSize = 12;
// Hit points low enough for a wolf's or the Cacodemon's blow to fell the
// members behind the first.
constexpr i32 kWoundedHitPoints = 4;

void Rich(PlayDriver& driver) { driver.game.party->gold = kRichPurse; }

// A card player of the highest level starts a duel with twice the inn's
// player's hit points, so that random cards win duels as well as lose them.
void RichCardPlayer(PlayDriver& driver) {
  constexpr u8 kHighestCardLevel = 4;
  Rich(driver);
  driver.game.party->cardLevel = kHighestCardLevel;
}

void GiveStack(PlayDriver& driver, Character& member, u8 kind) {
  for (int i = 0; i < kStackSize; ++i) member.AddItem(driver.game.items->CreateItem(kind, 0));
}

// Stacks in two members' packs for the give, drop and sell prompts.
void RichWithStacks(PlayDriver& driver) {
  Rich(driver);
  for (int slot = 0; slot < 2; ++slot)
    if (Character* member = driver.game.party->members[slot]) GiveStack(driver, *member, kKindPotion);
}

// A stack on the counter for the buy prompt.
void StackOnTheCounter(PlayDriver& driver) {
  CharacterScreen* shop = CharacterScreenOf(driver.game);
  if (!shop || !shop->items) return;
  for (int i = 0; i < kStackSize; ++i) shop->items->Insert(driver.game.items->CreateItem(kKindPotion, 0));
  shop->BuildItemCells();
}

// Every member ready to cast, the ones behind the first wounded.
void ReadyForAFight(PlayDriver& driver) {
  Party& party = *driver.game.party;
  for (int slot = 0; slot < kPartySize; ++slot) {
    Character* member = party.members[slot];
    if (!member) continue;
    member->sp = member->maxSp;
    if (slot > 0 && member->hp > kWoundedHitPoints) member->hp = kWoundedHitPoints;
  }
}

// The ice cave's shard in the pack: the tablet beside the ending circle
// takes it and wakes the circle.
void CarriesTheFrostShard(PlayDriver& driver) {
  Item* shard = driver.game.items->CreateItem(kKindPotion, 0);
  delete[] shard->tag;
  shard->tag = CopyItemText("Varnok@frostshard");
  driver.game.party->members[0]->AddItem(shard);
}

constexpr const char* kShopKeys = "up down left right action action softleft softright back 1 2 3 4 5 6 7 8 9 0";
constexpr const char* kFightKeys = "1 2 3 4 1 softleft softleft softleft softright action action up";

const std::vector<MonkeyStart> kStarts = {
    {"inn", "Varnok", "city01", 13, 5, kNorth, Rich, "action tick", nullptr, kScreenInn,
     "1 2 3 4 5 6 7 8 8 2 3 4 5 6 7 9 0 up down left right action softleft softright back"},
    // The bet taken at once: the keys play the hand, and "yes" starts the
    // next duel.
    {"cards", "Varnok", "city01", 13, 5, kNorth, RichCardPlayer, "action tick 7 softleft tick40", nullptr, kScreenCards,
     "1 2 3 4 5 1 2 3 4 5 action action softleft"},
    {"armourer", "Varnok", "city01", 4, 5, kNorth, RichWithStacks, "action tick", StackOnTheCounter,
     kScreenCharacter, kShopKeys},
    {"blacksmith", "Varnok", "city01", 12, 10, kSouth, RichWithStacks, "action tick", StackOnTheCounter,
     kScreenCharacter, kShopKeys},
    {"armoury", "Varnok", "city01", 9, 6, kSouth, RichWithStacks, "action tick", StackOnTheCounter,
     kScreenCharacter, kShopKeys},
    // The cell ahead holds the west corridor's two wolves.
    {"cellar", "Varnok", "dungeon01", 10, 3, kSouth, ReadyForAFight, "tick", nullptr, kScreenAdventure, kFightKeys},
    // Inside the hall, the Cacodemon ahead and the Behemoth at the far end.
    {"hall", "Varnok", "dungeon01", 6, 10, kSouth, ReadyForAFight, "tick", nullptr, kScreenAdventure, kFightKeys},
    {"conversation", "", "", 0, 0, kSouth, nullptr, "left up up up up up up right up up tick", nullptr,
     kScreenConversation, "softleft softright action back up down 1 2 3"},
    {"travel", "", "", 0, 0, kSouth, nullptr, kToTheTownCircle, nullptr, kScreenAdventure,
     "up down up down action softleft softright back"},
    // The shard in the tablet, and the woken circle ahead.
    {"ending", "Varnok", "dungeon02", 8, 2, kEast, CarriesTheFrostShard, "action tick right", nullptr,
     kScreenAdventure, "up action action action 1 2 3 up down softleft"},
};

}  // namespace

const std::vector<MonkeyStart>& MonkeyStarts() { return kStarts; }

const MonkeyStart* FindMonkeyStart(const std::string& name) {
  for (const MonkeyStart& start : kStarts)
    if (name == start.name) return &start;
  return nullptr;
}

int EnterMonkeyStart(PlayDriver& driver, const MonkeyStart& start) {
  AdventureScreen* adventure = driver.Adventure();
  if (!adventure || !adventure->currentMap) return 0;
  if (*start.map && !adventure->TravelToMapPosition(start.world, start.map, start.x, start.y)) return 0;
  adventure->ComputeViewCells(start.facing);
  // The journey paints nothing: the place is shown before its keys.
  driver.Repaint();
  driver.Ticks(2);
  if (start.prepare) start.prepare(driver);
  driver.Repaint();
  if (!driver.Keys(start.keys)) return 0;
  if (start.opened) {
    start.opened(driver);
    driver.Repaint();
  }
  return driver.CurrentScreenId() == start.screen;
}
