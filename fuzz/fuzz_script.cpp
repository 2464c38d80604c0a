// Runs arbitrary map scripts against a small fixture map: a lever, a brick
// door, a wall, a barrel, a monster's area and a party-flagged area, with
// the map-object kinds of the game.
//
// Input: the first byte chooses the form. Even: the rest is source text,
// compiled and run. Odd: the rest is a link's stored token list (a 32-bit
// count, then the tokens), read as the map database gives it and run.
// Scripts have no loops, so every run ends; inputs are cut at 16 KB to keep
// each run short.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/ScriptContext.h"
#include "core/ScriptEngine.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapLink.h"
#include "mapobjects/MapObjectKinds.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordStream.h"
#include "platform/TextHelpers.h"
#include "screens/GameScreens.h"

namespace {

const size_t kMaxInput = 16 * 1024;
const i32 kTokenFormat = 21;

struct Fixture {
  Fixture() {
    registry.Build(nullptr);
    game.registry = &registry;
    game.random = new RandomGenerator;
    adventure = new AdventureScreen;
    PutScreen(game, adventure);
    for (int i = 0; i < GameCore::kColourCount; ++i) game.colours[i] = ColourEntry{(u8)i, (u8)i, (u8)i, (u8)i};
    context.Init(&game);
    engine.Init(&game);
  }

  GameCore game;
  MapObjectRegistry registry;
  AdventureScreen* adventure = nullptr;
  ScriptContext context;
  ScriptEngine engine;
};

u8 KindNamed(const char* name) {
  const MapObjectKindInfo* info = FindMapObjectKind(name);
  return info ? info->id : 1;
}

void AddArea(Map& map, u8 id, const char* name, u8 flags, u8 kind) {
  MapArea& area = map.areas[map.areaCount++];
  area.id = id;
  area.name = StrDup(name);
  area.flags = (u8)(flags | MapArea::kVisible);
  area.kind = kind;
}

// A fresh map for every input, so that one input's effects never reach the
// next and every finding reproduces.
void BuildMap(Map& map) {
  const u8 lever = KindNamed("lever 01"), door = KindNamed("blue brick door");
  const u8 wall = KindNamed("house wall 01"), barrel = KindNamed("barrel 01");
  map.width = 5;
  map.height = 5;
  map.cells = new MapCell[25]();
  map.areas = new MapArea[8];
  AddArea(map, 1, "lever", MapArea::kMapObjectArea, lever);
  AddArea(map, 2, "door1", MapArea::kMapObjectArea, door);
  AddArea(map, 3, "wall", MapArea::kMapObjectArea, wall);
  AddArea(map, 4, "barrel", MapArea::kMapObjectArea, barrel);
  AddArea(map, 5, "wolf", MapArea::kMonsterArea, 3);
  AddArea(map, 6, "self", MapArea::kPartyArea, 0);
  AddArea(map, 7, "plain", 0, 0);
  map.cells[6].sideKind[0] = lever;
  map.cells[6].sideArea[0] = 1;
  map.cells[7].kind = door;
  map.cells[7].area = 2;
  map.cells[12].kind = wall;
  map.cells[12].area = 3;
  map.cells[18].kind = barrel;
  map.cells[18].area = 4;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture* fixture = new Fixture;
  if (size < 1) return 0;
  if (size > kMaxInput) size = kMaxInput;
  SeedRandom(1);

  Map map;
  BuildMap(map);
  fixture->adventure->currentMap = &map;
  fixture->adventure->gameTime = 600;
  // The first byte also picks the running object, the action and the
  // output mode.
  MapArea* running = &map.areas[(data[0] >> 1) % map.areaCount];
  fixture->context.Prepare(running, 1u << ((data[0] >> 4) % 9), &map.cells[6], (data[0] >> 6) % 3);

  if (data[0] & 1) {
    MapLink link;
    RecordStream stream;
    std::vector<u8> record(data + 1, data + size);
    stream.OpenForRead(nullptr, record.data(), (u32)record.size());
    // The area, action and text of the link come first in a record.
    link.Serialize(stream, kTokenFormat);
    fixture->engine.RunTokens(&link.tokens, &fixture->context);
  } else {
    std::vector<char> source(data + 1, data + size);
    source.push_back(0);
    fixture->engine.RunSource(source.data(), &fixture->context);
  }
  fixture->adventure->currentMap = nullptr;
  return 0;
}
