#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "platform/Blob.h"
#include "platform/FileSystem.h"
#include "platform/PalmDatabase.h"
#include "platform/PalmDatabaseWriter.h"

namespace {

// A game with only a file system, in a fresh temporary folder.
struct BenchFolder {
  BenchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "varnok-bench-XXXXXX").string();
    if (char* made = mkdtemp(pattern.data())) path = made;
    game.folder.Assign((path + "/").c_str());
    game.fileSystem = new FileSystem;
    game.fileSystem->Init(&game);
  }
  ~BenchFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
  }
  std::string path;
  GameCore game;
};

// 2,000 records of 100 bytes: the size of a large world's map database.
// Each call looks an id up in the table and reads the record from the file;
// the ids go round all 2,000, so the table scan is 1,000 entries on average.
void BM_GetRecordOf2000(benchmark::State& state) {
  BenchFolder folder;
  const u16 kRecords = 2000;
  {
    PalmDatabaseWriter writer;
    writer.Init(&folder.game);
    writer.Begin("Bench", "maps", "Varn", 0);
    std::vector<u8> bytes(100, 7);
    for (u16 id = 0; id < kRecords; ++id) writer.AddRecord((u16)(10000 + id), bytes.data(), (u32)bytes.size());
    if (!writer.Write("Bench")) state.SkipWithError("could not write the database");
  }
  PalmDatabase database;
  database.Init(&folder.game);
  if (!database.Open("Bench")) state.SkipWithError("could not open the database");
  u16 next = 0;
  for (auto _ : state) {
    Blob* record = database.GetRecord((u16)(10000 + next));
    benchmark::DoNotOptimize(record);
    delete record;
    next = (u16)((next + 1) % kRecords);
  }
  database.Close();
}
BENCHMARK(BM_GetRecordOf2000);

// A 200 KB database of 200 records of 1 KB, the size of a large saved game,
// laid out and written whole, flushed to the disk and renamed into place.
void BM_Write200KB(benchmark::State& state) {
  BenchFolder folder;
  std::vector<u8> bytes(1024, 3);
  for (auto _ : state) {
    PalmDatabaseWriter writer;
    writer.Init(&folder.game);
    writer.Begin("VarnokSave1", "save", "Varn", 0);
    for (u16 id = 0; id < 200; ++id) writer.AddRecord((u16)(1000 + id), bytes.data(), (u32)bytes.size());
    if (!writer.Write("VarnokSave1")) state.SkipWithError("could not write the database");
  }
  state.SetBytesProcessed((int64_t)state.iterations() * 200 * 1024);
}
BENCHMARK(BM_Write200KB)->Unit(benchmark::kMillisecond);

}  // namespace
