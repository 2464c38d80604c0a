// Walks of the demo world played through the in-process driver: each a key
// list from a place, and the state it must end in (map, cell, facing, game
// time, the sounds in order, the message or question shown). Steps
// alternate their two step sounds, and a turn flips the alternation too.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "adventure/AdventureScreensOf.h"
#include "adventure/ConversationScreen.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemList.h"
#include "content/MonsterInstance.h"
#include "content/Spell.h"
#include "content/SpellTable.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/HirelingRoster.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "core/SaveSlotInfo.h"
#include "core/ScreenId.h"
#include "core/World.h"
#include "mapobjects/BrickDoorObject.h"
#include "mapobjects/DoorLeafState.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/TeleportObject.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RandomGenerator.h"
#include "platform/TextHelpers.h"
#include "screens/EndingScreen.h"
#include "screens/GameScreens.h"
#include "screens/SaveLoadScreen.h"
#include "screens/character/CharacterScreen.h"
#include "support/MessageBoxPages.h"
#include "support/OpenThingWalks.h"
#include "support/PlayDriver.h"
#include "support/SpoiledFrame.h"

namespace {

// The catalogue's Sword, for a walk that needs a weapon a shop pays for.
constexpr u8 kKindSword = 14;

struct Walk {
  const char* name;
  // Where the walk begins: an area of the main world ("STARTGAME" is the
  // new game's own place), the facing there and the clock (0: the new
  // game's 06:00).
  const char* from;
  i32 facing;
  u32 time;
  const char* keys;
  // The end.
  const char* map;
  i32 x, y, endFacing;
  u32 endTime;
  std::vector<std::string> sounds;
  const char* message;
  int question;
  // What the walk left in the world, when it names them: an area of the
  // map the walk ends on and its state, an item the party carries by its
  // tag.
  const char* area = nullptr;
  int areaState = -1;
  const char* packTag = nullptr;
  // The front left member's hit points at the end, when given.
  i32 firstMemberHp = -1;
  // The screen the walk ends on, and whether the named area then holds a
  // pile (a shop's stock), when given.
  u32 endScreen = kScreenAdventure;
  i32 areaHasPile = -1;
  // Before the keys: what the walk sets up (a bow in hand, a monster
  // weakened ...), and the generator's seed (0: as the game left it).
  void (*prepare)(PlayDriver&) = nullptr;
  u32 seed = 0;
  // At the end: the front left member's experience and the monsters left
  // on the map, when given.
  i32 firstMemberXp = -1;
  i32 monstersLeft = -1;
  // The front left member's spell points at the end, when given.
  i32 firstMemberSp = -1;
  // The party's gold and its number of members at the end, when given.
  i32 partyGold = -1;
  i32 partyMembers = -1;
};

// --- What battle walks set up ---

Map* CurrentMap(PlayDriver& driver) { return driver.Adventure()->currentMap; }

void RemoveMonster(PlayDriver& driver, i32 id) {
  Map* map = CurrentMap(driver);
  if (MonsterInstance* monster = map->FindMonster(id)) {
    map->RemoveMonsterFromCell(monster);
    map->RemoveMonster(monster);
  }
}

void SetMonsterHp(PlayDriver& driver, i32 id, i32 hp) {
  if (MonsterInstance* monster = CurrentMap(driver)->FindMonster(id)) monster->hp = hp;
}

// The west corridor's two lesser wolves, in one cell.
constexpr i32 kWolf = 1, kLesserWolf = 2;

void NoWolves(PlayDriver& driver) {
  RemoveMonster(driver, kWolf);
  RemoveMonster(driver, kLesserWolf);
}

void OneWoundedWolf(PlayDriver& driver) {
  RemoveMonster(driver, kLesserWolf);
  SetMonsterHp(driver, kWolf, 3);
}

// A short bow in the front left member's hands, five arrows in the quiver.
void ABowInHand(PlayDriver& driver) { ABowAndAQuiverOf(driver, 5); }

void BowAndOneWoundedWolf(PlayDriver& driver) {
  OneWoundedWolf(driver);
  ABowInHand(driver);
}

// Orrin the bandit at his last hit point, the party beside him with a
// blow that cannot miss.
void BesideAWoundedOrrin(PlayDriver& driver) {
  constexpr i32 kOrrin = 4;
  Map* map = CurrentMap(driver);
  SetMonsterHp(driver, kOrrin, 1);
  map->partyX = 4;
  map->partyY = 8;
  driver.Adventure()->ComputeViewCells(1);
  Character* member = driver.game.party->members[0];
  member->damageMin = member->damageMax = 40;
}

// The front left member's spell book opened on a school (its spells
// learnt first), or on the magic items.
Character& FirstMember(PlayDriver& driver) { return *driver.game.party->members[0]; }

void OpenOnSchool(PlayDriver& driver, u32 school) {
  Character& member = FirstMember(driver);
  constexpr u32 kBless = 2, kMentalShield = 11, kCurse = 17;
  for (u32 spell : {kBless, kMentalShield, kCurse}) member.LearnSpell(spell);
  member.firstSchool = (u8)school;
  member.readySpell = -1;
}

void SparksAtOneWoundedWolf(PlayDriver& driver) {
  OneWoundedWolf(driver);
  OpenOnSchool(driver, kSchoolAttack);
}

void BlessReady(PlayDriver& driver) { OpenOnSchool(driver, kSchoolHealing); }

void MentalShieldReady(PlayDriver& driver) {
  OpenOnSchool(driver, kSchoolProtection);
  FirstMember(driver).sp = 200;
}

void CurseAtOneWolf(PlayDriver& driver) {
  RemoveMonster(driver, kLesserWolf);
  OpenOnSchool(driver, kSchoolCurse);
}

// A new game made current on its square, facing south as it starts, drawn
// as the game shows it; 1 when it started.
int StartOnTheSquare(PlayDriver& driver) {
  if (driver.Init() != 1 || driver.Start() != 1) return 0;
  driver.Adventure()->ComputeViewCells(2);
  driver.Repaint();
  driver.Ticks(2);
  return 1;
}

// A new game made current in the cellar wing, the wolves' hall two steps
// ahead, with a second member hired; 1 when all of it went through.
int StartInTheCellarWingAsTwo(PlayDriver& driver) {
  if (driver.Init() != 1 || driver.Start() != 1) return 0;
  AdventureScreen* adventure = driver.Adventure();
  if (adventure->ChangeMap("cellarwing", 0, 0, 0) != 1u) return 0;
  adventure->ComputeViewCells(1);
  driver.Repaint();
  driver.Ticks(2);
  driver.game.party->AddMember(driver.game.roster->At(1));
  driver.Repaint();
  return 1;
}

// Two Heal scrolls after the starting staff, the member wounded.
void HealScrollsAndAWound(PlayDriver& driver) {
  Character& member = FirstMember(driver);
  constexpr u32 kScroll = 85, kHeal = 8;
  Item* scrolls = driver.game.items->CreateItem(kScroll, 0);
  scrolls->enchantment = kHeal;
  scrolls->amount = 2;
  member.AddItem(scrolls);
  member.hp = 10;
  constexpr u8 kMagicItemsPage = 5;
  member.firstSchool = kMagicItemsPage;
  member.readySpell = -1;
}

// A lone member with a few hit points left: the wolves' bites end her.
void OneWoundedMember(PlayDriver& driver) { FirstMember(driver).hp = 6; }

// A Fireball cast by the front left member from three cells north of the
// wolves' cell, both wolves at their last hit point.
void FireballAtTheWolves(PlayDriver& driver) {
  SetMonsterHp(driver, kWolf, 1);
  SetMonsterHp(driver, kLesserWolf, 1);
  AdventureScreen* adventure = driver.Adventure();
  adventure->currentMap->partyX = 10;
  adventure->currentMap->partyY = 1;
  adventure->ComputeViewCells(2);
  adventure->actor = driver.game.party->members[0];
  constexpr u32 kFireball = 23;
  if (adventure->StartFlyingEffect(driver.game.spells->GetSpell(kFireball), 0, 0, 1, 0, nullptr, 0))
    adventure->BeginViewAnimation();
}

const Walk kWalks[] = {
    {"into the south wall: three steps and a bump that costs no minute", "STARTGAME", 2, 0, "up up up up",
     "city01", 8, 12, 2, 363, {"step_rock", "step_rock2", "step_ground"}, "", 0},
    {"the lever opens the cellar door: down the stairs and up again", "STARTGAME", 2, 0,
     "up right up up up up up left action tick40 action left up right tick20 up action right action",
     "city01", 4, 10, 1, 368,
     {"step_rock", "step_ground", "step_ground2", "step_ground", "step_ground2", "step_ground", "lever",
      "ddoor_slide", "step_ground2", "step_ground2", "stairdown", "stairup"},
     "", 0},
    {"a full turn on the spot is free", "STARTGAME", 2, 0, "left left left left right right right right",
     "city01", 8, 9, 2, 360, {}, "", 0},
    {"the hour turns in the middle of a walk", "STARTGAME", 3, 418, "up up up",
     "city01", 11, 9, 3, 421, {"step_rock", "step_rock2", "step_rock"}, "", 0},
    {"the town circle to the add-on world, down its cave stairs and up again", "STARTGAME", 2, 0,
     "left up up up up up up left up up up right up left up up up up right up down down action "
     "up up left up up right up action left left action",
     "frost01", 5, 1, 1, 380,
     {"step_rock2", "step_rock", "step_rock2", "step_rock", "step_rock2", "step_rock", "step_rock",
      "step_rock2", "step_rock", "step_rock", "step_ground", "step_ground2", "step_ground", "step_ground2",
      "step_ground2", "spellteleport", "step_nature2", "step_nature", "step_nature", "step_nature2",
      "step_nature2", "stairdown", "stairup"},
     "", 0},
    {"out by the town gate, and the forest's way back answered no", "STARTGAME", 2, 0,
     "left up up up up up up left up up up right up up up left left up softright",
     "forest01", 1, 4, 1, 373, {}, "", 0},
    {"a hole that is always open: the fall", "cellarwing", 3, 0, "up up right up",
     "dungeon02", 2, 1, 2, 363, {"step_dungeon2", "step_dungeon", "step_dungeon", "fall", "hitclub"}, "", 0},
    {"a hole that asks first, answered yes", "cellarwing", 3, 0, "up up up up right up softleft",
     "dungeon02", 2, 1, 2, 365, {}, "", 0},
    {"a hole that asks first, answered no: a step back", "cellarwing", 3, 0, "up up up up right up softright",
     "dungeon01", 15, 1, 2, 365, {}, "", 0},
    {"the garden's bush feeds once a day", "STARTGAME", 2, 0, "left up up up right action action tick action",
     "city01", 11, 9, 2, 363, {"step_rock2", "step_rock", "step_rock2", "eat"},
     "You can't find mellow fruits on the bush.", 0},
    {"herb flowers are picked into the pack", "STARTGAME", 2, 0, "left up up up right up up action",
     "city01", 11, 11, 2, 365, {}, "You pick seasoned flowers.", 0, nullptr, -1, "herb"},
    {"the town well stands in a walkable cell: the party steps onto it", "STARTGAME", 0, 0, "up up", "city01", 8,
     7, 0, 362, {"step_ground", "step_ground2"}, "", 0},
    {"the town well greets the morning, answers by chance and tells of the locked cell, all in one message",
     "STARTGAME", 0, 0, "up action", "city01", 8, 8, 0, 361, {},
     "Morning light dances on the water. The water tastes sweet. (You have a new quest.)", 0, nullptr, -1, nullptr,
     -1, kScreenAdventure, -1, nullptr, 7},
    {"the town well at night: its second answer tells no news again", "STARTGAME", 0, 1320,
     "up action action action", "city01", 8, 8, 0, 1321, {}, "The well is dark and quiet. The water tastes sweet.", 0,
     nullptr, -1, nullptr, -1, kScreenAdventure, -1, nullptr, 7},
    {"the lever's first pull tells of the door beside it and the key behind it in one message", "STARTGAME", 2, 0,
     "up right up up up up up left action", "city01", 3, 10, 2, 366, {},
     "The cellar door on your left grinds open. You found: Cell key.", 0, "lever", 1, "cellkey"},
    {"the locked cellar door, used before the lever, points to the lever", "STARTGAME", 2, 0,
     "up right up up up up left action", "city01", 4, 10, 2, 365, {},
     "The cellar door is locked fast. The lever beside it, on your right, works it.", 0, "dungeondoor", 0},
    {"the old well gives its water once a day, the magic stone works once: its level told as its message goes",
     "STARTGAME", 2, 0,
     "left up up up up up up up right up left action action action right up left action action action action",
     "city01", 15, 11, 3, 369,
     {"step_rock2", "step_rock", "step_rock2", "step_rock", "step_rock2", "step_rock", "step_ground2",
      "step_ground2", "well", "message", "step_ground", "magichappen", "leveladvance", "message"},
     "You're touching the stone, but nothing happens.", 0, "magicstone", 1},
    {"the rune in the lower cellar's floor spits poison at the party", "dungeon02", 3, 0,
     "up up up up right up up right up up",
     "dungeon02", 4, 3, 1, 368,
     {"step_dungeon2", "step_dungeon", "step_dungeon2", "step_dungeon", "step_dungeon", "step_dungeon2",
      "step_dungeon2", "step_dungeon", "spellcurse", "spellhitpoison"},
     "", 0},
    {"the trap corridor: the blades cut, a plate wakes the fire trap, the wall of force pushes back",
     "cellarwing", 3, 0, "up up up up up right up up up up up tick8 up",
     "dungeon01", 16, 6, 2, 371,
     {"step_dungeon2", "step_dungeon", "step_dungeon2", "step_dungeon", "step_dungeon2", "step_dungeon2",
      "step_dungeon", "step_dungeon2", "speartrap", "step_dungeon", "step_dungeon2", "floorbutton_down",
      "spellblast", "spellhit1", "floorbutton_up", "step_dungeon", "magichappen"},
     "The wall of force pushes you back.", 0, "wallofforce", 1, nullptr, 23},
    {"the button lowers the wall of force, the chamber's plate raises the gate", "cellarwing", 3, 0,
     "up up up up up right up up up up up tick8 left action right up up right up up up",
     "dungeon01", 13, 8, 1, 375,
     {"step_dungeon2", "step_dungeon", "step_dungeon2", "step_dungeon", "step_dungeon2", "step_dungeon2",
      "step_dungeon", "step_dungeon2", "speartrap", "step_dungeon", "step_dungeon2", "floorbutton_down",
      "spellblast", "spellhit1", "button_on", "floorbutton_up", "step_dungeon", "step_dungeon2", "step_dungeon2",
      "step_dungeon", "step_dungeon2", "floorbutton_down", "ddoor_slide"},
     "The plate sinks and the gate rises.", 0, "trapgate", 1},
    {"the automap opens on star, takes the arrows while open and closes on star", "STARTGAME", 2, 0,
     "star left left action up up star up",
     "city01", 8, 10, 2, 361, {"message", "message", "step_rock"}, "", 0},
    {"to the well keeper, through his talk to his question, answered no, and bye", "STARTGAME", 0, 0,
     "up right up left action softleft softright softleft",
     "city01", 9, 8, 0, 362, {"step_ground", "step_ground", "message", "message", "message"}, "", 0},
    {"the armourer's door opens the shop on its fresh stock", "STARTGAME", 2, 0,
     "right up up up up right up up up up up",
     "city01", 4, 5, 0, 368,
     {"step_rock2", "step_rock", "step_rock2", "step_rock", "step_ground", "step_ground2", "step_rock",
      "step_ground2", "door_enter"},
     "", 0, "shopdoor", 0x3E, nullptr, -1, kScreenCharacter, 1},
    {"the inn's door opens the inn, and star leads back", "STARTGAME", 2, 0,
     "left up up up up up left up up up up up tick star",
     "city01", 13, 5, 0, 369,
     {"step_rock2", "step_rock", "step_rock2", "step_rock", "step_rock2", "step_ground2", "step_ground",
      "step_rock2", "step_ground", "door_enter", "message"},
     "", 0},
    {"a night at the town inn: paid for, asleep at nine, awake at five", "STARTGAME", 2, 1251,
     "left up up up up up left up up up up up tick 8 softleft tick200 star",
     "city01", 13, 5, 0, 1740,
     {"step_rock2", "step_rock", "step_rock2", "step_rock", "step_rock2", "step_ground2", "step_ground",
      "step_rock2", "step_ground", "door_enter", "message", "message", "message", "sleep", "message"},
     "", 0, nullptr, -1, nullptr, -1, kScreenAdventure, -1, nullptr, 0, -1, -1, -1, 50 - 40, 1},
    {"a card duel at the town inn, given up: the bet lost, the farewell, back at the inn", "STARTGAME", 2, 0,
     "left up up up up up left up up up up up tick 7 softleft tick40 softright softleft softright action tick star",
     "city01", 13, 5, 0, 369,
     {"step_rock2", "step_rock", "step_rock2", "step_rock", "step_rock2", "step_ground2", "step_ground",
      "step_rock2", "step_ground", "door_enter", "message", "message", "message", "message", "message", "message",
      "message"},
     "", 0, nullptr, -1, nullptr, -1, kScreenAdventure, -1, nullptr, 0x5EED, -1, -1, -1, 0, 1},
    {"a hireling of the town inn joins the party", "STARTGAME", 2, 0,
     "left up up up up up left up up up up up tick 6 right action softright star",
     "city01", 13, 5, 0, 369,
     {"step_rock2", "step_rock", "step_rock2", "step_rock", "step_rock2", "step_ground2", "step_ground",
      "step_rock2", "step_ground", "door_enter", "message", "click", "click", "message"},
     "", 0, nullptr, -1, nullptr, -1, kScreenAdventure, -1, nullptr, 0, -1, -1, -1, 50, 2},
    {"the weaver's door opens her talk, bye leads back", "STARTGAME", 2, 0,
     "left up up up up up up right up up tick softleft",
     "city01", 14, 10, 2, 367,
     {"step_rock2", "step_rock", "step_rock2", "step_rock", "step_rock2", "step_rock", "step_ground", "message"},
     "", 0},
    {"the empty house's door stays shut", "STARTGAME", 2, 0, "left up up up up up up up right up up up right up",
     "city01", 15, 12, 1, 370,
     {"step_rock2", "step_rock", "step_rock2", "step_rock", "step_rock2", "step_rock", "step_ground2",
      "step_ground2", "step_ground", "step_ground2", "door_closed"},
     "it's empty.", 0},
    {"the fine armoury is closed at night", "STARTGAME", 2, 1320, "left up up left up up up left up left up",
     "city01", 9, 6, 2, 1326,
     {"step_rock2", "step_rock", "step_ground", "step_ground2", "step_rock", "step_rock", "door_closed"},
     "It's closed in the night-time.", 0, "finearms", 0x4E, nullptr, -1, kScreenAdventure, 0},
    {"the barrel by the south wall opens on what the searchers left", "STARTGAME", 2, 0,
     "left up up up up up up up right up up up left up right action",
     "city01", 16, 12, 2, 371,
     {"step_rock2", "step_rock", "step_rock2", "step_rock", "step_rock2", "step_rock", "step_ground2",
      "step_ground2", "step_ground", "step_ground2", "step_ground2", "message"},
     "", 0, "barrel", 1, nullptr, -1, kScreenCharacter, 1},
    {"the barrel's items: the next one under the cursor, then star closes the screen", "STARTGAME", 2, 0,
     "left up up up up up up up right up up up left up right action right star",
     "city01", 16, 12, 2, 371,
     {"step_rock2", "step_rock", "step_rock2", "step_rock", "step_rock2", "step_rock", "step_ground2",
      "step_ground2", "step_ground", "step_ground2", "step_ground2", "message", "click", "message"},
     "", 0, "barrel", 1, nullptr, -1, kScreenAdventure, 1},
    {"the barrel emptied, a sword dropped into it and taken back: the emptied barrel holds no pile", "STARTGAME", 2,
     0,
     "left up up up up up up up right up up up left up right action action action action softleft 6 star action "
     "action star",
     "city01", 16, 12, 2, 371,
     {"step_rock2", "step_rock", "step_rock2", "step_rock", "step_rock2", "step_rock", "step_ground2",
      "step_ground2", "step_ground", "step_ground2", "step_ground2", "message", "money", "wear", "wear", "message",
      "message", "unwear", "message", "message", "wear", "message"},
     "", 0, "barrel", 1, nullptr, -1, kScreenAdventure, 0},
    {"a member's digit opens the items page, the pages turn, the digit again closes", "STARTGAME", 2, 0,
     "1 softright softright softright softright 1",
     "city01", 8, 9, 2, 360, {"message", "message", "message", "message", "message", "message"}, "", 0,
     nullptr, -1, nullptr, -1, kScreenAdventure},
    {"pound on the character screen goes to the title menu", "STARTGAME", 2, 0, "1 pound",
     "city01", 8, 9, 2, 360, {"message", "message"}, "", 0, nullptr, -1, nullptr, -1, kScreenTitle},
    {"the chamber's sphere restores the casters", "cellarwing", 3, 0,
     "up up up up up right up up up up up tick8 left action right up up right up up up right action",
     "dungeon01", 13, 8, 0, 375, {}, "You touch the sphere and feel your mana is restored.", 0, "spherestand", 1},
    {"the lever's key opens the cellar's locked cell", "STARTGAME", 2, 0,
     "up right up up up up up left action tick40 action left up right tick20 up action "
     "left up up up up right up up up right up action tick30 up up",
     "dungeon01", 4, 4, 1, 377,
     {"step_rock", "step_ground", "step_ground2", "step_ground", "step_ground2", "step_ground", "lever",
      "ddoor_slide", "step_ground2", "step_ground2", "stairdown", "step_dungeon", "step_dungeon2", "step_dungeon",
      "step_dungeon2", "step_dungeon2", "step_dungeon", "step_dungeon2", "ddoor_slide", "step_dungeon2",
      "step_dungeon"},
     "", 0, "celldoor", 1, "cellkey"},
    // Battles, on the seeded generator.
    {"a melee kill: the wolf's bite misses, the blow kills it", "cellarwing", 1, 0, "up left up softleft",
     "dungeon01", 10, 2, 2, 362, {"step_dungeon2", "step_dungeon2", "hitmiss", "hitclub"},
     "You received 100 Xp.\r", 0, nullptr, -1, nullptr, -1, kScreenAdventure, -1, OneWoundedWolf, 7, 100, 5},
    {"a bow kill at distance 3", "cellarwing", 1, 0, "up left softleft tick10",
     "dungeon01", 10, 1, 2, 361, {"step_dungeon2", "hitbowshort", "hitbowhit"},
     "You received 100 Xp.\r", 0, nullptr, -1, nullptr, -1, kScreenAdventure, -1, BowAndOneWoundedWolf, 7, 100, 5},
    {"one Fireball's landing kills both wolves of one cell", "cellarwing", 1, 0, "tick20",
     "dungeon01", 10, 1, 2, 360, {"spellhit1"},
     "You received 100 Xp.\r", 0, nullptr, -1, nullptr, -1, kScreenAdventure, -1, FireballAtTheWolves, 7, 200, 5},
    {"Orrin speaks as he dies, two pages, and is gone", "cellarwing", 1, 0, "softleft tick softleft softleft",
     "dungeon01", 4, 8, 1, 360, {"hitclub", "message", "message"},
     "You received 128 Xp.\r", 0, nullptr, -1, nullptr, -1, kScreenAdventure, -1, BesideAWoundedOrrin, 7, 128, 6},
    // A cast of each school and of a scroll.
    {"Sparks fly from the book and kill the wounded wolf", "cellarwing", 1, 0, "up left softright action tick20",
     "dungeon01", 10, 1, 2, 361, {"step_dungeon2", "page", "message", "spellsparks", "spellhit1"},
     "You received 100 Xp.\r", 0, nullptr, -1, nullptr, -1, kScreenAdventure, -1, SparksAtOneWoundedWolf, 7, -1, 5, 27},
    {"Bless over the party", "cellarwing", 1, 0, "softright action tick20",
     "dungeon01", 11, 1, 1, 360, {"page", "message", "spellparty"},
     "", 0, nullptr, -1, nullptr, -1, kScreenAdventure, -1, BlessReady, 7, -1, -1, 12},
    {"a Mental shield paid from the spell points", "cellarwing", 1, 0, "softright action tick20",
     "dungeon01", 11, 1, 1, 360, {"page", "message", "spellparty"},
     "", 0, nullptr, -1, nullptr, -1, kScreenAdventure, -1, MentalShieldReady, 7, -1, -1, 140},
    {"a Curse on the wolf", "cellarwing", 1, 0, "up left softright action tick20",
     "dungeon01", 10, 1, 2, 362, {"step_dungeon2", "page", "message", "spellcurse", "spellhit2", "message"},
     "", 0, nullptr, -1, nullptr, -1, kScreenAdventure, -1, CurseAtOneWolf, 7, -1, 6, 22},
    {"a Heal scroll read from the magic items, its target chosen by digit", "cellarwing", 1, 0,
     "softright down action 1 tick20",
     "dungeon01", 11, 1, 1, 360, {"page", "message", "spellparty"},
     "", 0, nullptr, -1, nullptr, 27, kScreenAdventure, -1, HealScrollsAndAWound, 7, -1, -1, 42},
    {"a lone wounded member falls to the two wolves", "cellarwing", 1, 0, "up left up softleft",
     "", -1, -1, -1, 362, {"step_dungeon2", "step_dungeon2", "diewoman", "hitbite"},
     "", 0, nullptr, -1, nullptr, -1, kScreenGameOver, -1, OneWoundedMember, 7},
    {"a blow tears the web across the short way west", "cellarwing", 1, 0, "up left up up right softleft up",
     "dungeon01", 9, 3, 1, 364,
     {"step_dungeon2", "step_dungeon2", "step_dungeon", "step_dungeon", "spellsparks", "spellhit1"},
     "", 0, "web", 1, nullptr, -1, kScreenAdventure, -1, NoWolves, 7},
    {"a blow brings the cracked wall down and opens the niche", "cellarwing", 1, 0,
     "up left up up up up up left softleft up up",
     "dungeon01", 12, 6, 3, 368,
     {"step_dungeon2", "step_dungeon2", "step_dungeon", "step_dungeon2", "step_dungeon", "step_dungeon2", "hitaxe",
      "step_dungeon2", "step_dungeon"},
     "", 0, nullptr, -1, nullptr, -1, kScreenAdventure, -1, NoWolves, 7},
    {"the spider egg breaks at the first blow and the second finds nothing", "cellarwing", 3, 0,
     "up up up up up right up up up up up tick8 left action right up up right up up up up right softleft softleft",
     "dungeon01", 12, 8, 0, 376,
     {"step_dungeon2", "step_dungeon", "step_dungeon2", "step_dungeon", "step_dungeon2", "step_dungeon2",
      "step_dungeon", "step_dungeon2", "speartrap", "step_dungeon", "step_dungeon2", "floorbutton_down",
      "spellblast", "spellhit1", "button_on", "floorbutton_up", "step_dungeon", "step_dungeon2", "step_dungeon2",
      "step_dungeon", "step_dungeon2", "floorbutton_down", "ddoor_slide", "floorbutton_up", "ddoraway_close",
      "step_dungeon", "hitknife", "hitmiss"},
     "", 0, "egg", 1, nullptr, -1, kScreenAdventure, -1, nullptr, 7},
};

// A failing walk names itself, where gtest would print the walk's bytes.
void PrintTo(const Walk& walk, std::ostream* out) { *out << '"' << walk.name << '"'; }

class WalkReplay : public ::testing::TestWithParam<Walk> {};

TEST_P(WalkReplay, EndsWhereItMust) {
  const Walk& walk = GetParam();
  SCOPED_TRACE(walk.name);
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  ASSERT_EQ(driver.Start(), 1);
  AdventureScreen* adventure = driver.Adventure();
  ASSERT_NE(adventure, nullptr);
  if (std::string(walk.from) != "STARTGAME") {
    ASSERT_EQ(adventure->ChangeMap(walk.from, 0, 0, 0), 1u);
  }
  adventure->ComputeViewCells(walk.facing);
  if (walk.time) adventure->gameTime = walk.time;
  // The walk's start is set by hand: the screen is drawn as the game
  // would show it.
  driver.Repaint();
  driver.Ticks(2);
  if (walk.prepare) {
    walk.prepare(driver);
    driver.Repaint();
  }
  if (walk.seed) SeedRandom(walk.seed);
  driver.MarkSounds();
  ASSERT_EQ(driver.Keys(walk.keys), 1);
  EXPECT_EQ(driver.MapName(), walk.map);
  EXPECT_EQ(driver.PartyX(), walk.x);
  EXPECT_EQ(driver.PartyY(), walk.y);
  EXPECT_EQ(driver.Facing(), walk.endFacing);
  EXPECT_EQ(driver.GameTime(), walk.endTime);
  if (!walk.sounds.empty()) {
    EXPECT_EQ(driver.SoundsSinceMark(), walk.sounds);
  }
  EXPECT_EQ(driver.MessageText(), walk.message);
  EXPECT_EQ(driver.QuestionUp(), walk.question);
  EXPECT_EQ(driver.CurrentScreenId(), walk.endScreen);
  if (walk.area) {
    const MapArea* area = adventure->currentMap ? adventure->currentMap->FindAreaByName(walk.area) : nullptr;
    ASSERT_NE(area, nullptr) << walk.area;
    EXPECT_EQ(area->state, walk.areaState) << walk.area;
    if (walk.areaHasPile >= 0) {
      EXPECT_EQ(area->pile != 0, walk.areaHasPile != 0) << walk.area;
    }
  }
  if (walk.firstMemberHp >= 0) {
    ASSERT_NE(driver.game.party->members[0], nullptr);
    EXPECT_EQ(driver.game.party->members[0]->hp, walk.firstMemberHp);
  }
  if (walk.firstMemberXp >= 0) {
    ASSERT_NE(driver.game.party->members[0], nullptr);
    EXPECT_EQ(driver.game.party->members[0]->xp, walk.firstMemberXp);
  }
  if (walk.monstersLeft >= 0) {
    ASSERT_NE(adventure->currentMap, nullptr);
    EXPECT_EQ(adventure->currentMap->monsters.Count(), walk.monstersLeft);
  }
  if (walk.firstMemberSp >= 0) {
    EXPECT_EQ(driver.game.party->members[0]->sp, walk.firstMemberSp);
  }
  if (walk.partyGold >= 0) {
    EXPECT_EQ(driver.game.party->gold, (u32)walk.partyGold);
  }
  if (walk.partyMembers >= 0) {
    EXPECT_EQ(driver.game.party->CountMembers(), walk.partyMembers);
  }
  if (walk.packTag) {
    EXPECT_TRUE(driver.game.party->HasItem(walk.packTag)) << walk.packTag;
  }
}

std::string WalkName(const ::testing::TestParamInfo<Walk>& info) { return "walk" + std::to_string(info.index); }

INSTANTIATE_TEST_SUITE_P(DemoWorld, WalkReplay, ::testing::ValuesIn(kWalks), WalkName);

// Past the old well (drunk from, its second draw refused) to the magic
// stone in the town's corner, which the party then faces.
constexpr const char* kToTheMagicStone = "left up up up up up up up right up left action action action right up left";

// The stone's touch gives the front left member the experience of her next
// level. The "ok" that takes its message away tells that level at once:
// the level-up box is up with its sound, the member is at level 2 on it,
// before any other key.
TEST(MagicStoneWalk, TheOkOnTheStonesMessageBringsTheLevelUpBox) {
  PlayDriver driver;
  ASSERT_EQ(StartOnTheSquare(driver), 1);
  Character& member = *driver.game.party->members[0];
  ASSERT_EQ(driver.Keys(kToTheMagicStone), 1);
  ASSERT_EQ(driver.Keys("action"), 1);
  ASSERT_EQ(driver.MessageText(), "By touching the magic stone, one of the characters reached the next level.");
  ASSERT_EQ(member.level, 1u) << "the stone gives the experience; the level is the check's";

  driver.MarkSounds();
  ASSERT_EQ(driver.Keys("action"), 1);
  EXPECT_EQ(driver.MessageText(), "");
  EXPECT_EQ(driver.MessageBoxUp(), 1) << "the level-up box follows the ok";
  EXPECT_EQ(member.level, 2u);
  String told;
  told.Format("%s reached level 2.", member.name);
  GameCore::UseAltDigitsA(told);
  EXPECT_EQ(driver.SoundsSinceMark(), std::vector<std::string>{"leveladvance"});
  // The box as the frame shows it, named and whole above the panel.
  const std::vector<std::string> pages = ReadMessageBoxPages(driver);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].rfind(told.CStr(), 0), 0u) << pages[0];
}

