// The map change on the built worlds, the step back, a container opened on
// the character screen and the travel list's entries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "adventure/CharacterScreenRequest.h"
#include "content/ItemList.h"
#include "core/Character.h"
#include "core/Map.h"
#include "core/Party.h"
#include "core/World.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/TeleportObject.h"
#include "platform/GameKey.h"
#include "platform/RecordIds.h"
#include "platform/Sound.h"
#include "platform/SoundPlayer.h"
#include "screens/GameScreens.h"
#include "support/BuiltDataFixture.h"
#include "support/MapContentsTestGame.h"

namespace {

// The null machine, writing down the record id of every sound played.
class TravelSoundLog : public kit::NullBackend {
 public:
  void PlaySound(const uint8_t*, size_t, uint32_t tag) override { played.push_back(tag); }
  std::vector<uint32_t> played;
};

class MapChange : public BuiltDataFixture {
 protected:
  void Begin() {
    StartGame();
    kit::SetCurrent(&log);
    game.sound->SetMuted(0);  // the settings may start the game silent
    // The built data holds the sounds of a map change, so the log names
    // what was played.
    for (u32 slot : {kSoundFall, kSoundSpellTeleport}) {
      const Sound* sound = AdventureScreenOf(game)->sounds[slot];
      ASSERT_NE(sound, nullptr) << "the built data lacks the sound of slot " << slot;
      ASSERT_EQ(sound->recordId, AdventureSoundRecord(slot)) << slot;
    }
    ASSERT_EQ(game.LoadWorlds(), 1);
    world = game.worlds.Get(0);
    game.currentWorld = world;
    adventure = AdventureScreenOf(game);
    adventure->gameTime = 360;
    ASSERT_EQ(adventure->ChangeMap("STARTGAME", 0, 0, 0), 1);
    town = adventure->currentMap;
    ASSERT_NE(town, nullptr);
    log.played.clear();
  }
  // Where the map's own cells show the area: the place a map change lands.
  void PlaceOf(Map* map, const char* name, i32& x, i32& y) {
    i32 side = 0;
    MapArea* area = map->FindAreaByName(name);
    ASSERT_NE(area, nullptr) << name;
    ASSERT_EQ(map->FindAreaCell(area->id, x, y, side), 1) << name;
  }

  TravelSoundLog log;
  World* world = nullptr;
  AdventureScreen* adventure = nullptr;
  Map* town = nullptr;
};

TEST_F(MapChange, ANewGameStartsOnItsPlaceInTheTown) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  EXPECT_EQ(world->currentMap, town);
  EXPECT_STREQ(town->name.CStr(), "city01");
  i32 x = 0, y = 0;
  PlaceOf(town, "STARTGAME", x, y);
  EXPECT_EQ(town->partyX, x);
  EXPECT_EQ(town->partyY, y);
  EXPECT_TRUE(town->IsExplored(x, y));
  EXPECT_TRUE(log.played.empty()) << "no flash, no sound";
}

TEST_F(MapChange, AnotherMapIsEnteredOnItsPlaceWithTheFacingKeptAndItsSound) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  struct Case {
    const char* place;
    u32 flash, darkFlash, soundSwitch;
    u32 sound;  // an AdventureSound, or kAdventureSoundCount for none
  };
  const Case cases[] = {
      {"dungeon01", 1, 0, 0, kSoundSpellTeleport},
      {"city01", 1, 1, 1, kSoundFall},
      {"dungeon01", 1, 1, 0, kAdventureSoundCount},  // a black flash without a sound
      {"city01", 0, 1, 1, kAdventureSoundCount},     // no flash: no sound either
  };
  i32 facing = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.place);
    adventure->ComputeViewCells(facing);
    const u32 parity = adventure->parityC;
    log.played.clear();
    ASSERT_EQ(adventure->ChangeMap(c.place, c.flash, c.darkFlash, c.soundSwitch), 1);
    Map* map = world->FindMap(c.place);
    ASSERT_EQ(adventure->currentMap, map);
    ASSERT_EQ(world->currentMap, map);
    i32 x = 0, y = 0;
    PlaceOf(map, c.place, x, y);
    EXPECT_EQ(map->partyX, x);
    EXPECT_EQ(map->partyY, y);
    EXPECT_EQ(map->facing, facing);
    EXPECT_EQ(adventure->previousX, x) << "a step back stays on the arrival cell";
    EXPECT_EQ(adventure->previousY, y);
    EXPECT_NE(adventure->parityC, parity);
    if (c.sound == kAdventureSoundCount) {
      EXPECT_TRUE(log.played.empty());
    } else {
      EXPECT_EQ(log.played, (std::vector<uint32_t>{AdventureSoundRecord(c.sound)}));
    }
    facing = (facing + 1) & 3;
  }
}

