// Reads arbitrary bytes as the monsters and item piles records of a map:
// monsters in the map-data form and the save form, piles in the old map
// form and the save forms, each in a loop that ends when the record does,
// as a map reader walks a count it can't trust.
//
// Input: one format-version byte, then the record. Every reader gets the
// same record; the version picks among the old forms (before 5: two
// bytes more per monster and no pile cell, 0: no loot pile).

#include <cstddef>
#include <cstdint>

#include "content/ItemCatalogue.h"
#include "content/ItemList.h"
#include "content/MonsterInstance.h"
#include "content/SpellTable.h"
#include "core/GameCore.h"
#include "fuzz/FuzzCatalogues.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordStream.h"

namespace {

// The item catalogue as the game builds it at start, without game data.
struct Fixture {
  Fixture() {
    MakeCatalogues(game);
  }

  GameCore game;
};

// A record's count and second value, then entries until the count or the
// bytes run out.
void ReadMonsters(GameCore& game, const uint8_t* data, size_t size, i32 version, int saveForm) {
  RecordStream stream;
  stream.OpenForRead(&game, data, (u32)size);
  i32 count = 0, extra = 0;
  stream.I32(count);
  stream.I32(extra);
  for (i32 i = 0; i < count && !stream.Failed(); ++i) {
    MonsterInstance monster;
    if (saveForm) monster.Read(stream);
    else monster.TransferMapData(stream, version);
    monster.TickStatus();
    i32 percent = 0;
    monster.GetHealthState(percent);
  }
}

void ReadPiles(GameCore& game, const uint8_t* data, size_t size, u32 version, int oldForm) {
  RecordStream stream;
  stream.OpenForRead(&game, data, (u32)size);
  i32 count = 0, nextId = 0;
  stream.I32(count);
  stream.I32(nextId);
  for (i32 i = 0; i < count && !stream.Failed(); ++i) {
    ItemList pile(&game);
    if (oldForm) pile.SerializeOld(stream, version);
    else pile.Load(stream, version);
    pile.Resort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Fixture* fixture = new Fixture;
  if (size < 1) return 0;
  SeedRandom(1);
  const u32 version = data[0];
  ++data;
  --size;
  for (int form = 0; form < 2; ++form) {
    ReadMonsters(fixture->game, data, size, (i32)version, form);
    ReadPiles(fixture->game, data, size, version, form == 0);
  }
  return 0;
}
