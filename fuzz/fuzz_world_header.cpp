// Arbitrary bytes as a maps database's world header (record 10000), its
// monster data (record 10001) and the first map's header (record 100):
// the world is loaded as the world list loads it, then its maps are made
// current and left, and its names asked for.
//
// Input: up to three records, each a big-endian 16-bit length followed by
// that many bytes (a short input leaves the later records empty).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "content/MonsterKindTable.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/World.h"
#include "platform/FileSystem.h"
#include "platform/PalmDatabase.h"

namespace {

constexpr uint16_t kRecordIds[3] = {10000, 10001, 100};
constexpr size_t kHeaderSize = 78, kEntrySize = 8;

GameCore* FuzzGame() {
  GameCore* game = new GameCore;
  game->fileSystem = new FileSystem;
  game->fileSystem->Init(game);
  game->monsterKinds = new MonsterKindTable;
  game->monsterKinds->Build(game);
  return game;
}

std::string FuzzFile() {
  const char* base = getenv("TMPDIR");
  static std::string path =
      std::string(base && *base ? base : "/tmp") + "/varnok-fuzz-world-" + std::to_string(getpid()) + ".pdb";
  atexit([] { unlink(path.c_str()); });
  return path;
}

void PutBig32(std::vector<uint8_t>& file, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) file[at + i] = (uint8_t)(value >> (24 - 8 * i));
}

// A maps database holding the records cut from the input.
std::vector<uint8_t> Database(const uint8_t* data, size_t size) {
  std::vector<std::vector<uint8_t>> records;
  while (records.size() < 3 && size >= 2) {
    size_t wanted = ((size_t)data[0] << 8) | data[1];
    data += 2;
    size -= 2;
    const size_t length = wanted < size ? wanted : size;
    records.emplace_back(data, data + length);
    data += length;
    size -= length;
  }
  const size_t count = records.size();
  std::vector<uint8_t> file(kHeaderSize + count * kEntrySize, 0);
  memcpy(&file[60], "maps", 4);
  memcpy(&file[64], "Varn", 4);
  file[77] = (uint8_t)count;
  for (size_t i = 0; i < count; ++i) {
    const size_t entry = kHeaderSize + i * kEntrySize;
    PutBig32(file, entry, (uint32_t)file.size());
    file[entry + 6] = (uint8_t)(kRecordIds[i] >> 8);
    file[entry + 7] = (uint8_t)kRecordIds[i];
    file.insert(file.end(), records[i].begin(), records[i].end());
  }
  return file;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static GameCore* game = FuzzGame();
  static const std::string path = FuzzFile();
  FileSystem* files = game->fileSystem;
  const std::vector<uint8_t> bytes = Database(data, size);
  files->Remove(path.c_str());
  FileHandle* file = files->OpenWrite(path.c_str());
  if (!file) return 0;
  files->Write(file, (u32)bytes.size(), bytes.data());
  files->Close(file);

  PalmDatabase* db = new PalmDatabase;
  db->Init(game);
  if (!db->Open(path.c_str())) {
    delete db;
    return 0;
  }
  // First in the list, as the main world is, so "Varnok" reaches the kinds.
  World* world = game->NewWorld();
  if (world->LoadHeader(db)) {
    world->LoadAreas();
    Map* start = nullptr;
    world->FindArea("STARTGAME", start);
    for (i32 i = 0; i < world->maps.Count(); ++i) world->SetCurrentMap(world->maps.Get(i));
    world->SetCurrentMap(start);
    world->UnloadCurrentMap();
    world->NeedsNewerProgram();
    for (u32 kind = 0; kind <= 26; ++kind)
      for (i32 n = -1; n <= 10; ++n) world->GetMonsterVariantName(kind, n);
  }
  game->RemoveWorld(world);
  delete world;
  return 0;
}
