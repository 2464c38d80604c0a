// Arbitrary bytes as a .pdb file: opened through the game's reader, every
// record of its table fetched and read to its last byte. A table that points
// outside the file or runs backwards must give no records, never a read or
// an allocation beyond the file.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "core/GameCore.h"
#include "platform/Blob.h"
#include "platform/FileSystem.h"
#include "platform/PalmDatabase.h"

namespace {

GameCore* FuzzGame() {
  GameCore* game = new GameCore;
  game->fileSystem = new FileSystem;
  game->fileSystem->Init(game);
  return game;
}

// One scratch file per process, removed when the run ends.
std::string FuzzFile() {
  const char* base = getenv("TMPDIR");
  static std::string path = std::string(base && *base ? base : "/tmp") + "/varnok-fuzz-" + std::to_string(getpid()) + ".pdb";
  atexit([] { unlink(path.c_str()); });
  return path;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static GameCore* game = FuzzGame();
  static const std::string path = FuzzFile();
  FileSystem* files = game->fileSystem;
  // A new file each time: rewriting a truncated one makes some file systems
  // flush it to the disk on close, which slows every run.
  files->Remove(path.c_str());
  FileHandle* file = files->OpenWrite(path.c_str());
  if (!file) return 0;
  files->Write(file, (u32)size, data);
  files->Close(file);

  PalmDatabase database;
  database.Init(game);
  if (database.Open(path.c_str())) {
    u32 sum = 0;
    for (i32 i = 0; i < database.RecordCount(); ++i) {
      const PalmRecordSlot* slot = database.Slot(i);
      if (slot->offset > size || slot->size > size - slot->offset) abort();
      Blob* record = database.GetRecord(slot->id);
      if (!record) abort();  // the file has not changed since it was opened
      for (u32 j = 0; j < record->size; ++j) sum += record->data[j];
      delete record;
    }
    delete database.GetRecord(0xFFFF);
    (void)sum;
  }
  database.Close();
  return 0;
}