// The arrow keys from a pack's first cell to the cell holding the item.
std::string ArrowsTo(const CharacterScreen& screen, const Character* member, const Item* item) {
  std::string arrows;
  for (i32 cell = 0; cell < screen.cellCount && member->inventory->At(screen.cellFirstItem[cell]) != item; ++cell)
    arrows += " right";
  return arrows;
}

// The town barrel's script looks into the barrel when the item screen
// over it closes: closed on nothing of note it says nothing, closed on the
// cell key the party dropped into it, it says where the key lies.
TEST(BarrelWalk, TheBarrelsScriptFindsTheCellKeyDroppedIntoIt) {
  PlayDriver driver;
  ASSERT_EQ(StartOnTheSquare(driver), 1);
  constexpr u32 kKindSmallKey = 75;
  Character* member = driver.game.party->members[0];
  Item* key = driver.game.items->CreateItem(kKindSmallKey, 0);
  ASSERT_NE(key, nullptr);
  key->tag = StrDup("Varnok@cellkey");
  member->AddItem(key);
  ASSERT_EQ(driver.Keys("left up up up up up up up right up up up left up right action"), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenCharacter);
  ASSERT_EQ(driver.Keys("star"), 1);
  EXPECT_EQ(driver.MessageText(), "");
  ASSERT_EQ(driver.Keys("action softleft"), 1);
  CharacterScreen& screen = *CharacterScreenOf(driver.game);
  ASSERT_EQ(driver.Keys((ArrowsTo(screen, member, key) + " 6 star").c_str()), 1);
  EXPECT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
  EXPECT_FALSE(driver.game.party->HasItem("cellkey"));
  EXPECT_EQ(driver.MessageText(), "The cell key lies in the town's barrel, where Harl will look for it.");
}

