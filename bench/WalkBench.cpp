#include <benchmark/benchmark.h>

#include <string>

#include "adventure/AdventureScreen.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "kit/Host.h"
#include "kit/NullBackend.h"
#include "screens/GameScreens.h"

namespace {

// A new game on the built data, standing on the town square facing south
// with the road ahead.
struct WalkScene {
  kit::NullBackend backend;
  GameCore* game = nullptr;
  std::string savedFolder = kit::ProgramFolder(), savedSettings = kit::SettingsPath();

  WalkScene() {
    kit::SetCurrent(&backend);
    kit::SetProgramFolder(VARNOK_BIN_DIR);
    kit::SetSettingsPath("/tmp/varnok-walk-bench-settings.ini");
    game = new GameCore;
    if (!game->Init(7, GameScreens::Shared()) || !game->StartNewGame()) state_ok = 0;
  }
  ~WalkScene() {
    game->Shutdown();
    delete game;
    kit::SetCurrent(nullptr);
    kit::SetProgramFolder(savedFolder);
    kit::SetSettingsPath(savedSettings);
  }
  int state_ok = 1;
};

// One step as the up and down arrows make it: the minute, the move, the
// new view drawn and presented, the leave and enter events, the monsters'
// turn started. Forward and back in turn, so every step is a real one; the
// monsters' turn a step starts is let go of between steps, as the next
// tick would.
void BM_WalkOneStep(benchmark::State& state) {
  WalkScene scene;
  AdventureScreen* adventure = AdventureScreenOf(*scene.game);
  if (!scene.state_ok || !adventure || !adventure->currentMap) {
    state.SkipWithError("no game on the built data");
    return;
  }
  u32 direction = AdventureScreen::kMoveForward;
  const i32 startY = adventure->currentMap->partyY;
  for (auto _ : state) {
    adventure->MoveParty(direction);
    adventure->monstersTurnPending = 0;
    direction = direction == AdventureScreen::kMoveForward ? AdventureScreen::kMoveBack : AdventureScreen::kMoveForward;
  }
  if (adventure->currentMap->partyY != startY && adventure->currentMap->partyY != startY + 1)
    state.SkipWithError("the party did not walk the square");
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_WalkOneStep)->Unit(benchmark::kMicrosecond);

}  // namespace
