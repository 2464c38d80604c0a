// Interact on the built town: what takes a use, a bump, a talk or a hit,
// the linked scripts with what follows them, and the use of the cell
// ahead; a few placements are changed where the town lacks a case.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>

#include "adventure/CharacterScreenRequest.h"
#include "support/TownFixture.h"
#include "content/ItemList.h"
#include "content/MonsterInstance.h"
#include "core/GameCore.h"
#include "core/MapCell.h"
#include "core/ScreenId.h"
#include "mapobjects/InteractAction.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapLink.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"

namespace {

// A map object that counts the events it is handed and answers 0.
class CountingObject : public MapObject {
 public:
  i32 OnEvent(u32 action, MapArea* area, MapCell* cell, u32* redraw) override {
    ++events;
    lastAction = action;
    return 0;
  }
  i32 events = 0;
  u32 lastAction = 0;
};

// A map object whose handling asks for the character screen, as a shop or
// a container does, handing it a request with a list of its own.
class RequestingObject : public CountingObject {
 public:
  i32 OnEvent(u32 action, MapArea* area, MapCell* cell, u32* redraw) override {
    CountingObject::OnEvent(action, area, cell, redraw);
    AdventureScreen* screen = AdventureScreenOf(*game);
    return (i32)screen->HandToCharacterScreen(screen->NewItemScreenRequest(area, new ItemList(game), this));
  }
};

class Interaction : public TownFixture {
 protected:
  void TearDown() override {
    // Put the town's own kind and links back before the game frees them.
    if (swappedKind) game.registry->kinds[swappedKind] = savedKind;
    if (ownLinks) {
      town->links = savedLinks;
      town->linkCount = savedLinkCount;
    }
    ownLinks.reset();
    counting.reset();
    TownFixture::TearDown();
  }
  MapCell* Ahead() { return adventure->GetViewCell(2, 1); }
  MapArea* AreaNamed(const char* name) {
    MapArea* area = town->FindAreaByName(name);
    EXPECT_NE(area, nullptr) << name;
    return area;
  }
  // The town's links give way to one script for the area and action.
  void LinkScript(const MapArea* area, u32 action, const char* text) {
    ownLinks.reset(new MapLink[1]);
    ownLinks[0].area = area->id;
    ownLinks[0].action = (u16)action;
    ownLinks[0].text = new char[std::strlen(text) + 1];
    std::strcpy(ownLinks[0].text, text);
    savedLinks = town->links;
    savedLinkCount = town->linkCount;
    town->links = ownLinks.get();
    town->linkCount = 1;
  }
  // The kind id stands for a counting object with those traits, taking
  // every action.
  CountingObject* CountingKind(i32 kind, u32 traits, CountingObject* object = new CountingObject) {
    counting.reset(object);
    counting->game = &game;
    counting->adventure = adventure;
    counting->kindId = kind;
    counting->traits = traits;
    counting->actionMask = 0x1ff;
    swappedKind = kind;
    savedKind = game.registry->kinds[kind];
    game.registry->kinds[kind] = counting.get();
    return counting.get();
  }