TEST_F(MapChange, APlaceNoCellShowsOrNoAreaBearsChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  adventure->ComputeViewCells(2);
  const i32 x = town->partyX, y = town->partyY;
  const u32 parity = adventure->parityC;
  // "bandit" is a monster's area in the cellar: it stands on no cell.
  for (const char* name : {"no such place", "bandit"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(adventure->ChangeMap(name, 1, 0, 0), 0);
    EXPECT_EQ(adventure->currentMap, town);
    EXPECT_EQ(world->currentMap, town);
    EXPECT_EQ(town->partyX, x);
    EXPECT_EQ(town->partyY, y);
    EXPECT_EQ(town->facing, 2);
    EXPECT_EQ(adventure->parityC, parity);
    EXPECT_TRUE(log.played.empty());
  }
  EXPECT_EQ(adventure->ChangeMap(nullptr, 1, 0, 0), 0);
}

TEST_F(MapChange, TheMapLeftLetsGoOfTheFlightTheHotSpotsAndTheRound) {
  ASSERT_NO_FATAL_FAILURE(Begin());
  adventure->roundFlag = 1;
  adventure->monstersTurnPending = 1;
  ASSERT_EQ(adventure->StartFlyingEffect(nullptr, 0, 1, 1, 0, nullptr, 0), 1);
  adventure->AddFrontTarget("wolf", nullptr, 1);
  adventure->BeginViewAnimation();
  adventure->BeginViewAnimation();
  ASSERT_EQ(adventure->ChangeMap("dungeon01", 0, 0, 0), 1);
  EXPECT_EQ(adventure->flyingEffect, nullptr);
  EXPECT_EQ(adventure->busyCounter, 0u);
  EXPECT_EQ(adventure->roundFlag, 0u);
  EXPECT_EQ(adventure->monstersTurnPending, 0u);
  EXPECT_EQ(adventure->frontTargetCount, 0u);
  // The redraw recorded the cellar's own hot spots, none of the town's.
  for (u32 i = 0; i < adventure->hotSpotCount; ++i) {
    const MapArea* area = adventure->hotSpots[i].area;
    if (!area) continue;
    const MapArea* first = adventure->currentMap->areas;
    EXPECT_TRUE(area >= first && area < first + adventure->currentMap->areaCount) << i;
  }
}

// The travel list's journeys between the main world and the add-on.
class Journeys : public MapChange {
 protected:
  void BeginJourneys() {
    ASSERT_NO_FATAL_FAILURE(Begin());
    frost = game.FindWorldById("Frostmere");
    ASSERT_NE(frost, nullptr) << "the add-on is built beside the main world";
    party = game.party;
    ASSERT_NE(party, nullptr);
    party->ClearTravelDestinations();
    party->ClearReturnPoint();
  }
  struct Where {
    World* world;
    Map* map;
    i32 x, y;
  };
  Where Here() const { return {game.currentWorld, adventure->currentMap, adventure->currentMap->partyX,
                               adventure->currentMap->partyY}; }
  void ExpectAt(const Where& w) {
    EXPECT_EQ(game.currentWorld, w.world);
    EXPECT_EQ(adventure->currentMap, w.map);
    EXPECT_EQ(w.world->currentMap, w.map);
    EXPECT_EQ(w.map->partyX, w.x);
    EXPECT_EQ(w.map->partyY, w.y);
  }
  // The list opened, its entry with that code chosen and accepted.
  void Choose(i32 code) {
    for (u32 i = 0; i < adventure->travelEntryCount; ++i)
      if (adventure->travelCodes[i] == code) adventure->travelList.selection = (i32)i;
    ASSERT_EQ(adventure->travelCodes[adventure->travelList.selection], code);
    adventure->AcceptTravelChoice();
    EXPECT_EQ(adventure->travelListUp, 0u);
  }
  std::string Message() const { return adventure->messageShown ? adventure->message.CStr() : ""; }

  World* frost = nullptr;
  Party* party = nullptr;
};

TEST_F(Journeys, AJourneyReachesItsPlaceAndLetsGoOfTheMapLeft) {
  ASSERT_NO_FATAL_FAILURE(BeginJourneys());
  // Within the world, to another world, and back to a cell.
  ASSERT_EQ(adventure->TravelToNamedPlace("Varnok", "dungeon01"), 1);
  Map* cellar = world->FindMap("dungeon01");
  i32 x = 0, y = 0;
  PlaceOf(cellar, "dungeon01", x, y);
  ExpectAt({world, cellar, x, y});
  EXPECT_EQ(town->cells, nullptr) << "the town left is unloaded";
  EXPECT_EQ(adventure->previousX, x);
  EXPECT_EQ(adventure->previousY, y);
  EXPECT_EQ(log.played, (std::vector<uint32_t>{AdventureSoundRecord(kSoundSpellTeleport)}));

  ASSERT_EQ(adventure->TravelToNamedPlace("Frostmere", "STARTGAME"), 1);
  Map* shore = frost->FindMap("frost01");
  PlaceOf(shore, "STARTGAME", x, y);
  ExpectAt({frost, shore, x, y});
  EXPECT_EQ(world->currentMap, nullptr) << "only the current world keeps a map";
  EXPECT_EQ(cellar->cells, nullptr);

  ASSERT_EQ(adventure->TravelToMapPosition("Varnok", "city01", 3, 2), 1);
  ExpectAt({world, town, 3, 2});
  EXPECT_EQ(frost->currentMap, nullptr);
  EXPECT_EQ(shore->cells, nullptr);
  EXPECT_EQ(adventure->previousX, 3);
  EXPECT_EQ(adventure->previousY, 2);
}

TEST_F(Journeys, AJourneyToNothingOrOffTheMapLeavesThePartyWhereItStood) {
  ASSERT_NO_FATAL_FAILURE(BeginJourneys());
  adventure->ComputeViewCells(3);
  const Where start = Here();
  const u32 parity = adventure->parityC;
  struct Case {
    const char* world;
    const char* place;  // a place name, or a map's with a cell
    i32 x, y;           // -9: by name
  };
  const Case cases[] = {
      {"Nowhere", "STARTGAME", -9, -9},  {"Varnok", "no such place", -9, -9}, {"Varnok", "bandit", -9, -9},
      {nullptr, "STARTGAME", -9, -9},    {"Varnok", "nomap", 1, 1},         {"Varnok", "dungeon01", -1, 0},
      {"Frostmere", "frost01", 2, 999}, {"Frostmere", "frost01", 8, 1},     {"Varnok", "city01", 0, -3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << (c.world ? c.world : "(none)") << " " << c.place << " " << c.x);
    const u32 done = c.x == -9 ? adventure->TravelToNamedPlace(c.world, c.place)
                               : adventure->TravelToMapPosition(c.world, c.place, c.x, c.y);
    EXPECT_EQ(done, 0u);
    ExpectAt(start);
    EXPECT_EQ(town->facing, 3);
    EXPECT_NE(town->cells, nullptr) << "the town stands loaded";
    EXPECT_EQ(frost->currentMap, nullptr);
    EXPECT_EQ(adventure->parityC, parity);
  }
}

TEST_F(Journeys, TheListsChoicesTravelAndKeepTheWayBack) {
  ASSERT_NO_FATAL_FAILURE(BeginJourneys());
  const ColourValue white = game.colours[1].Value();
  const Where square = Here();
  party->AddTravelDestination("Varnok", "dungeon01", "dungeon01");
  party->AddTravelDestination("Varnok", "dungeon01", "gone");  // the world no longer holds it
  ASSERT_EQ(party->destinations.Count(), 2);
  const std::string cellarTitle = party->destinations.Get(0)->title.CStr();

  // The spell's list to a destination: the square becomes the way back.
  adventure->OpenTravelList(nullptr);
  Choose(0);
  Map* cellar = world->FindMap("dungeon01");
  EXPECT_EQ(adventure->currentMap, cellar);
  EXPECT_EQ(Message(), "You arrived at the " + cellarTitle + ".");
  EXPECT_EQ(adventure->messageColour, white);
  EXPECT_STREQ(party->returnPoint.mapName.CStr(), "city01");
  EXPECT_EQ(party->returnPoint.x, square.x);
  EXPECT_EQ(party->returnPoint.y, square.y);
  const Where arrival = Here();

  // A place gone: the party stays and the way back is kept.
  adventure->OpenTravelList(nullptr);
  Choose(1);
  EXPECT_EQ(Message(), "Teleport failed.");
  ExpectAt(arrival);
  EXPECT_STREQ(party->returnPoint.mapName.CStr(), "city01");

  // "(go back)" comes first; going back makes the cellar the way back.
  adventure->roundFlag = 1;
  adventure->OpenTravelList(nullptr);
  ASSERT_EQ(adventure->travelCodes[0], AdventureScreen::kTravelGoBack);
  Choose(AdventureScreen::kTravelGoBack);
  ExpectAt(square);
  EXPECT_EQ(Message(), "You're back again.");
  EXPECT_EQ(adventure->roundFlag, 0u);
  EXPECT_STREQ(party->returnPoint.mapName.CStr(), "dungeon01");
  EXPECT_EQ(party->returnPoint.x, arrival.x);

  // A circle's journey ends the way back.
  MapArea circle;
  adventure->OpenTravelList(&circle);
  Choose(AdventureScreen::kTravelGoBack);
  ExpectAt(arrival);
  EXPECT_EQ(party->returnPoint.mapName.Length(), 0);
  EXPECT_EQ(party->returnPoint.x, -1);
}

TEST_F(Journeys, ACircleOfTheCityLeadsToItsWorldsAndTheWayBackLeadsHome) {
  ASSERT_NO_FATAL_FAILURE(BeginJourneys());
  const i32 frostIndex = game.worlds.IndexOf(frost);
  frost->travelGroup = 0;  // entered from city01
  MapArea circle;
  adventure->OpenTravelList(&circle);
  ASSERT_GT(adventure->travelEntryCount, 0u);
  EXPECT_EQ(adventure->travelKinds[adventure->travelEntryCount - 1], (u32)AdventureScreen::kTravelWorld);
  Choose(AdventureScreen::kTravelWorldBase + frostIndex);
  EXPECT_EQ(game.currentWorld, frost);
  EXPECT_EQ(Message(), "You arrived at the Frostmere shore.");

  // The way back from the add-on by its entry city: none, none built, city01.
  struct Case {
    i32 entryCity;
    bool home;
    const char* message;
  };
  for (Case c : {Case{7, false, ""}, Case{1, false, "Teleport failed."}, Case{0, true, "You're back again in the main world."}}) {
    SCOPED_TRACE(c.entryCity);
    frost->travelGroup = c.entryCity;
    adventure->ShowMessage("", 0);
    adventure->OpenTeleportList();
    EXPECT_EQ(adventure->travelList.selection, -1);
    Choose(AdventureScreen::kTravelMainWorld);
    EXPECT_EQ(Message(), c.message);
    EXPECT_EQ(game.currentWorld, c.home ? world : frost);
  }
  i32 x = 0, y = 0;
  PlaceOf(town, "city01", x, y);
  ExpectAt({world, town, x, y});

  // A world the list no longer has.
  adventure->OpenTravelList(&circle);
  adventure->travelCodes[0] = AdventureScreen::kTravelWorldBase + 31;
  adventure->travelList.selection = 0;
  adventure->AcceptTravelChoice();
  EXPECT_EQ(Message(), "Teleport failed.");
}

// The town's own circle in a new game: the town the game lists at the start
// and the circle stepped into are one place, so the list names each place
// and each world once.
TEST_F(Journeys, TheTownCircleListsEveryPlaceOnce) {
  ASSERT_NO_FATAL_FAILURE(BeginJourneys());
  frost->travelGroup = 0;  // entered from city01
  party->AddHomeDestination();
  MapArea* circle = town->FindAreaByName("city01");
  ASSERT_NE(circle, nullptr);
  ASSERT_EQ(circle->state, TeleportObject::kTravelCircle);
  MapObject* kind = game.registry->GetKind(circle->kind);
  ASSERT_NE(kind, nullptr);
  u32 redraw = 0;
  kind->OnEnter(circle, nullptr, &redraw);
  ASSERT_EQ(adventure->travelListUp, 1u);
  std::vector<std::string> shown;
  for (u32 i = 0; i < adventure->travelEntryCount; ++i) shown.push_back(adventure->travelTexts[i]);
  EXPECT_EQ(shown, (std::vector<std::string>{"Town of Varnok", "Frostmere shore"}));
  EXPECT_EQ(party->destinations.Count(), 1);
  // Each title reads in the arrival's words.
  Choose(0);
  EXPECT_EQ(Message(), "You arrived at the Town of Varnok.");
}

// A title comes from a world's file (an add-on maker's, or a save's list
// of destinations) and may hold line ends, which the message bar would take
// for the end of its text or of a line: the arrival names the place with a
// mark for each, and the sentence's full stop stays. Both journeys: to a
// destination of the spell's list and to a world of a circle's.
TEST_F(Journeys, LineEndsInAPlacesTitleEndNoArrival) {
  ASSERT_NO_FATAL_FAILURE(BeginJourneys());
  const i32 frostIndex = game.worlds.IndexOf(frost);
  frost->travelGroup = 0;  // entered from city01
  party->AddTravelDestination("Varnok", "dungeon01", "dungeon01");
  const struct {
    const char* title;
    const char* message;
  } cases[] = {{"Old\ncellar", "You arrived at the Old?cellar."},
               {"Frost\rmere", "You arrived at the Frost?mere."},
               {"\r\nshore\n", "You arrived at the ??shore?."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    ASSERT_EQ(adventure->TravelToMapPosition("Varnok", "city01", 3, 2), 1);
    party->destinations.Get(0)->title = c.title;
    adventure->OpenTravelList(nullptr);
    Choose(0);
    EXPECT_EQ(adventure->currentMap, world->FindMap("dungeon01"));
    EXPECT_EQ(Message(), c.message) << "to a destination";

    ASSERT_EQ(adventure->TravelToMapPosition("Varnok", "city01", 3, 2), 1);
    frost->title = c.title;
    MapArea circle;
    adventure->OpenTravelList(&circle);
    Choose(AdventureScreen::kTravelWorldBase + frostIndex);
    EXPECT_EQ(game.currentWorld, frost);
    EXPECT_EQ(Message(), c.message) << "to a world";
    EXPECT_STREQ(frost->title.CStr(), c.title) << "the world keeps its title as read";
  }
}

TEST_F(Journeys, AnEmptyListWaitsAndCancellingPaysNothing) {
  ASSERT_NO_FATAL_FAILURE(BeginJourneys());
  const Where square = Here();
  // The spell's list without destinations: the action key does nothing.
  adventure->OpenTravelList(nullptr);
  adventure->spellCostPending = 1;  // the spell marks its cost once the list is open
  game.tickHold = 1;
  ASSERT_EQ(adventure->travelEntryCount, 0u);
  EXPECT_EQ(adventure->TravelListKey(kKeyAction), 0u);
  EXPECT_EQ(adventure->travelListUp, 1u);
  EXPECT_EQ(adventure->spellCostPending, 1u);
  EXPECT_EQ(adventure->TravelListKey(kKeyDown), 0u) << "nothing to move to";
  EXPECT_EQ(adventure->TravelListKey(kKeySoftRight), 0u);
  EXPECT_EQ(adventure->travelListUp, 0u);
  EXPECT_EQ(adventure->spellCostPending, 0u);
  EXPECT_EQ(game.tickHold, 0u);
  ExpectAt(square);

  // A circle's list: cancelling steps off the circle; the down key moves.
  party->AddTravelDestination("Varnok", "dungeon01", "dungeon01");
  party->AddTravelDestination("Varnok", "city01", "city01");
  adventure->previousX = square.x + 1;
  adventure->previousY = square.y;
  ASSERT_NE(town->GetCell(square.x + 1, square.y), nullptr);
  MapArea circle;
  adventure->OpenTravelList(&circle);
  EXPECT_EQ(adventure->travelList.selection, 0);
  EXPECT_EQ(adventure->TravelListKey(kKeyDown), 1u);
  EXPECT_EQ(adventure->travelList.selection, 1);
  adventure->TravelListKey(kKeySoftRight);
  ExpectAt({world, town, square.x + 1, square.y});

  // The action key takes the chosen entry.
  adventure->OpenTravelList(nullptr);
  adventure->TravelListKey(kKeyAction);
  EXPECT_EQ(adventure->currentMap, world->FindMap("dungeon01"));
}

// The step back and the container on a small map of the contents' game.
class AdventureServices : public ::testing::Test {
 protected:
  void SetUp() override {
    t.game.party = &party;
    for (Character& c : characters) c.game = &t.game;
  }
  void TearDown() override { t.game.party = nullptr; }

  MapContentsTestGame t;
  Map& map = t.MakeMap(5, 5, 2, 2, 2);
  Party party;
  Character characters[2];
};

TEST_F(AdventureServices, StepBackReturnsToThePreviousCellButNeverOffTheMap) {
  struct Case {
    i32 previousX, previousY;
    i32 expectX, expectY;
  };
  for (Case c : {Case{2, 3, 2, 3}, Case{0, 0, 0, 0}, Case{5, 1, 2, 2}, Case{-1, 2, 2, 2}}) {
    SCOPED_TRACE(testing::Message() << c.previousX << "," << c.previousY);
    map.partyX = map.partyY = 2;
    t.adventure->previousX = c.previousX;
    t.adventure->previousY = c.previousY;
    const u32 a = t.adventure->parityA, b = t.adventure->parityB, cBit = t.adventure->parityC;
    t.adventure->StepBack();
    EXPECT_EQ(map.partyX, c.expectX);
    EXPECT_EQ(map.partyY, c.expectY);
    EXPECT_NE(t.adventure->parityA, a);
    EXPECT_NE(t.adventure->parityB, b);
    EXPECT_NE(t.adventure->parityC, cBit);
    EXPECT_EQ(t.adventure->viewCells[2], map.GetCell(c.expectX, c.expectY)) << "the view stands on the party's cell";
  }
}

TEST_F(AdventureServices, AContainerOpensTheCharacterScreenOnItsPileOrANewEmptyList) {
  ItemList* pile = new ItemList(&t.game);
  pile->pileId = (u8)map.NewPileId();
  ASSERT_NE(pile->pileId, 0);
  pile->Insert(t.Make(1, 0));
  map.AttachPile(pile);
  party.members[1] = &characters[0];
  party.members[3] = &characters[1];
  struct Case {
    u8 pile;
    i32 active;
    i32 expectMember;
    bool mapsPile;
  };
  // A member index naming no one becomes the first slot holding someone.
  for (Case c : {Case{pile->pileId, -1, 1, true}, Case{0, 3, 3, false}, Case{77, 2, 1, false}}) {
    SCOPED_TRACE(testing::Message() << "pile " << (int)c.pile << ", active " << c.active);
    t.Area(1).pile = c.pile;
    t.adventure->activeCharacter = c.active;
    t.adventure->kept = 0;
    t.adventure->arg1 = 5;
    EXPECT_EQ(t.adventure->OpenContainer(&t.Area(1), nullptr), (u32)kScreenCharacter);
    EXPECT_EQ(t.adventure->kept, 1u);
    EXPECT_EQ(t.adventure->arg1, 0u);
    CharacterScreenRequest* request = reinterpret_cast<CharacterScreenRequest*>(t.adventure->arg2);
    ASSERT_NE(request, nullptr);
    EXPECT_EQ(request->withItems, 1u);
    EXPECT_EQ(request->memberIndex, c.expectMember);
    EXPECT_EQ(t.adventure->activeCharacter, c.expectMember);
    EXPECT_EQ(request->area, &t.Area(1));
    ASSERT_NE(request->items, nullptr);
    if (c.mapsPile) {
      EXPECT_EQ(request->items, pile);
    } else {
      EXPECT_EQ(request->items->Count(), 0);
      for (i32 i = 0; i < map.piles.Count(); ++i) EXPECT_NE(map.piles.Get(i), request->items) << "not the map's";
      delete request->items;
    }
    delete request;
    t.adventure->arg2 = 0;
  }
  party.members[1] = party.members[3] = nullptr;
}

TEST_F(AdventureServices, TheTravelListOffersTheWayBackTheDestinationsAndTheCitysWorlds) {
  const char* titles[] = {"Old Mill", "Dark Wood"};
  for (const char* title : titles) {
    TravelDestination* d = new TravelDestination;
    d->title.Assign(title);
    party.destinations.Push(d);
  }
  // Worlds beside the main one, entered from city 0, 1 or 2 of it.
  const i32 groups[] = {-1, 1, 0, 1};
  const char* worldTitles[] = {"Varnok", "Frostmere", "Sandhold", "Ashvale"};
  for (i32 w = 0; w < 4; ++w) {
    World* world = t.game.NewWorld();
    world->title.Assign(worldTitles[w]);
    world->travelGroup = groups[w];
  }
  map.name.Assign("city02");
  struct Entry {
    std::string text;
    i32 code;
    u32 kind;
  };
  auto entries = [&] {
    std::vector<Entry> list;
    for (u32 i = 0; i < t.adventure->travelEntryCount; ++i)
      list.push_back({t.adventure->travelTexts[i], t.adventure->travelCodes[i], t.adventure->travelKinds[i]});
    return list;
  };
  auto same = [](const std::vector<Entry>& a, const std::vector<Entry>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (a[i].text != b[i].text || a[i].code != b[i].code || a[i].kind != b[i].kind) return false;
    return true;
  };

  // The spell's list: the destinations only, the first one chosen.
  t.adventure->OpenTravelList(nullptr);
  EXPECT_EQ(t.adventure->travelListUp, 1u);
  EXPECT_EQ(t.adventure->OpenViewBox(), (u32)AdventureScreen::kTravelListBox);
  EXPECT_TRUE(same(entries(), {{"Old Mill", 0, 1}, {"Dark Wood", 1, 1}}));
  EXPECT_EQ(t.adventure->travelList.selection, 0);

  // A circle in city02 adds the worlds entered from city 1, after the
  // return point and the destinations.
  party.returnPoint.mapName.Assign("forest01");
  MapArea circle;
  t.adventure->OpenTravelList(&circle);
  EXPECT_EQ(t.adventure->travelOpener, &circle);
  EXPECT_TRUE(same(entries(), {{"(go back)", -1, 0},
                               {"Old Mill", 0, 1},
                               {"Dark Wood", 1, 1},
                               {"Frostmere", 101, 2},
                               {"Ashvale", 103, 2}}));

  // The way back from another world: no destinations, nothing chosen.
  t.adventure->OpenTeleportList();
  EXPECT_EQ(t.adventure->travelOpener, nullptr);
  EXPECT_TRUE(same(entries(), {{"(go back)", -1, 0}, {"(back to main world)", -2, 0}}));
  EXPECT_EQ(t.adventure->travelList.selection, -1);

  // More places than the list holds: it stops at 50.
  for (i32 i = 0; i < 60; ++i) {
    TravelDestination* d = new TravelDestination;
    d->title.Assign("Somewhere");
    party.destinations.Push(d);
  }
  t.adventure->OpenTravelList(&circle);
  EXPECT_EQ(t.adventure->travelEntryCount, (u32)AdventureScreen::kMaxTravelEntries);
  EXPECT_EQ(t.adventure->travelCodes[AdventureScreen::kMaxTravelEntries - 1], 48);
}

}  // namespace