// The soft-key bar as the frame shows it, rows 203 to 219.
std::vector<u8> ShownSoftKeyBar(const GameCore& game) {
  constexpr i32 kBarTop = 203;
  const u8* rows = game.canvas->frameBuffer + (size_t)kBarTop * Canvas::kWidth;
  return std::vector<u8>(rows, rows + (size_t)(Canvas::kHeight - kBarTop) * Canvas::kWidth);
}

// In a round beside the wolves, a Heal read from a scroll on the first
// member: once the digit has chosen the target the box's "ok" leaves the
// bar, which names the round's keys again while the second member may
// still act; the action key then does what the bar says, it ends the
// turn.
TEST(HealInARoundWalk, TheBarNamesTheRoundsKeysOnceTheTargetIsChosen) {
  PlayDriver driver;
  ASSERT_EQ(StartInTheCellarWingAsTwo(driver), 1);
  AdventureScreen* adventure = driver.Adventure();
  Party* party = driver.game.party;
  ASSERT_NE(party->members[1], nullptr);
  HealScrollsAndAWound(driver);
  SeedRandom(7);
  ASSERT_EQ(driver.Keys("up left softright down action"), 1);
  ASSERT_EQ(adventure->roundFlag, 1u) << "the wolves ahead hold the round";
  ASSERT_EQ(adventure->overlay, (u32)AdventureScreen::kOverlayChooseMember);
  EXPECT_STREQ(adventure->ChooseSoftKeyLabels().middle, "ok");

  ASSERT_EQ(driver.Keys("1 tick10"), 1);
  EXPECT_EQ(adventure->overlay, (u32)AdventureScreen::kOverlayNone);
  EXPECT_EQ(adventure->roundFlag, 1u);
  EXPECT_EQ(adventure->activeCharacter, 1) << "the round handed on to the member who may still act";
  EXPECT_EQ(party->members[1]->roundFlag, 1u);
  const AdventureScreen::SoftKeyLabels labels = adventure->ChooseSoftKeyLabels();
  EXPECT_STREQ(labels.left, "attack");
  EXPECT_STREQ(labels.middle, "end turn");
  EXPECT_STREQ(labels.right, "cast");
  const std::vector<u8> shown = ShownSoftKeyBar(driver.game);
  adventure->DrawSoftKeys();
  EXPECT_EQ(shown, ShownSoftKeyBar(driver.game)) << "the frame shows the bar of the keys as they are";

  ASSERT_EQ(driver.Keys("action"), 1);
  EXPECT_EQ(adventure->roundFlag, 0u) << "the action key ended the turn, as the bar said";
}

