/*
 * Times one script three ways on the script engine: compiled and run from source, run from tokens
 * compiled beforehand, and compiled only. Each benchmark builds its own Room, whose small map,
 * screen and context stand in for the running game. The Room is built once, ahead of the timed
 * loop, so a run starts from whatever the run before it left there.
 */
#include <benchmark/benchmark.h>

#include "adventure/AdventureScreen.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/ScriptContext.h"
#include "core/ScriptEngine.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectKinds.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordStream.h"
#include "platform/TextHelpers.h"
#include "screens/GameScreens.h"

namespace {

// A script of 30 lines as map designers write them: state checks, an
// else-if chain, texts joined, arithmetic and method calls on two objects.
const char* const kScript =
    "// the lever room\n"
    "state = GetState();\n"
    "hour = (gettime() % 1440) / 60;\n"
    "luck = random(100);\n"
    "if (state == 0) {\n"
    "  SetState(1);\n"
    "  message('The lever moves.', 'green');\n"
    "} else if (state == 1) {\n"
    "  SetState(2);\n"
    "  message('The lever ' 'sticks.', 'yellow');\n"
    "} else if (state == 2) {\n"
    "  SetState(0);\n"
    "  message('The lever springs back.');\n"
    "} else {\n"
    "  message('The lever is broken.', 'red');\n"
    "}\n"
    "if (hour => 6 && hour < 22) {\n"
    "  door1.Open();\n"
    "} else {\n"
    "  door1.Close();\n"
    "}\n"
    "count = 0;\n"
    "count += luck;\n"
    "count = (count * 3) + 7;\n"
    "count %= 11;\n"
    "if (!door1.IsOpened()) message(('Count: ' + count), 'blue');\n"
    "gold = 10 + (luck / 10);\n"
    "text = 'You see ' + gold;\n"
    "if (luck > 90) return;\n"
    "message(text);\n";

struct Room {
  Room() {
    registry.Build(nullptr);
    game.registry = &registry;
    game.random = new RandomGenerator;
    adventure = new AdventureScreen;
    PutScreen(game, adventure);
    adventure->gameTime = 700;
    map.width = 3;
    map.height = 3;
    map.cells = new MapCell[9]();
    map.areas = new MapArea[2];
    map.areaCount = 2;
    SetArea(map.areas[0], 1, "lever", FindMapObjectKind("lever 01")->id);
    SetArea(map.areas[1], 2, "door1", FindMapObjectKind("blue brick door")->id);
    // Cell 4 is the middle of the 3 x 3 grid (1 * 3 + 1). The 1 is the id given to the lever's
    // area above, and the kind is taken from that area so that the two agree.
    map.cells[4].sideArea[0] = 1;
    map.cells[4].sideKind[0] = map.areas[0].kind;
    adventure->currentMap = &map;
    context.Init(&game);
    engine.Init(&game);
    context.Prepare(&map.areas[0], 1, &map.cells[4], ScriptContext::kOutputMessageBar);
  }
  // Members are destroyed in reverse order, so the map and the registry go before the game. The
  // pointers to them are cleared first, or the teardown that follows could reach members already
  // gone.
  ~Room() {
    adventure->currentMap = nullptr;
    game.registry = nullptr;
  }
  static void SetArea(MapArea& area, u8 id, const char* name, u8 kind) {
    area.id = id;
    area.name = StrDup(name);
    area.kind = kind;
    area.flags = MapArea::kVisible | MapArea::kMapObjectArea;
  }

  GameCore game;
  MapObjectRegistry registry;
  AdventureScreen* adventure = nullptr;
  Map map;
  ScriptContext context;
  ScriptEngine engine;
};

void CompileAndRunFromSource(benchmark::State& state) {
  Room room;
  for (auto _ : state) benchmark::DoNotOptimize(room.engine.RunSource(kScript, &room.context));
  // Read after the loop, so it shows the result of the last run only.
  state.counters["result"] = room.engine.lastResult;
}
BENCHMARK(CompileAndRunFromSource);

void RunFromStoredTokens(benchmark::State& state) {
  Room room;
  PointerStack<ScriptToken> stored(10);
  if (!room.engine.Compile(kScript, &room.context)) {
    state.SkipWithError("the script does not compile");
    return;
  }
  // The tokens are put in stored before the engine is reset, because the timed runs are handed
  // stored and not the source.
  room.engine.TakeTokens(stored);
  room.engine.Reset();
  for (auto _ : state) benchmark::DoNotOptimize(room.engine.RunTokens(&stored, &room.context));
  state.counters["result"] = room.engine.lastResult;
  state.counters["tokens"] = stored.Count();
}
BENCHMARK(RunFromStoredTokens);

void CompileOnly(benchmark::State& state) {
  Room room;
  for (auto _ : state) {
    benchmark::DoNotOptimize(room.engine.Compile(kScript, &room.context));
    // The reset is timed along with the compile, so the figure covers both.
    room.engine.Reset();
  }
}
BENCHMARK(CompileOnly);

}  // namespace
