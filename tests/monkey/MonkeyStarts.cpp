#include "monkey/MonkeyStarts.h"

#include "adventure/AdventureScreen.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "content/MonsterInstance.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/HirelingRoster.h"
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

// Four members, as the inn would hire them: the new game's party is one.
void HireUpToFour(PlayDriver& driver) {
  Party& party = *driver.game.party;
  for (i32 slot = 0; slot < HirelingRoster::kHirelingCount && party.CountMembers() < kPartySize; ++slot) {
    Character* hireling = driver.game.roster->At(slot);
    if (hireling && !hireling->IsHired()) party.AddMember(hireling);
  }
}

// Stacks in two members' packs for the give, drop and sell prompts, and
// members to give to.
void RichWithStacks(PlayDriver& driver) {
  Rich(driver);
  HireUpToFour(driver);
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

// Four members, every one ready to cast, the ones behind the first wounded.
void ReadyForAFight(PlayDriver& driver) {
  HireUpToFour(driver);
  Party& party = *driver.game.party;
  for (int slot = 0; slot < kPartySize; ++slot) {
    Character* member = party.members[slot];
    if (!member) continue;
    member->sp = member->maxSp;
    if (slot > 0 && member->hp > kWoundedHitPoints) member->hp = kWoundedHitPoints;
  }
}

// The hall's keepers worn down to a few hit points, so that a spell or a
// few blows kill them before the party falls, and both come up in a leg.
void ReadyForTheHall(PlayDriver& driver) {
  constexpr i32 kCacodemon = 6, kBehemoth = 7, kWornDownHitPoints = 12;
  ReadyForAFight(driver);
  Map* hall = driver.Adventure()->currentMap;
  for (i32 id : {kCacodemon, kBehemoth})
    if (MonsterInstance* keeper = hall->FindMonster(id)) keeper->hp = kWornDownHitPoints;
}

// The ice cave's shard in the pack: the tablet beside the ending circle
// takes it and wakes the circle.
void CarriesTheFrostShard(PlayDriver& driver) {
  Item* shard = driver.game.items->CreateItem(kKindPotion, 0);
  delete[] shard->tag;
  shard->tag = CopyItemText("Varnok@frostshard");
  driver.game.party->members[0]->AddItem(shard);
}

// The stacks lie in the grids' last cells, where "down" stops: the keys
// go there, trade (the action key), turn between the counter and the pack
// (the left soft key) and type the prompt's digits. The shown member's
// digit closes the shop: 1 to 4 come only with the random keys.
constexpr const char* kShopKeys =
    "down down down down right up left action action action softleft softleft back 5 6 7 8 9 0";
// Blows and the end of a round (the action key) most, the spell book
// (the right soft key, then its rows and the action key), the members'
// digits, a step, and a wait for the monsters' turn.
constexpr const char* kFightKeys =
    "1 2 3 4 softleft softleft softleft softleft softright softright action action up down tick30";

// The town circle stepped into.
const std::string kTravelListOpen = std::string(kToTheTownCircle) + " up";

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
    // The forest's magic shop, the only one that buys the potions back:
    // its sale of a stack asks how many.
    {"herbalist", "Varnok", "forest01", 8, 3, kNorth, RichWithStacks, "action tick", StackOnTheCounter,
     kScreenCharacter, kShopKeys},
    // The first member's pack opened on the square (a digit takes the
    // welcome off the bar, or chooses the second member; "1" chooses the
    // first, "1" again opens the pack): the keys walk to the stack in the last cell and give it (5,
    // then a member's digit) or drop it (6), typing the prompt's digits.
    {"pack", "", "", 0, 0, kSouth, RichWithStacks, "2 tick 1 tick 1 tick", nullptr, kScreenCharacter,
     "down down down down right up 5 5 5 6 6 action 2 3 4 7 8 9 0 back"},
    // The cell ahead holds the west corridor's two wolves.
    {"cellar", "Varnok", "dungeon01", 10, 3, kSouth, ReadyForAFight, "tick", nullptr, kScreenAdventure, kFightKeys},
    // Inside the hall, the Cacodemon ahead and the Behemoth at the far end.
    {"hall", "Varnok", "dungeon01", 6, 10, kSouth, ReadyForTheHall, "tick", nullptr, kScreenAdventure, kFightKeys},
    {"conversation", "", "", 0, 0, kSouth, nullptr, "left up up up up up up right up up tick", nullptr,
     kScreenConversation, "softleft softright action back up down 1 2 3"},
    // Into the town circle: its list opens. With the list up the arrows
    // move its choice; once it is accepted or cancelled, "down" steps off
    // the circle and "up" onto it again.
    {"travel", "", "", 0, 0, kSouth, nullptr, kTravelListOpen.c_str(), nullptr, kScreenAdventure,
     "up down down up action softright softright back"},
    // The shard in the tablet, and into the woken circle: the ending's
    // pages. A page is typed over some 300 ticks; with the pause on it then
    // waits for the action key, with it off it turns by itself.
    {"ending", "Varnok", "dungeon02", 8, 2, kEast, CarriesTheFrostShard, "action tick right up", nullptr,
     kScreenEnding, "tick400 tick400 tick400 action softleft 1 2 action"},
    // The title's "Start New Game" over the game in progress, and "yes" (the
    // left soft key):
    // the intro's pages, typed and waiting as the ending's are.
    {"intro", "", "", 0, 0, kSouth, nullptr, "pound tick down action tick softleft tick5", nullptr, kScreenIntro,
     "tick400 tick400 tick400 action softleft softright"},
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