// Back from the inn, the adventure screen keeps the member the inn left
// chosen: nobody when nobody is chosen there (no white frame, no "attack"
// or "cast" until a digit chooses), and the first who can act only when
// the member shown there was dismissed and left an empty slot.
TEST(InnWalk, BackFromTheInnTheChosenMemberIsTheOneTheInnLeft) {
  struct Case {
    const char* name;
    const char* atTheInn;  // keys at the inn before star
    i32 chosen;
  };
  const Case cases[] = {
      {"nobody chosen at the inn", "", -1},
      {"the second member shown at the inn, then put back", "2 softright", -1},
      {"the second member shown and dismissed", "2 action", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayDriver driver;
    ASSERT_EQ(driver.Init(), 1);
    ASSERT_EQ(driver.Start(), 1);
    AdventureScreen* adventure = driver.Adventure();
    adventure->ComputeViewCells(2);
    driver.Repaint();
    driver.Ticks(2);
    Party* party = driver.game.party;
    party->AddMember(driver.game.roster->At(1));
    ASSERT_EQ(driver.Keys("2 left up up up up up left up up up up up tick"), 1);
    ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenInn);
    EXPECT_EQ(adventure->activeCharacter, -1) << "the inn lets go of the member chosen outside";
    ASSERT_EQ(driver.Keys(c.atTheInn), 1);
    ASSERT_EQ(driver.Keys("star"), 1);
    ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
    EXPECT_EQ(adventure->activeCharacter, c.chosen);
    const AdventureScreen::SoftKeyLabels labels = adventure->ChooseSoftKeyLabels();
    EXPECT_STREQ(labels.left, c.chosen >= 0 ? "attack" : "");
    EXPECT_STREQ(labels.right, c.chosen >= 0 ? "cast" : "");
    const std::vector<u8> shown = ShownSoftKeyBar(driver.game);
    adventure->DrawSoftKeys();
    EXPECT_EQ(shown, ShownSoftKeyBar(driver.game)) << "the frame shows the bar of the member chosen";
  }
}

