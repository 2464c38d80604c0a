/*
 * Times loading the demo world's start map and working out the cells seen from one position in it.
 * DemoWorld opens the built databases once and reads the world header to find the format number
 * and the start map's first record id; both benchmarks skip with an error unless its ready flag is
 * set. LoadStartMap then passes four neighbouring records through the Map's own readers. The load
 * benchmark repeats that on a new Map each time, while the view benchmark does it once before its
 * loop.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "core/GameCore.h"
#include "core/Map.h"
#include "mapobjects/MapArea.h"
#include "platform/Blob.h"
#include "platform/FileSystem.h"
#include "platform/PalmDatabase.h"
#include "platform/RecordIds.h"
#include "platform/RecordStream.h"

namespace {

// The built demo world beside the game, with the game data's scramble pad
// so that texts read as the game reads them.
struct DemoWorld {
  DemoWorld() {
    game.fileSystem = new FileSystem;
    game.fileSystem->Init(&game);
    PalmDatabase data;
    data.Init(&game);
    if (data.Open((std::string(VARNOK_BIN_DIR) + "/VarnokData.pdb").c_str())) game.scrambleTable = data.GetRecord(kScramblePadRecord);
    database.Init(&game);
    if (!database.Open((std::string(VARNOK_BIN_DIR) + "/Varnok.pdb").c_str())) return;
    Blob* header = database.GetRecord(10000);
    if (!header) return;
    RecordStream stream;
    stream.OpenForRead(&game, header->data, header->size);
    u8 skip = 0;
    i32 number = 0;
    String text;
    stream.U8(skip);
    stream.U8(skip);
    stream.U8(skip);
    stream.U8(skip);
    // Four bytes are read into the same variable, so format keeps the fourth. It decides which
    // fields follow.
    format = skip;
    // The fields must be read in exactly this order, even though their values are dropped, because
    // each read moves the stream on to the next. Format 14 skips one number after the texts;
    // format 18 also skips two before them.
    if (format >= 18) {
      stream.I32(number);
      stream.I32(number);
    }
    stream.PlainString(text);
    stream.PlainString(text);
    if (format >= 14) stream.I32(number);
    u8 count = 0;
    stream.U8(count);
    u16 base = 0;
    stream.U16(base);  // the first map is the start map
    startBase = base;
    ready = count > 0 && !stream.Failed();
    delete header;
  }

  // Runs one of the Map's readers over a single record. A missing record is passed on as an empty
  // stream, and the reader's result is not checked.
  void Read(Map& map, u32 id, i32 (Map::*reader)(RecordStream&, i32)) {
    Blob* record = database.GetRecord((u16)id);
    RecordStream stream;
    stream.OpenForRead(&game, record ? record->data : nullptr, record ? record->size : 0);
    (map.*reader)(stream, format);
    delete record;
  }

  // What entering the map reads: its header and areas (at world load),
  // then its grid and links.
  void LoadStartMap(Map& map) {
    map.Init(&game);
    // A map takes four consecutive ids from its base: header, cells, areas and links at +0, +1, +2
    // and +3. The areas are read before the cells, so the calls do not follow id order.
    Read(map, startBase + 0, &Map::ReadHeader);
    Read(map, startBase + 2, &Map::SerializeAreas);
    Read(map, startBase + 1, &Map::SerializeCells);
    Read(map, startBase + 3, &Map::SerializeLinks);
  }

  // Declared before database, so it is destroyed after it; the database was set up with this
  // game's address.
  GameCore game;
  PalmDatabase database;
  i32 format = 0;
  u32 startBase = 0;
  int ready = 0;
};

void BM_MapLoadStartMap(benchmark::State& state) {
  DemoWorld world;
  if (!world.ready) {
    state.SkipWithError("bin/Varnok.pdb is missing: build the game data first");
    return;
  }
  for (auto _ : state) {
    Map map;
    world.LoadStartMap(map);
    benchmark::DoNotOptimize(map.cells);
  }
}
BENCHMARK(BM_MapLoadStartMap);

void BM_MapGetViewCells(benchmark::State& state) {
  DemoWorld world;
  if (!world.ready) {
    state.SkipWithError("bin/Varnok.pdb is missing: build the game data first");
    return;
  }
  Map map;
  world.LoadStartMap(map);
  // Cell 1, 1 is the fallback when the map has no STARTGAME area.
  i32 x = 1, y = 1, side = 0;
  if (MapArea* start = map.FindAreaByName("STARTGAME")) map.FindAreaCell(start->id, x, y, side);
  MapCell* view[Map::kViewCells];
  i32 sdx, sdy, fdx, fdy;
  for (auto _ : state) {
    map.GetViewCells(0, x, y, sdx, sdy, fdx, fdy, view);
    benchmark::DoNotOptimize(view);
  }
}
BENCHMARK(BM_MapGetViewCells);

}  // namespace
