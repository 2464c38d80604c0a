// Reads arbitrary bytes as a whole saved-game database: its header for the
// slot screens, then a load into the running game. The game runs on the
// built data named by VARNOK_FUZZ_DATA (a folder with VarnokData.pdb and the
// worlds; the test run points it at the checked build's). A save that loads
// is saved again and must load again: what the reader accepted the writer
// must write. Without the data only the database checks are fuzzed.
//
// Input: the bytes of VarnokSave1.pdb.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/GameCore.h"
#include "core/SaveSlotInfo.h"
#include "kit/Files.h"
#include "kit/Host.h"
#include "kit/NullBackend.h"
#include "platform/FileSystem.h"
#include "platform/PalmDatabase.h"
#include "screens/GameScreens.h"

namespace {

void Check(bool holds) {
  if (!holds) __builtin_trap();
}

std::string ScratchFolder() {
  const char* base = getenv("TMPDIR");
  static std::string folder =
      std::string(base && *base ? base : "/tmp") + "/varnok-fuzz-save-" + std::to_string(getpid());
  kit::MakeDirectories(folder.c_str());
  kit::SetSettingsPath(folder + "/settings.ini");
  atexit([] {
    for (const char* name : {"/VarnokSave1.pdb", "/VarnokSave2.pdb", "/settings.ini"})
      kit::Remove((folder + name).c_str());
    rmdir(folder.c_str());
  });
  return folder;
}

// The whole game on the built data, or only its files without it.
GameCore* FuzzGame(const std::string& folder) {
  static kit::NullBackend backend;
  kit::SetCurrent(&backend);
  GameCore* game = new GameCore;
  const char* data = getenv("VARNOK_FUZZ_DATA");
  if (data && *data) {
    kit::SetProgramFolder(data);
    if (!game->Init(7, GameScreens::Shared())) {
      delete game;
      game = new GameCore;
    }
  }
  if (!game->fileSystem) {
    game->fileSystem = new FileSystem;
    game->fileSystem->Init(game);
  }
  game->saveFolder.Assign(folder.c_str());
  return game;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string folder = ScratchFolder();
  static GameCore* game = FuzzGame(folder);
  const std::string path = folder + "/VarnokSave1.pdb";
  if (!kit::WriteWholeFileAtomic(path.c_str(), data, size)) return 0;

  SaveSlotInfo* info = game->ReadSaveSlotInfo(1);
  if (info) Check(info->slot == 1 && info->thumbnail != nullptr);
  delete info;

  if (game->LoadGame(1)) {
    Check(game->currentWorld != nullptr && game->progress.active == 0);
    Check(game->SaveGame(2) == 1);
    Check(game->LoadGame(2) == 1);
    game->EndGame();
  }
  Check(game->progress.active == 0);
  return 0;
}
