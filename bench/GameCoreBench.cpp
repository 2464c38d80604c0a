#include <benchmark/benchmark.h>

#include "core/GameCore.h"
#include "core/Screen.h"
#include "kit/NullBackend.h"
#include "platform/Canvas.h"
#include "platform/RecordIds.h"
#include "screens/GameScreens.h"
#include "screens/LogoScreen.h"

namespace {

// One tick of the game on a screen that draws nothing: the cost of the
// frame loop itself (counting, routing, the unchanged-frame check).
void BM_GameCoreTickEmptyScreen(benchmark::State& state) {
  kit::NullBackend backend;
  kit::SetCurrent(&backend);
  {
    GameCore game;
    game.canvas = new Canvas;
    game.canvas->Init(&game);
    game.canvas->Create(kBasePaletteRecord);
    game.screenStack = new PointerStack<Screen>(10);
    game.screenStack->owns = 0;
    PutScreen(game, new LogoScreen);
    LogoScreenOf(game)->Init(&game);
    game.SetScreen(kScreenLogo);
    game.tickHold = 0;
    for (auto _ : state) benchmark::DoNotOptimize(game.Tick());
    game.Shutdown();
  }
  kit::SetCurrent(nullptr);
}
BENCHMARK(BM_GameCoreTickEmptyScreen);

}  // namespace