// The wolf ahead at its last hit point and a blow that cannot fail to end it.
void OneWolfToKill(PlayDriver& driver) {
  RemoveMonster(driver, kLesserWolf);
  SetMonsterHp(driver, kWolf, 1);
  Character& member = FirstMember(driver);
  member.damageMin = member.damageMax = 40;
}

// A round that ends with nothing left ahead (the wolf killed and the
// message of its experience read, a shot at nothing) lets go of the member
// who opened it; the left or the right soft
// key then chooses that member again without a blow or a spell. The white
// frame and the member's keys come back together: the bar names "attack"
// and "cast", the bar a fresh paint draws.
TEST(RoundEndWalk, TheSoftKeyThatChoosesTheMemberAgainBringsBackItsKeys) {
  const OpenThingWalk ends[] = {
      {"the last wolf ahead killed", "cellarwing", 1, OneWolfToKill, "up left up softleft action", kNothingOpen},
      {"a shot with nothing ahead", "STARTGAME", 2, ABowInHand, "softleft", kNothingOpen},
  };
  for (const OpenThingWalk& end : ends) {
    for (const char* key : {"softleft", "softright"}) {
      SCOPED_TRACE(std::string(end.name) + ", then " + key);
      PlayDriver driver;
      ASSERT_EQ(driver.Init(), 1);
      ASSERT_EQ(driver.Start(), 1);
      AdventureScreen* adventure = driver.Adventure();
      ASSERT_TRUE(PlayOpenThingWalk(driver, end)) << "nothing open, the message read";
      ASSERT_EQ(adventure->roundFlag, 0u) << "nothing ahead ended the round";
      ASSERT_EQ(adventure->activeCharacter, -1) << "the round let go of its member";

      ASSERT_EQ(driver.Keys(key), 1);
      EXPECT_EQ(adventure->activeCharacter, 0) << "the member who opened the round";
      EXPECT_EQ(adventure->roundFlag, 0u) << "no blow, no spell";
      const AdventureScreen::SoftKeyLabels labels = adventure->ChooseSoftKeyLabels();
      EXPECT_STREQ(labels.left, "attack");
      EXPECT_STREQ(labels.right, "cast");
      const std::vector<u8> shown = ShownSoftKeyBar(driver.game);
      adventure->DrawSoftKeys();
      EXPECT_EQ(shown, ShownSoftKeyBar(driver.game)) << "the frame shows the bar of the member chosen";
    }
  }
}

// The panel below the view as the frame shows it: the compass, the
// portraits, the mini map and the soft keys.
std::vector<u8> ShownPanel(const GameCore& game) {
  const u8* rows = game.canvas->frameBuffer + (size_t)AdventureScreen::kPanelTop * Canvas::kWidth;
  return std::vector<u8>(rows, rows + (size_t)(Canvas::kHeight - AdventureScreen::kPanelTop) * Canvas::kWidth);
}

// A new game made current in the cellar, the party on the cell (x, y)
// with the facing given; 1 when all of it went through.
int StartInTheCellarAt(PlayDriver& driver, i32 x, i32 y, i32 facing) {
  if (driver.Init() != 1 || driver.Start() != 1) return 0;
  AdventureScreen* adventure = driver.Adventure();
  if (adventure->ChangeMap("dungeon01", 0, 0, 0) != 1u) return 0;
  adventure->currentMap->partyX = x;
  adventure->currentMap->partyY = y;
  adventure->ComputeViewCells(facing);
  driver.Repaint();
  driver.Ticks(2);
  return 1;
}

// Facing the cellar's cell door with its key, the action key opens it and
// again shuts it. Once the leaf has come to rest, the panel is the one a
// fresh paint of the view draws: the action key says what it does now.
TEST(CellDoorWalk, ThePanelFollowsTheDoorOnceItsLeafComesToRest) {
  PlayDriver driver;
  ASSERT_EQ(StartInTheCellarAt(driver, 2, 1, 3), 1) << "the cellar's arrival, facing east";
  AdventureScreen* adventure = driver.Adventure();
  constexpr u32 kKindSmallKey = 75;
  Item* key = driver.game.items->CreateItem(kKindSmallKey, 0);
  ASSERT_NE(key, nullptr);
  key->tag = StrDup("Varnok@cellkey");
  driver.game.party->members[0]->AddItem(key);
  ASSERT_EQ(driver.Keys("up up up up right up up up right"), 1);
  ASSERT_EQ(driver.PartyX(), 6);
  ASSERT_EQ(driver.PartyY(), 4);
  const MapArea* door = adventure->currentMap->FindAreaByName("celldoor");
  ASSERT_NE(door, nullptr);
  ASSERT_EQ(door->state, 0);
  EXPECT_STREQ(adventure->ChooseSoftKeyLabels().middle, "open");
  const struct {
    const char* keys;
    u8 state;
    const char* label;
  } uses[] = {{"action tick30", 1, "close"}, {"action tick30", 0, "open"}};
  for (const auto& use : uses) {
    SCOPED_TRACE(use.label);
    ASSERT_EQ(driver.Keys(use.keys), 1);
    ASSERT_EQ(adventure->busyCounter, 0u) << "the leaf has come to rest";
    EXPECT_EQ(door->state, use.state);
    EXPECT_STREQ(adventure->ChooseSoftKeyLabels().middle, use.label);
    const std::vector<u8> shown = ShownPanel(driver.game);
    adventure->DrawView(0);
    EXPECT_EQ(shown, ShownPanel(driver.game)) << "the frame shows the panel a fresh paint draws";
  }
}

// The leaf of a door in view, by its area.
const DoorLeafState& LeafOf(AdventureScreen& adventure, const MapArea& door) {
  return *static_cast<DoorLeafState*>(adventure.currentMap->FindObjectState(BrickDoorObject::kClassCode, door.id));
}