  std::unique_ptr<MapLink[]> ownLinks;
  MapLink* savedLinks = nullptr;
  i32 savedLinkCount = 0;
  std::unique_ptr<CountingObject> counting;
  i32 swappedKind = 0;
  MapObject* savedKind = nullptr;
};

TEST_F(Interaction, UsesInTheTownSayWhatTheyFound) {
  Begin();
  // The barrel (no script) opens on the character screen, and the use
  // says nothing of its own.
  Stand(16, 12, 2);
  MapObject* object = nullptr;
  EXPECT_EQ(adventure->QueryInteract(kActionUse, Ahead(), 3, &object), (u32)kActionUse);
  ASSERT_NE(object, nullptr);
  EXPECT_EQ(adventure->Interact(kActionUse, Ahead(), 7, 0, nullptr), (u32)kScreenCharacter);
  EXPECT_STREQ(Message(), "");
  auto* request = reinterpret_cast<CharacterScreenRequest*>(adventure->arg2);
  ASSERT_NE(request, nullptr);
  if (request->items && !request->items->pileId) delete request->items;
  delete request;
  adventure->arg2 = 0;
  adventure->kept = 0;

  // The locked cellar door itself answers: shut, it points to the lever
  // beside it; open, it is the locked door that cannot be closed.
  MapArea* door = AreaNamed("dungeondoor");
  ASSERT_NE(door, nullptr);
  ASSERT_EQ(door->state, 0);
  adventure->ShowMessage("", 0);
  Stand(4, 10, 2);
  EXPECT_EQ(adventure->Interact(kActionUse, Ahead(), 7, 0, nullptr), 0u);
  EXPECT_STREQ(Message(), "The cellar door is locked fast. The lever beside it, on your right, works it.");
  EXPECT_EQ(door->state, 0);
  door->state = 1;
  adventure->ShowMessage("", 0);
  EXPECT_EQ(adventure->Interact(kActionUse, Ahead(), 7, 0, nullptr), 0u);
  EXPECT_STREQ(Message(), "The door cannot be closed.");
  EXPECT_EQ(door->state, 1);
  door->state = 0;

  // The lever's script moves the cellar door beside it and says where it
  // is; the first pull also shows the key hidden behind the lever, in the
  // same message.
  adventure->ShowMessage("", 0);
  Stand(3, 10, 2);
  EXPECT_EQ(adventure->Interact(kActionUse, Ahead(), 7, 0, nullptr), 0u);
  EXPECT_STREQ(Message(), "The cellar door on your left grinds open. You found: Cell key.");
  EXPECT_EQ(adventure->Interact(kActionUse, Ahead(), 7, 0, nullptr), 0u);
  EXPECT_STREQ(Message(), "The cellar door on your left grinds shut.");

  // Without its script the lever does nothing, and says nothing either.
  adventure->ShowMessage("", 0);
  LinkScript(AreaNamed("well"), kActionUse, "x = 1;");
  EXPECT_EQ(adventure->Interact(kActionUse, Ahead(), 7, 0, nullptr), 0u);
  EXPECT_STREQ(Message(), "");
}

TEST_F(Interaction, AUseOfAPersonIsATalkThatOpensTheConversation) {
  Begin();
  Stand(9, 8, 0);
  MapObject* object = nullptr;
  EXPECT_EQ(adventure->QueryInteract(kActionUse, Ahead(), 3, &object), (u32)kActionTalk);
  ASSERT_NE(object, nullptr);
  adventure->kept = 0;
  EXPECT_EQ(adventure->ActOnFrontCell(), (u32)kScreenConversation);
  EXPECT_EQ(adventure->kept, 1u);
  EXPECT_EQ(adventure->arg2, (uintptr_t)AreaNamed("wellkeeper"));
}

TEST_F(Interaction, TheLooseWallCrumblesOnceAndThenTakesNothing) {
  Begin();
  Stand(15, 8, 3);
  MapArea* wall = AreaNamed("loosewall");
  // The loose wall is a wall kind other than the map's own, so the cell's
  // object takes a plain bump (a block of the map's wall kind would be
  // taken as its side facing the party, and the link would never run).
  EXPECT_EQ(adventure->QueryInteract(kActionBump, Ahead(), 3, nullptr), (u32)kActionBump);
  EXPECT_EQ(adventure->Interact(kActionBump, Ahead(), 7, 0, nullptr), 0u);
  EXPECT_STREQ(Message(), "The loose wall crumbles away.");
  EXPECT_FALSE(wall->IsVisible());
  // Hidden, it takes no action: its script does not run again.
  adventure->ShowMessage("", 0);
  EXPECT_EQ(adventure->QueryInteract(kActionBump, Ahead(), AdventureScreen::kTargetObjectOrWall, nullptr), 0u);
  EXPECT_EQ(adventure->Interact(kActionBump, Ahead(), AdventureScreen::kTargetObjectOrWall, 0, nullptr), 0u);
  EXPECT_STREQ(Message(), "");
}

TEST_F(Interaction, WallSidesTakeActionsByAreaAndKind) {
  Begin();
  Stand(16, 12, 2);
  MapCell* cell = Ahead();
  const u8 barrelKind = cell->sideKind[0];
  const u8 barrelArea = cell->sideArea[0];
  struct Case {
    const char* name;
    u8 kind, area;
    u32 action;
    u32 taken;
  };
  const Case cases[] = {
      {"the barrel takes a use", barrelKind, barrelArea, kActionUse, kActionUse},
      {"its mask refuses a talk", barrelKind, barrelArea, kActionTalk, 0},
      {"a side kind without an area takes anything", barrelKind, 0, kActionTalk, kActionTalk},
      {"an area with no kind is no taker", 0, barrelArea, kActionUse, 0},
      {"an unknown kind is no taker", 250, barrelArea, kActionUse, 0},
      {"an unknown kind without an area neither", 250, 0, kActionUse, 0},
  };
  for (const Case& c : cases) {
    cell->sideKind[0] = c.kind;
    cell->sideArea[0] = c.area;
    EXPECT_EQ(adventure->QueryInteract(c.action, cell, 3, nullptr), c.taken) << c.name;
  }
  cell->sideKind[0] = barrelKind;
  cell->sideArea[0] = barrelArea;
  AreaNamed("barrel")->flags &= (u8)~MapArea::kVisible;
  EXPECT_EQ(adventure->QueryInteract(kActionUse, cell, 3, nullptr), 0u) << "a hidden barrel";
}

TEST_F(Interaction, AHitOnNothingMissesAudibly) {
  Begin();
  Stand(8, 9, 0);  // the road ahead is empty
  log.played.clear();
  EXPECT_EQ(adventure->Interact(kActionHit, Ahead(), 7, 0, nullptr), 0u);
  EXPECT_TRUE(log.Played(kSoundHitMiss));
  log.played.clear();
  EXPECT_EQ(adventure->QueryInteract(kActionHit, Ahead(), 7, nullptr), 0u);
  EXPECT_TRUE(log.played.empty()) << "a question makes no sound";
}

TEST_F(Interaction, AMonsterNeverAnswersATalkEvenWithATalkScript) {
  Begin();
  Stand(8, 9, 0);
  MapArea* link = AreaNamed("well");
  MonsterInstance* monster = new MonsterInstance;
  monster->id = 200;
  monster->kind = 1;
  monster->link = link->id;
  town->monsters.Push(monster);
  ASSERT_EQ(town->PlaceMonster(monster, 8, 8), 1);
  LinkScript(link, kActionTalk, "message(\"hello\");");
  MapObject* object = reinterpret_cast<MapObject*>(1);
  EXPECT_EQ(adventure->QueryInteract(kActionUse, Ahead(), 7, &object), (u32)kActionTalk);
  EXPECT_EQ(object, nullptr) << "a monster is no object";
  EXPECT_EQ(adventure->Interact(kActionUse, Ahead(), 7, 0, nullptr), 0u);
  EXPECT_STREQ(Message(), "no answer.");
}

TEST_F(Interaction, ADoorsScriptSaysWhetherItStayedLocked) {
  Begin();
  Stand(3, 10, 2);
  MapArea* lever = AreaNamed("lever");
  CountingKind(Ahead()->sideKind[0], MapObject::kTraitDoorSound);
  struct Case {
    const char* script;
    u32 sound;
  };
  const Case cases[] = {
      {"message(\"The door is LoCkEd.\");", kSoundDoorClosed},
      {"message(\"The door swings open.\");", kSoundDoorEnter},
      {"x = 1;", kSoundDoorEnter},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    adventure->ShowMessage("", 0);
    LinkScript(lever, kActionUse, c.script);
    log.played.clear();
    EXPECT_EQ(adventure->Interact(kActionUse, Ahead(), 7, 0, nullptr), 0u);
    EXPECT_TRUE(log.Played(c.sound));
    town->links = savedLinks;
    town->linkCount = savedLinkCount;
  }
  EXPECT_EQ(counting->events, 0) << "a door's own handler waits for no script";
}

TEST_F(Interaction, AScriptThatLeavesTheMapEndsTheInteraction) {
  Begin();
  Stand(3, 10, 2);
  MapArea* lever = AreaNamed("lever");
  CountingObject* object = CountingKind(Ahead()->sideKind[0], MapObject::kTraitEventAfterScript);
  // Staying on the map, the object's own handler follows its script.
  LinkScript(lever, kActionUse, "x = 1;");
  EXPECT_EQ(adventure->Interact(kActionUse, Ahead(), 7, 0, nullptr), 0u);
  EXPECT_EQ(object->events, 1);
  town->links = savedLinks;
  town->linkCount = savedLinkCount;
  // Taken to the cellar, the handler would meet a cell of the map left.
  LinkScript(lever, kActionUse, "party.move(\"dungeon01\");");
  EXPECT_EQ(adventure->Interact(kActionUse, Ahead(), 7, 0, nullptr), 0u);
  EXPECT_NE(adventure->currentMap, town);
  EXPECT_EQ(object->events, 1);
  // Leaving the town freed its links, the test's among them.
  ownLinks.release();
  town->links = savedLinks;
  town->linkCount = savedLinkCount;
}

TEST_F(Interaction, AScreenAskedForWhereNoneCanOpenIsLetGo) {
  Begin();
  Stand(3, 10, 2);
  MapArea* lever = AreaNamed("lever");
  CountingObject* object =
      CountingKind(Ahead()->sideKind[0], MapObject::kTraitEventAfterScript, new RequestingObject);
  // The object's handling after its script, and default() inside one:
  // neither may leave the screen kept with a request nobody frees (the
  // sanitizer build reports the leak).
  for (const char* script : {"x = 1;", "default();"}) {
    SCOPED_TRACE(script);
    LinkScript(lever, kActionUse, script);
    EXPECT_EQ(adventure->Interact(kActionUse, Ahead(), 7, 0, nullptr), 0u);
    EXPECT_EQ(adventure->kept, 0u);
    EXPECT_EQ(adventure->arg2, 0u);
    town->links = savedLinks;
    town->linkCount = savedLinkCount;
  }
  EXPECT_EQ(object->events, 2);
}

TEST_F(Interaction, TheFloorPileOpensUnlessCoveredOrBusy) {
  Begin();
  Stand(8, 9, 0);
  MapCell* own = adventure->GetViewCell(2, 0);
  own->pile = 77;  // no pile has that id: an empty list on the party's cell
  adventure->busyCounter = 1;
  EXPECT_EQ(adventure->OpenFloorPile(), 0u) << "refused while an animation runs";
  adventure->busyCounter = 0;
  // A barrel standing on the pile keeps it out of reach.
  const u8 ownKind = own->kind;
  own->kind = town->GetCell(16, 13)->sideKind[0];
  EXPECT_EQ(adventure->OpenFloorPile(), 0u) << "covered by the barrel";
  own->kind = ownKind;
  adventure->activeCharacter = -1;
  ASSERT_EQ(adventure->OpenFloorPile(), (u32)kScreenCharacter);
  auto* request = reinterpret_cast<CharacterScreenRequest*>(adventure->arg2);
  ASSERT_NE(request, nullptr);
  EXPECT_EQ(request->withItems, 1u);
  EXPECT_EQ(request->area, nullptr);
  EXPECT_EQ(request->owner, adventure->backgroundObject);
  EXPECT_EQ(request->memberIndex, 0) << "the first member when none was active";
  ASSERT_NE(request->items, nullptr);
  EXPECT_EQ(request->items->cellX, town->partyX);
  EXPECT_EQ(request->items->cellY, town->partyY);
  EXPECT_EQ(adventure->kept, 1u);
  delete request->items;
  delete request;
  adventure->arg2 = 0;
  // A shown message is only dismissed.
  adventure->ShowMessageDefault("Hello.");
  EXPECT_EQ(adventure->OpenFloorPile(), 0u);
  EXPECT_EQ(adventure->messageShown, 0u);
  own->pile = 0;
}

}  // namespace
