// The cost of making a map current: the world reads its grid, links,
// monsters and piles (or its snapshots on a return), places the monsters,
// fills the treasure and loads the pictures the map needs; and of placing
// one monster into a cell. On the built demo world:
//   varnok_bench --benchmark_filter='SetCurrentMap|PlaceMonster'
#include <benchmark/benchmark.h>

#include "adventure/AdventureScreen.h"
#include "content/MonsterInstance.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/World.h"
#include "kit/Host.h"
#include "kit/NullBackend.h"
#include "screens/GameScreens.h"

namespace {

// The game started on the built data with its worlds loaded.
struct BuiltWorld {
  kit::NullBackend backend;
  GameCore game;
  World* world = nullptr;
  int ok = 0;

  BuiltWorld() {
    kit::SetProgramFolder(VARNOK_BIN_DIR);
    kit::SetCurrent(&backend);
    ok = game.Init(7, GameScreens::Shared()) && game.LoadWorlds();
    if (!ok) return;
    world = game.worlds.Get(0);
    game.currentWorld = world;
    AdventureScreenOf(game)->gameTime = 360;
  }
  ~BuiltWorld() {
    game.Shutdown();
    kit::SetCurrent(nullptr);
  }
  // What a map change does: the map current, its pictures loaded.
  void MakeCurrent(Map* map) {
    world->SetCurrentMap(map);
    world->LoadMapImages();
  }
};

// First visit: every iteration starts from a map never loaded (reset while
// the clock is stopped), so it reads the records and fills the treasure.
void BM_SetCurrentMapDungeonFirstVisit(benchmark::State& state) {
  BuiltWorld built;
  if (!built.ok) return state.SkipWithError("no built data");
  Map* city = built.world->FindMap("city01");
  Map* cellar = built.world->FindMap("dungeon01");
  for (auto _ : state) {
    state.PauseTiming();
    built.MakeCurrent(city);
    built.world->ResetMap(cellar);
    state.ResumeTiming();
    built.MakeCurrent(cellar);
  }
}
BENCHMARK(BM_SetCurrentMapDungeonFirstVisit)->Unit(benchmark::kMicrosecond);

// A return: the cellar's monsters and piles come back from its snapshots.
void BM_SetCurrentMapDungeonReturn(benchmark::State& state) {
  BuiltWorld built;
  if (!built.ok) return state.SkipWithError("no built data");
  Map* city = built.world->FindMap("city01");
  Map* cellar = built.world->FindMap("dungeon01");
  built.MakeCurrent(cellar);
  for (auto _ : state) {
    state.PauseTiming();
    built.MakeCurrent(city);
    state.ResumeTiming();
    built.MakeCurrent(cellar);
  }
}
BENCHMARK(BM_SetCurrentMapDungeonReturn)->Unit(benchmark::kMicrosecond);

// One placement into a free cell, and one whose cell is taken twice over so
// that the neighbours are searched; each iteration also takes the monster
// out again (a few byte compares), so no timer pause blurs the figure.
void BM_PlaceMonster(benchmark::State& state) {
  BuiltWorld built;
  if (!built.ok) return state.SkipWithError("no built data");
  Map* cellar = built.world->FindMap("dungeon01");
  built.MakeCurrent(cellar);
  MonsterInstance* monster = cellar->monsters.Get(0);
  const u8 x = monster->x, y = monster->y;
  MapCell* cell = cellar->GetCell(x, y);
  cellar->RemoveMonsterFromCell(monster);
  const u8 taken = state.range(0) ? 250 : 0;
  for (auto _ : state) {
    cell->monster[0] = cell->monster[1] = taken;
    benchmark::DoNotOptimize(cellar->PlaceMonster(monster, x, y));
    cellar->RemoveMonsterFromCell(monster);
    monster->x = x;
    monster->y = y;
  }
  cell->monster[0] = cell->monster[1] = 0;
  cellar->PlaceMonster(monster, x, y);
}
BENCHMARK(BM_PlaceMonster)->Arg(0)->Arg(1);

}  // namespace