// Inside the cellar's cell, facing its door from the west, in a new
// game's first seconds: the animation clock, counted from the game's first
// frame, takes the busy watchdog's two steps a few ticks before the
// opening leaf comes to rest, and the watchdog lets go of the party. The
// leaf moves on by itself; once at rest, the door is open and the panel
// says so, on the frame of that very tick (the driver holds every tick's
// frame against a fresh paint).
TEST(CellDoorWalk, ALeafTheWatchdogLetGoOfBringsThePanelAsItComesToRest) {
  PlayDriver driver;
  ASSERT_EQ(StartInTheCellarAt(driver, 4, 4, 3), 1);
  AdventureScreen* adventure = driver.Adventure();
  const MapArea* door = adventure->currentMap->FindAreaByName("celldoor");
  ASSERT_NE(door, nullptr);
  ASSERT_EQ(driver.Keys("tick13 action"), 1);
  const DoorLeafState& leaf = LeafOf(*adventure, *door);
  ASSERT_TRUE(leaf.IsMoving());
  int letGo = 0;
  constexpr int kLongestOpening = 40;
  for (int tick = 0; tick < kLongestOpening && leaf.IsMoving(); ++tick) {
    if (!letGo && adventure->busyCounter == 0) {
      letGo = 1;
      // The panel is passed over while the leaf moves only so far as the
      // next ticks go, which bring no rest here: a soft-key row left
      // undrawn shows.
      EXPECT_NE(DifferenceOverASpoiledArea(driver, fresh_paint::kSoftKeyBar), "");
    }
    ASSERT_EQ(driver.Keys("tick"), 1);
  }
  ASSERT_TRUE(letGo) << "the watchdog let go of the party while the leaf moved";
  ASSERT_FALSE(leaf.IsMoving());
  EXPECT_EQ(door->state, 1);
}

// In a round beside the wolves, the second member's page opened by her
// digit, its key popup and the first member's digit: the status page's
// title names the member it shows, not the one shown before, and the frame
// is the page drawn afresh with its title, as the page's own digit draws it.
TEST(RoundPageWalk, TheStatusTitleNamesTheMemberADigitSwitchedTo) {
  PlayDriver driver;
  ASSERT_EQ(StartInTheCellarWingAsTwo(driver), 1);
  AdventureScreen* adventure = driver.Adventure();
  Party* party = driver.game.party;
  party->characterView = kViewStatus;
  ASSERT_EQ(driver.Keys("up left up softleft"), 1);
  ASSERT_EQ(adventure->roundFlag, 1u) << "the wolves ahead hold the round";
  ASSERT_EQ(driver.Keys("2"), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenCharacter);
  CharacterScreen& page = *CharacterScreenOf(driver.game);
  EXPECT_EQ(std::string(page.messageText.CStr()), std::string("Status of ") + party->members[1]->name);
  ASSERT_EQ(driver.Keys("softleft 1"), 1);
  ASSERT_EQ(page.view, (u32)kViewStatus);
  ASSERT_EQ(page.activeMember, party->members[0]);
  EXPECT_EQ(std::string(page.messageText.CStr()), std::string("Status of ") + party->members[0]->name);
  const std::vector<u8> shown(driver.game.canvas->frameBuffer, driver.game.canvas->frameBuffer + Canvas::kPixelCount);
  page.Draw();
  page.DrawTitle();
  EXPECT_EQ(shown, std::vector<u8>(driver.game.canvas->frameBuffer,
                                   driver.game.canvas->frameBuffer + Canvas::kPixelCount))
      << "the frame shows the title it remembers";
}

