#include <benchmark/benchmark.h>

#include <string>
#include <unistd.h>

#include "adventure/AdventureScreen.h"
#include "core/GameCore.h"
#include "kit/Files.h"
#include "kit/Host.h"
#include "kit/NullBackend.h"
#include "screens/GameScreens.h"

namespace {

// A game on the built data that has been in the town and the dungeon (the
// dungeon left, so its contents are snapshot bytes), saving into a scratch
// folder of its own.
struct SavedGameScene {
  kit::NullBackend backend;
  GameCore* game = nullptr;
  std::string folder;
  std::string savedFolder = kit::ProgramFolder(), savedSettings = kit::SettingsPath();

  SavedGameScene() {
    folder = "/tmp/varnok-save-bench-" + std::to_string(getpid());
    kit::MakeDirectories(folder.c_str());
    kit::SetCurrent(&backend);
    kit::SetProgramFolder(VARNOK_BIN_DIR);
    kit::SetSettingsPath(folder + "/settings.ini");
    game = new GameCore;
    if (!game->Init(7, GameScreens::Shared()) || !game->StartNewGame()) return;
    game->saveFolder.Assign(folder.c_str());
    AdventureScreenOf(*game)->ChangeMap("dungeon01", 0, 0, 0);
    AdventureScreenOf(*game)->ChangeMap("city01", 0, 0, 0);
    AdventureScreenOf(*game)->CaptureViewImage();
  }
  ~SavedGameScene() {
    game->Shutdown();
    delete game;
    for (const char* name : {"/VarnokSave1.pdb", "/settings.ini"}) kit::Remove((folder + name).c_str());
    rmdir(folder.c_str());
    kit::SetCurrent(nullptr);
    kit::SetProgramFolder(savedFolder);
    kit::SetSettingsPath(savedSettings);
  }
  double FileSize() {
    std::vector<uint8_t> bytes;
    kit::ReadWholeFile((folder + "/VarnokSave1.pdb").c_str(), bytes);
    return (double)bytes.size();
  }
};

// The whole save: every record made, the file written, synced and renamed.
void BM_SaveGameTwoMapsVisited(benchmark::State& state) {
  SavedGameScene scene;
  for (auto _ : state) benchmark::DoNotOptimize(scene.game->SaveGame(1));
  state.counters["file_bytes"] = scene.FileSize();
}
BENCHMARK(BM_SaveGameTwoMapsVisited)->Unit(benchmark::kMillisecond);

// The whole load: fresh worlds, every record read, the map entered and its
// images loaded.
void BM_LoadGameTwoMapsVisited(benchmark::State& state) {
  SavedGameScene scene;
  scene.game->SaveGame(1);
  for (auto _ : state) benchmark::DoNotOptimize(scene.game->LoadGame(1));
  state.counters["file_bytes"] = scene.FileSize();
}
BENCHMARK(BM_LoadGameTwoMapsVisited)->Unit(benchmark::kMillisecond);

}  // namespace
