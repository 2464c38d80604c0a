#pragma once
// A game with what a map's contents and the monster kinds use: a seeded
// random generator, the spell table, the item catalogue, the 25 monster
// kinds, an empty map-object registry (tests put their own kinds in), the
// adventure and conversation screens and the script engine with its host.
// One map of w x h cells is current, the party on it facing north.
#include <cstring>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "adventure/ConversationScreen.h"
#include "content/ItemCatalogue.h"
#include "content/ItemList.h"
#include "content/MonsterInstance.h"
#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "content/SpellTable.h"
#include "core/Map.h"
#include "core/ScriptContext.h"
#include "core/ScriptEngine.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapLink.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordStream.h"
#include "platform/TextHelpers.h"
#include "screens/GameScreens.h"
#include "support/TestGame.h"

class MapContentsTestGame : public TestGame {
 public:
  MapContentsTestGame() {
    SeedRandom(1);
    game.random = new RandomGenerator;
    game.registry = new MapObjectRegistry;
    game.registry->kinds = new MapObject*[MapObjectRegistry::kKindSlots]();
    game.spells = new SpellTable;
    game.spells->Build(&game);
    game.items = new ItemCatalogue;
    game.items->Init(&game);
    game.monsterKinds = new MonsterKindTable;
    game.monsterKinds->Build(&game);
    PutScreen(game, adventure = new AdventureScreen);
    adventure->game = &game;
    PutScreen(game, conversation = new ConversationScreen);
    conversation->Init(&game);
    game.scriptContext = new ScriptContext;
    game.scriptContext->Init(&game);
    game.scriptEngine = new ScriptEngine;
    game.scriptEngine->Init(&game);
  }

  // w x h empty cells, areas 1..areaCount (visible, no kind), the party at
  // (x, y) facing north; the adventure screen's steps follow the facing.
  // A second call starts the map again from nothing.
  Map& MakeMap(i32 w, i32 h, i32 areaCount, i32 x, i32 y) {
    map.FreeCells();
    map.FreeAreas();
    map.FreeLinks();
    map.ClearMonsters();
    map.ClearPiles();
    map.FreeMonsterSnapshot();
    map.FreePileSnapshot();
    map.nextPileId = 1;
    map.Init(&game);
    map.width = w;
    map.height = h;
    map.cells = new MapCell[(size_t)(w * h)]();
    map.AllocExplored();
    map.areas = areaCount ? new MapArea[(size_t)areaCount] : nullptr;
    map.areaCount = areaCount;
    for (i32 i = 0; i < areaCount; ++i) map.areas[i].id = (u8)(i + 1);
    map.partyX = x;
    map.partyY = y;
    adventure->currentMap = &map;
    // The view's cells of the map made before are gone with it, as a map
    // change lets them go.
    for (MapCell*& cell : adventure->viewCells) cell = nullptr;
    Face(0);
    return map;
  }
  void Face(i32 facing) {
    map.facing = facing;
    adventure->sideDx = map.steps[facing][0];
    adventure->sideDy = map.steps[facing][1];
    adventure->forwardDx = map.steps[facing][2];
    adventure->forwardDy = map.steps[facing][3];
    adventure->backDirection = (facing + 2) & 3;
  }
  MapArea& Area(i32 id) { return map.areas[id - 1]; }

  // Puts a plain map object in as kind id; the registry owns it.
  MapObject* AddKind(i32 id, i32 classCode, u32 flags) {
    MapObject* object = new MapObject;
    object->classCode = classCode;
    object->flags = flags;
    delete game.registry->kinds[id];
    game.registry->kinds[id] = object;
    return object;
  }

  // A monster of the kind and level with its hit points from the kind,
  // appended to the map and placed at (x, y).
  MonsterInstance* AddMonster(u8 id, u8 kind, u8 level, i32 x, i32 y, u8 link = 0) {
    MonsterInstance* monster = new MonsterInstance;
    monster->id = id;
    monster->kind = kind;
    monster->level = level;
    monster->link = link;
    map.monsters.Push(monster);
    map.FitMonsterHp(monster, 0);
    map.PlaceMonster(monster, x, y);
    return monster;
  }

  // A link of the area and action to the source text; the map owns it.
  void AddLink(u8 areaId, u16 action, const char* source) {
    MapLink* grown = new MapLink[(size_t)(map.linkCount + 1)];
    for (i32 i = 0; i < map.linkCount; ++i) {
      grown[i].area = map.links[i].area;
      grown[i].action = map.links[i].action;
      grown[i].text = map.links[i].text;
      map.links[i].text = nullptr;
    }
    grown[map.linkCount].area = areaId;
    grown[map.linkCount].action = action;
    grown[map.linkCount].text = StrDup(source);
    delete[] map.links;
    map.links = grown;
    ++map.linkCount;
  }

  MonsterKind* Kind(u32 id) { return game.monsterKinds->GetKind(id); }
  Item* Make(u32 kind, u32 variant) { return game.items->CreateItem(kind, variant); }

  AdventureScreen* adventure = nullptr;
  ConversationScreen* conversation = nullptr;
  Map map;
};

inline std::vector<u8> WrittenBytes(const RecordStream& stream) {
  return std::vector<u8>(stream.Start(), stream.Start() + stream.Position());
}