// A round draws no compass on the panel: the round's start, a turn in it
// and a whole redraw leave its place to the panel's picture, so no compass
// points the old way, and the end of the turn draws the facing's compass
// again.
TEST(RoundCompassWalk, NoCompassIsDrawnWhileARoundRuns) {
  PlayDriver driver;
  ASSERT_EQ(StartInTheCellarWingAsTwo(driver), 1);
  AdventureScreen* adventure = driver.Adventure();
  constexpr i32 kWidth = 14, kHeight = 20;
  auto shown = [&] {
    std::vector<u8> pixels;
    for (i32 y = 0; y < kHeight; ++y) {
      const u8* row = driver.game.canvas->frameBuffer + (size_t)(AdventureScreen::kCompassY + y) * Canvas::kWidth;
      pixels.insert(pixels.end(), row + AdventureScreen::kCompassX, row + AdventureScreen::kCompassX + kWidth);
    }
    return pixels;
  };
  // A picture's pixels in a compass-sized square from (left, top).
  auto pictureAt = [](const Image* image, i32 left, i32 top) {
    std::vector<u8> pixels;
    for (i32 y = 0; y < kHeight; ++y)
      for (i32 x = 0; x < kWidth; ++x) pixels.push_back(image->pixels[(top + y) * image->width + left + x]);
    return pixels;
  };
  // What the frame shows at the compass's place: the facing whose compass
  // it is, -1 for the panel's own picture there, -2 for anything else.
  auto compassShown = [&] {
    const std::vector<u8> pixels = shown();
    for (i32 facing = 0; facing < 4; ++facing)
      if (pixels == pictureAt(adventure->compassImages[facing], 0, 0)) return facing;
    const i32 panelTop = AdventureScreen::kCompassY - AdventureScreen::kPanelTop;
    return pixels == pictureAt(adventure->panelImage, AdventureScreen::kCompassX, panelTop) ? -1 : -2;
  };
  ASSERT_NE(adventure->panelImage, nullptr);
  for (const Image* compass : adventure->compassImages) {
    ASSERT_NE(compass, nullptr);
    ASSERT_EQ(compass->width, kWidth);
    ASSERT_EQ(compass->height, kHeight);
  }
  constexpr i32 kSouth = 2, kEast = 3;
  ASSERT_EQ(driver.Keys("up left up"), 1);
  ASSERT_EQ(driver.Facing(), kSouth);
  EXPECT_EQ(compassShown(), kSouth) << "outside a round the facing's compass";
  ASSERT_EQ(driver.Keys("softleft"), 1);
  ASSERT_EQ(adventure->roundFlag, 1u) << "the first blow opened a round";
  EXPECT_EQ(compassShown(), -1) << "the round's start leaves the panel there";
  ASSERT_EQ(driver.Keys("left"), 1);
  ASSERT_EQ(driver.Facing(), kEast);
  EXPECT_EQ(compassShown(), -1) << "a turn in the round draws no compass, nor keeps the old one";
  // The second member's digit opens her page; star brings the screen back
  // drawn whole, the round still on.
  ASSERT_EQ(driver.Keys("2 star"), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
  ASSERT_EQ(adventure->roundFlag, 1u);
  EXPECT_EQ(compassShown(), -1) << "a whole redraw in the round leaves the panel there";
  ASSERT_EQ(driver.Keys("action"), 1);
  ASSERT_EQ(adventure->roundFlag, 0u) << "the action key ended the turn";
  EXPECT_EQ(compassShown(), kEast);
}

// In a round the white frame goes on to the next member who may act, the
// back row too: the bar still offers "attack", and the press says why a
// member behind the living front row can't strike.
TEST(BackRowWalk, TheRoundHandsOnToABackRowMemberWhoCannotStrike) {
  PlayDriver driver;
  ASSERT_EQ(StartInTheCellarWingAsTwo(driver), 1);
  AdventureScreen* adventure = driver.Adventure();
  Party* party = driver.game.party;
  for (i32 slot = 0; slot < HirelingRoster::kHirelingCount && party->CountMembers() < 3; ++slot) {
    Character* character = driver.game.roster->At(slot);
    if (character && !character->IsHired()) party->AddMember(character);
  }
  ASSERT_NE(party->members[2], nullptr);
  // The wolves outlast the blows.
  SetMonsterHp(driver, kWolf, 1000);
  SetMonsterHp(driver, kLesserWolf, 1000);
  ASSERT_EQ(driver.Keys("up left up softleft softleft"), 1);
  ASSERT_EQ(adventure->roundFlag, 1u);
  EXPECT_EQ(adventure->activeCharacter, 2) << "the front row has struck: the back left member acts";
  EXPECT_STREQ(adventure->ChooseSoftKeyLabels().left, "attack");
  ASSERT_EQ(driver.Keys("softleft"), 1);
  EXPECT_EQ(driver.MessageText(), "Only the first two characters can hit during a battle.");
  EXPECT_EQ(party->members[2]->roundFlag, 1u) << "the refusal keeps her action";
  EXPECT_EQ(adventure->activeCharacter, 2);
}

// The town well and the cellar stairs stand in walkable cells: the party
// steps onto them (the stairs take it nowhere), and the view drawn there
// is the one drawn with the cell emptied: neither is drawn under the
// party.
TEST(OwnCellWalk, TheWellAndTheStairsAreNotDrawnUnderTheParty) {
  constexpr u8 kWell = 136, kStairDown = 43;
  struct Case {
    const char* name;
    i32 facing;
    const char* keys;
    i32 x, y;
    u8 kind;
  };
  const Case cases[] = {
      {"the town well", 0, "up up", 8, 7, kWell},
      {"the cellar stairs", 2, "up right up up up up up left action tick40 action left up right tick20 up up", 4, 12,
       kStairDown},
  };
  auto view = [](const GameCore& game) {
    const u8* pixels = game.canvas->frameBuffer;
    return std::vector<u8>(pixels, pixels + (size_t)AdventureScreen::kPanelTop * Canvas::kWidth);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PlayDriver driver;
    ASSERT_EQ(driver.Init(), 1);
    ASSERT_EQ(driver.Start(), 1);
    AdventureScreen* adventure = driver.Adventure();
    adventure->ComputeViewCells(c.facing);
    driver.Repaint();
    driver.Ticks(2);
    ASSERT_EQ(driver.Keys(c.keys), 1);
    ASSERT_EQ(driver.MapName(), "city01");
    ASSERT_EQ(driver.PartyX(), c.x);
    ASSERT_EQ(driver.PartyY(), c.y);
    MapCell* cell = adventure->currentMap->GetCell(c.x, c.y);
    ASSERT_EQ(cell->kind, c.kind);
    adventure->DrawView(0);
    const std::vector<u8> standingOnIt = view(driver.game);
    cell->kind = 0;
    adventure->DrawView(0);
    const std::vector<u8> emptied = view(driver.game);
    cell->kind = c.kind;
    EXPECT_EQ(standingOnIt, emptied);
  }
}

// The ending circle's cell: the reward chosen goes into the pack without a
// word, and "back" on the save screen that follows returns to the view,
// which waited under the ending: the party stands on the circle's cell as
// it stepped in, the circle spent (hidden), so a step off and on again
// leads nowhere.
TEST(EndingWalk, BackFromTheSaveScreenLeavesThePartyOnTheSpentCircle) {
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  ASSERT_EQ(driver.Start(), 1);
  AdventureScreen* adventure = driver.Adventure();
  ASSERT_TRUE(BeforeTheWokenEndingCircle(driver));
  driver.Ticks(2);
  ASSERT_EQ(driver.Keys(kIntoTheEndingCircle), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenEnding);
  ASSERT_EQ(driver.game.screenStack->Count(), 1);
  EXPECT_EQ(driver.game.screenStack->Top(), static_cast<Screen*>(adventure)) << "the view waits under the ending";
  const i32 carried = driver.game.party->members[0]->inventory->Count();
  ASSERT_EQ(driver.Keys("tick40 action tick40 action tick40 action 1 action"), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenSaveLoad);
  EXPECT_EQ(driver.game.party->members[0]->inventory->Count(), carried + 1) << "the sword is in the pack";
  SaveLoadScreen* saves = SaveLoadScreenOf(driver.game);
  EXPECT_EQ(saves->messageBoxOpen, 0u) << "no word of the reward";
  EXPECT_EQ(saves->isLoading, 0u);

  ASSERT_EQ(driver.Keys("softright"), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
  EXPECT_EQ(driver.game.screenStack->Count(), 0);
  EXPECT_EQ(driver.MapName(), "dungeon02");
  EXPECT_EQ(driver.PartyX(), 8);
  EXPECT_EQ(driver.PartyY(), 3);
  EXPECT_EQ(driver.Facing(), 2);
  EXPECT_EQ(driver.MessageText(), "");
  EXPECT_EQ(driver.MessageBoxUp(), 0);
  const MapArea* circle = adventure->currentMap->FindAreaByName(TeleportObject::kEndingAreaName);
  ASSERT_NE(circle, nullptr);
  EXPECT_FALSE(circle->IsVisible()) << "the circle is spent";
  ASSERT_EQ(driver.Keys("down up"), 1);
  EXPECT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
  EXPECT_EQ(driver.PartyY(), 3);
}

// The ending's pause, put off over a page that waits: the page turns by
// itself, and so does the next once typed; put on again while the third
// is typed, the third waits, its label saying so, as a fresh paint of the
// waiting page draws it.
TEST(EndingWalk, ThePauseLabelFollowsItsKeyOverPagesThatTurnByThemselves) {
  PlayDriver driver;
  ASSERT_EQ(driver.Init(), 1);
  ASSERT_EQ(driver.Start(), 1);
  ASSERT_TRUE(BeforeTheWokenEndingCircle(driver));
  driver.Ticks(2);
  ASSERT_EQ(driver.Keys(kIntoTheEndingCircle), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenEnding);
  const EndingScreen& ending = *EndingScreenOf(driver.game);
  const struct {
    const char* keys;
    i32 page, pauseOn, waits;
  } steps[] = {{"tick400", 0, 1, 1}, {"softleft", 1, 0, 0}, {"tick400", 2, 0, 0}, {"softleft tick400", 2, 1, 1}};
  for (const auto& step : steps) {
    SCOPED_TRACE(step.keys);
    ASSERT_EQ(driver.Keys(step.keys), 1);
    EXPECT_EQ(ending.page, step.page);
    EXPECT_EQ(ending.pauseOn, step.pauseOn);
    EXPECT_EQ(ending.text.IsComplete(), step.waits);
  }
  ASSERT_EQ(driver.Keys("action"), 1);
  EXPECT_EQ(ending.choicePhase, 1);
}

// The first member's items page, opened by her digit with her first item
// chosen, then the second member's digit pressed on the page and pressed
// on the page's key popup: both show the second member's page alike, her
// own cells with her own first item chosen and described on the line under
// the grid, as a page drawn afresh from her pack shows it.
TEST(ItemsPageWalk, ADigitOnTheKeyPopupShowsTheNewMembersPageAsOnThePage) {
  struct Shown {
    std::vector<u8> frame;
    std::string line;
  };
  auto switchWith = [](const char* keys, Shown& out) {
    PlayDriver driver;
    ASSERT_EQ(driver.Init(), 1);
    ASSERT_EQ(driver.Start(), 1);
    driver.Adventure()->ComputeViewCells(2);
    driver.Repaint();
    driver.Ticks(2);
    Party* party = driver.game.party;
    party->AddMember(driver.game.roster->At(1));
    party->characterView = kViewItems;
    ASSERT_EQ(driver.Keys("1"), 1);
    ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenCharacter);
    CharacterScreen& page = *CharacterScreenOf(driver.game);
    ASSERT_NE(page.selectedItem, nullptr) << "the first member's first item chosen";
    ASSERT_EQ(driver.Keys(keys), 1);
    ASSERT_EQ(page.view, (u32)kViewItems);
    ASSERT_EQ(page.activeMember, party->members[1]);
    if (page.selectedItem) {
      EXPECT_GE(party->members[1]->inventory->IndexOf(page.selectedItem), 0);
    }
    out.frame.assign(driver.game.canvas->frameBuffer, driver.game.canvas->frameBuffer + Canvas::kPixelCount);
    out.line = page.messageText.CStr();
    page.BuildItemCells();
    page.Draw();
    EXPECT_EQ(out.frame, std::vector<u8>(driver.game.canvas->frameBuffer,
                                         driver.game.canvas->frameBuffer + Canvas::kPixelCount))
        << "the frame shows the page drawn afresh";
  };
  Shown onThePage, onThePopup;
  {
    SCOPED_TRACE("the digit on the page");
    switchWith("2", onThePage);
  }
  {
    SCOPED_TRACE("the digit on the key popup");
    switchWith("softleft 2", onThePopup);
  }
  EXPECT_EQ(onThePopup.line, onThePage.line);
  EXPECT_TRUE(onThePopup.frame == onThePage.frame) << "the popup's digit shows the page the page's digit shows";
}

// Two identical daggers, one of them wielded, at the blacksmith's: the
// other one sold from the member's goods. The wielded one keeps its mark,
// in the shop and then on the member's own page, as the frame shows it
// and as a page drawn afresh from the pack would show it.
TEST(ShoppingWalk, SellingOneOfTwoIdenticalDaggersKeepsTheWieldedOnesMark) {
  constexpr u8 kKindDagger = 5;
  for (int wornFirst = 0; wornFirst < 2; ++wornFirst) {
    SCOPED_TRACE(wornFirst ? "the wielded dagger first in the pack" : "the wielded dagger second");
    PlayDriver driver;
    ASSERT_EQ(driver.Init(), 1);
    ASSERT_EQ(driver.Start(), 1);
    driver.Adventure()->ComputeViewCells(2);
    driver.Repaint();
    driver.Ticks(2);
    Character* member = driver.game.party->members[0];
    Item* first = driver.game.items->CreateItem(kKindDagger, 0);
    Item* second = driver.game.items->CreateItem(kKindDagger, 0);
    member->AddItem(first);
    member->AddItem(second);
    Item* worn = wornFirst ? member->inventory->At(0) : member->inventory->At(1);
    Item* other = worn == first ? second : first;
    ASSERT_TRUE(member->Equip(worn));
    CharacterScreen& screen = *CharacterScreenOf(driver.game);
    auto shownAsAfresh = [&] {
      const std::vector<u8> shown(driver.game.canvas->frameBuffer,
                                  driver.game.canvas->frameBuffer + Canvas::kPixelCount);
      screen.BuildItemCells();
      screen.Draw();
      return shown == std::vector<u8>(driver.game.canvas->frameBuffer,
                                      driver.game.canvas->frameBuffer + Canvas::kPixelCount);
    };
    ASSERT_EQ(driver.Keys("left up up up up right up up softleft"), 1);
    ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenCharacter);
    ASSERT_EQ(driver.Keys((ArrowsTo(screen, member, other) + " action").c_str()), 1);
    EXPECT_GE(screen.items->IndexOf(other), 0) << "the other dagger sold";
    EXPECT_GE(member->inventory->IndexOf(worn), 0);
    EXPECT_TRUE(member->IsEquipped(worn));
    EXPECT_TRUE(shownAsAfresh()) << "in the shop";
    ASSERT_EQ(driver.Keys("softright 1"), 1);
    ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenCharacter);
    ASSERT_EQ(screen.view, (u32)kViewItems);
    EXPECT_TRUE(shownAsAfresh()) << "on the member's page";
  }
}

