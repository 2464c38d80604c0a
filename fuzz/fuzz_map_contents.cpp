// Reads a small map's contents from arbitrary bytes: the map database's
// monsters and piles records, their save forms and the explored record,
// then places, pushes, kills off and snapshots what was read.
//
// Input: one format byte, then up to five records, each a big-endian
// 16-bit length followed by that many bytes (a short input leaves the
// later records empty, as a missing record reads): map monsters, map
// piles, saved monsters, saved piles, explored cells.

#include <cstddef>
#include <cstdint>

#include "content/ItemList.h"
#include "content/MonsterInstance.h"
#include "core/Map.h"
#include "mapobjects/MapArea.h"
#include "platform/RecordStream.h"

namespace {

const i32 kSize = 8;
const i32 kAreas = 6;

struct Cursor {
  const uint8_t* data;
  size_t size;

  void Next(const uint8_t*& record, uint32_t& length) {
    record = data;
    length = 0;
    if (size < 2) {
      size = 0;
      return;
    }
    uint32_t wanted = ((uint32_t)data[0] << 8) | data[1];
    data += 2;
    size -= 2;
    length = wanted < size ? wanted : (uint32_t)size;
    record = data;
    data += length;
    size -= length;
  }
};

// An 8 x 8 map with six areas, the even ones dead, and old pile ids in a
// few cells; the party in the middle.
void MakeMap(Map& map) {
  map.Init(nullptr);
  map.width = map.height = kSize;
  map.cells = new MapCell[kSize * kSize]();
  map.AllocExplored();
  map.areas = new MapArea[kAreas];
  map.areaCount = kAreas;
  for (i32 i = 0; i < kAreas; ++i) {
    map.areas[i].id = (u8)(i + 1);
    map.areas[i].state = (u8)(i % 2);
  }
  for (i32 i = 0; i < kSize; ++i) map.cells[i * kSize + i].pile = (u8)(i + 1);
  map.partyX = map.partyY = kSize / 2;
}

template <class Reader>
void ReadRecord(Map& map, Cursor& cursor, Reader read) {
  const uint8_t* record = nullptr;
  uint32_t length = 0;
  cursor.Next(record, length);
  RecordStream stream;
  stream.OpenForRead(nullptr, record, length);
  read(map, stream);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const i32 format = data[0];
  Cursor cursor{data + 1, size - 1};
  Map map;
  MakeMap(map);
  ReadRecord(map, cursor, [format](Map& m, RecordStream& s) { m.SerializeMonsters(s, format); });
  ReadRecord(map, cursor, [format](Map& m, RecordStream& s) { m.SerializePiles(s, format); });
  ReadRecord(map, cursor, [format](Map& m, RecordStream& s) { m.ReadMonsters(s, format); });
  ReadRecord(map, cursor, [format](Map& m, RecordStream& s) { m.ReadPiles(s, format); });
  ReadRecord(map, cursor, [](Map& m, RecordStream& s) { m.ReadExplored(s); });

  // Whatever was read must hold together as the game uses it.
  map.PlaceAll();
  map.UpdateMonsterConditions();
  for (i32 i = 0; i < map.monsters.Count(); ++i) {
    MonsterInstance* monster = map.monsters.Get(i);
    map.FindMonsterByArea(monster->link);
    map.IsNextToParty(monster->x, monster->y);
  }
  map.SnapshotMonsters();
  map.SnapshotPiles();
  map.RestoreMonsters();
  map.RestorePiles();
  map.PlaceAll();
  while (map.monsters.Count() > 0) {
    MonsterInstance* monster = map.monsters.Get(0);
    map.RemoveMonsterFromCell(monster);
    map.DropMonsterLoot(monster, map.GetCell(monster->x, monster->y));
    map.RemoveMonster(monster);
  }
  for (i32 i = 0; i < 300; ++i)
    if (!map.NewPileId()) break;
  return 0;
}