// Through the town circle to Frostmere and into the shore's inn: its
// bartender tells of N'Gora, who sought the ice that wakes the circle in
// the main world, and of the spider that keeps it.
TEST(FrostmereInnWalk, BrennaTellsOfNGoraAndTheSpidersShard) {
  PlayDriver driver;
  ASSERT_EQ(StartOnTheSquare(driver), 1);
  ASSERT_EQ(driver.Keys("left up up up up up up left up up up right up left up up up up right up down down action"),
            1);
  ASSERT_EQ(driver.MapName(), "frost01");
  ASSERT_EQ(driver.Keys("left up up right up left up tick"), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenInn);
  ASSERT_EQ(driver.Keys("5 tick"), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenConversation);
  EXPECT_STREQ(ConversationScreenOf(driver.game)->shownText.CStr(),
               "Brenna sets down a hot cup. 'N'Gora sat there once, fleeing the Tower. He went down to the cave for "
               "ice that never melts and came back with frozen hands and no shard. The spider keeps it still.'");
}

// A shopping trip to the blacksmith from the new game's place: the first
// weapon on the shelves bought, out of the door and wielded on the
// member's page, back in and the old one sold (it joins the shelves), out
// again; an hour later the shelves are as left, half a day later they are
// stocked afresh.
TEST(ShoppingWalk, BuyAWeaponSellTheOldOneAndComeBackToRestockedShelves) {
  PlayDriver driver;
  ASSERT_EQ(StartOnTheSquare(driver), 1);
  AdventureScreen* adventure = driver.Adventure();
  // The new game's own weapon is worth nothing to a shop: a sword in hand
  // instead.
  Character* member = driver.game.party->members[0];
  Item* oldWeapon = driver.game.items->CreateItem(kKindSword, 0);
  ASSERT_NE(oldWeapon, nullptr);
  member->AddItem(oldWeapon);
  ASSERT_TRUE(member->Equip(oldWeapon));
  driver.game.party->gold = 1000;
  driver.MarkSounds();
  ASSERT_EQ(driver.Keys("left up up up up right up up"), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenCharacter);
  CharacterScreen& shop = *CharacterScreenOf(driver.game);
  Item* bought = shop.selectedItem;
  ASSERT_NE(bought, nullptr);
  ASSERT_EQ(driver.Keys("action softright"), 1);
  EXPECT_GE(member->inventory->IndexOf(bought), 0);
  EXPECT_LT(driver.game.party->gold, 1000u);
  // Out of the door, the member's own page: the new weapon wielded.
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
  ASSERT_EQ(driver.Keys("1"), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenCharacter);
  CharacterScreen& screen = *CharacterScreenOf(driver.game);
  ASSERT_EQ(driver.Keys((ArrowsTo(screen, member, bought) + " action star").c_str()), 1);
  EXPECT_TRUE(member->IsEquipped(bought));
  EXPECT_FALSE(member->IsEquipped(oldWeapon));
  // Back in, the member's goods: the old one sold.
  ASSERT_EQ(driver.Keys("up softleft"), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenCharacter);
  const std::string arrows = ArrowsTo(shop, member, oldWeapon);
  const u32 goldAfterBuying = driver.game.party->gold;
  ASSERT_EQ(driver.Keys((arrows + " action").c_str()), 1);
  EXPECT_GE(shop.items->IndexOf(oldWeapon), 0);
  EXPECT_GT(driver.game.party->gold, goldAfterBuying);
  const std::vector<std::string> sounds = driver.SoundsSinceMark();
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "money"), 2);
  ASSERT_EQ(driver.Keys("softright"), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenAdventure);
  const MapArea* door = adventure->currentMap->FindAreaByName("smithy");
  ASSERT_NE(door, nullptr);
  const u32 stockedAt = door->time;

  adventure->gameTime += 60;
  ASSERT_EQ(driver.Keys("up"), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenCharacter);
  EXPECT_GE(shop.items->IndexOf(oldWeapon), 0);
  EXPECT_EQ(door->time, stockedAt);
  ASSERT_EQ(driver.Keys("softright"), 1);

  adventure->gameTime += 12 * 60;
  ASSERT_EQ(driver.Keys("up"), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenCharacter);
  EXPECT_EQ(door->time, adventure->GetGameTime());
  EXPECT_GT(shop.items->Count(), 0);
}

// The demo world's three quests in the log, the first solved: a page each.
void TheDemoWorldsQuests(Party& party) {
  party.AddQuest("The locked cell",
                 "An echo from the well speaks of a cell in the cellar below the square, locked since the lever by "
                 "the cellar house was last pulled. Its key hangs behind that lever.");
  party.AddQuest("The hall key",
                 "Harl the well keeper wants the key of the old hall back. The bandit Orrin hides with it in the "
                 "cellar below the square.");
  party.AddQuest("Journey's end",
                 "Ysolde spoke of a circle asleep in the lower cellar, below the east wing: N'Gora's way out of the "
                 "Tower, where Sohl holds Mersant. Its tablet tells what wakes it.");
  party.SolveQuest("The locked cell");
}

// The quests page of a log of three pages: the arrows turn it on and back
// (at either end they stay), the action key on and round again; each page
// is the one a fresh paint of the page draws.
TEST(QuestLogWalk, TheKeysTurnALogOfThreePagesBothWays) {
  PlayDriver driver;
  ASSERT_EQ(StartOnTheSquare(driver), 1);
  TheDemoWorldsQuests(*driver.game.party);
  driver.Repaint();
  // The first digit takes the news of the quests off the bar.
  ASSERT_EQ(driver.Keys("1 1 softright softright softright"), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenCharacter);
  const CharacterScreen& screen = *CharacterScreenOf(driver.game);
  ASSERT_EQ(screen.view, (u32)kViewQuests);
  ASSERT_EQ(screen.questPageCount, 3);
  ASSERT_EQ(screen.questPage, 0);
  const struct {
    const char* keys;
    i32 page;
  } turns[] = {{"up", 0}, {"down", 1},   {"right", 2},  {"right", 2}, {"left", 1},
               {"up", 0}, {"action", 1}, {"action", 2}, {"action", 0}};
  for (const auto& turn : turns) {
    SCOPED_TRACE(turn.keys);
    ASSERT_EQ(driver.Keys(turn.keys), 1);
    EXPECT_EQ(screen.questPage, turn.page);
  }
}

// "Overwrite?" over the used slot, answered no: the question goes, the
// list stays (as a fresh paint draws it) and the slot keeps the save made
// before the party stepped on.
TEST(SaveWalk, NoToOverwriteKeepsTheSlotsSave) {
  PlayDriver driver;
  ASSERT_EQ(StartOnTheSquare(driver), 1);
  ASSERT_EQ(driver.Keys(kSaveInSlotOne), 1);
  auto slotOne = [&driver] {
    SaveSlotInfo* info = driver.game.ReadSaveSlotInfo(1);
    std::string read = info ? std::string(info->description.CStr()) + "|" + info->mapTitle.CStr() : "";
    if (const Image* picture = info ? info->thumbnail : nullptr)
      read.append((const char*)picture->pixels, (size_t)(picture->width * picture->height));
    delete info;
    return read;
  };
  const std::string saved = slotOne();
  ASSERT_NE(saved, "");
  ASSERT_EQ(driver.Keys("up pound tick down down down action tick"), 1);
  ASSERT_EQ(driver.CurrentScreenId(), (u32)kScreenSaveLoad);
  const SaveLoadScreen& saves = *SaveLoadScreenOf(driver.game);
  ASSERT_EQ(driver.Keys("action tick"), 1);
  ASSERT_EQ(saves.questionOpen, 1u);
  ASSERT_STREQ(saves.questionText.CStr(), "Overwrite?");

  ASSERT_EQ(driver.Keys("softright tick"), 1);
  EXPECT_EQ(saves.questionOpen, 0u);
  EXPECT_EQ(saves.messageBoxOpen, 0u);
  EXPECT_EQ(driver.CurrentScreenId(), (u32)kScreenSaveLoad);
  EXPECT_EQ(slotOne(), saved);
}

}  // namespace
