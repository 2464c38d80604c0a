// The stored forms of a map's contents: the map database's monsters and
// piles records, their save forms (also the snapshots of a map the party
// has left) and the explored record of a save.
#include <cstring>

#include "content/ItemList.h"
#include "content/MonsterInstance.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "mapobjects/MapArea.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordStream.h"

namespace {

// The save format the snapshots are written in.
const i32 kSnapshotFormat = 24;
// Worlds before this format keep each pile's id in its cell only.
const i32 kPileCellFormat = 5;
const u8 kNoCell = 255;

i32 Random(GameCore* game, i32 n) { return game && game->random ? game->random->Next(n) : 0; }

// A copy of the bytes the stream wrote, sized exactly; none for none.
u8* CopyWritten(const RecordStream& stream, u32& size) {
  size = stream.Position();
  if (!size) return nullptr;
  u8* bytes = new u8[size];
  memcpy(bytes, stream.Start(), size);
  return bytes;
}

// A monster whose link area is dead has died: its dying talk may still be
// open, but it must not come back from a record.
int HasDeadLink(Map& map, const MonsterInstance* monster) {
  MapArea* area = monster->link ? map.FindArea(monster->link) : nullptr;
  return area && area->state != 0;
}

}  // namespace

i32 Map::SerializeMonsters(RecordStream& stream, i32 format) {
  ClearMonsters();
  i32 count = 0, extra = 1;
  stream.I32(count);
  stream.I32(extra);
  if (stream.Failed() || count < 0) return 0;
  monsterExtra = extra;
  // Every stored monster takes bytes, so the stream's end bounds the loop
  // whatever the count says.
  for (i32 i = 0; i < count && !stream.Failed(); ++i) {
    MonsterInstance* monster = new MonsterInstance;
    if (!monster->TransferMapData(stream, format) || FindMonster(monster->id)) {
      delete monster;
      continue;
    }
    if (HasDeadLink(*this, monster)) {
      if (monster->lootPile) DeletePileById(monster->lootPile);
      delete monster;
      continue;
    }
    monsters.Push(monster);
    monster->animCounter = (u8)Random(game, 80);
    FitMonsterHp(monster, 0);
    PlaceMonster(monster, monster->x, monster->y);
  }
  return !stream.Failed();
}

i32 Map::SerializePiles(RecordStream& stream, i32 format) {
  ClearPiles();
  i32 count = 0, counter = 1;
  stream.I32(count);
  stream.I32(counter);
  if (stream.Failed() || count < 0) return 0;
  nextPileId = counter;
  for (i32 i = 0; i < count && !stream.Failed(); ++i) {
    ItemList* pile = new ItemList(game);
    pile->SerializeOld(stream, (u32)format);
    if (stream.Failed()) {
      delete pile;
      break;
    }
    piles.Push(pile);
    if ((u8)pile->cellX != kNoCell) PutPileInCell(pile, (u8)pile->cellX, (u8)pile->cellY);
  }
  if (format >= 1 && format < kPileCellFormat) FindOldPileCells();
  return !stream.Failed();
}

void Map::FindOldPileCells() {
  if (!cells) return;
  // The first cell that names each pile id, found in one pass.
  i64 firstCell[256];
  for (i64& index : firstCell) index = -1;
  const i64 cellCount = (i64)width * height;
  for (i64 i = 0; i < cellCount; ++i)
    if (cells[i].pile && firstCell[cells[i].pile] < 0) firstCell[cells[i].pile] = i;
  for (i32 i = 0; i < piles.Count(); ++i) {
    ItemList* pile = piles.Get(i);
    if ((u8)pile->cellX != kNoCell || !pile->pileId || firstCell[pile->pileId] < 0) continue;
    const i64 index = firstCell[pile->pileId];
    PutPileInCell(pile, (i32)(index % width), (i32)(index / width));
  }
}

void Map::WriteMonsters(RecordStream& stream, i32 format) {
  i32 count = 0;
  for (i32 i = 0; i < monsters.Count(); ++i) count += !HasDeadLink(*this, monsters.Get(i));
  stream.I32(count);
  stream.I32(monsterExtra);
  for (i32 i = 0; i < monsters.Count(); ++i)
    if (!HasDeadLink(*this, monsters.Get(i))) monsters.Get(i)->Write(stream);
}

i32 Map::ReadMonsters(RecordStream& stream, i32 format) {
  i32 count = 0, extra = 1;
  stream.I32(count);
  stream.I32(extra);
  if (stream.Failed() || count < 0) return 0;
  monsterExtra = extra;
  for (i32 i = 0; i < count && !stream.Failed(); ++i) {
    MonsterInstance* monster = new MonsterInstance;
    // A monster whose death was already counted (its link area is dead)
    // never comes back, even from bytes written while its talk was open.
    if (!monster->Read(stream) || FindMonster(monster->id) || HasDeadLink(*this, monster)) {
      delete monster;
      continue;
    }
    FitMonsterHp(monster, 1);
    monsters.Push(monster);
  }
  return !stream.Failed();
}

void Map::WritePiles(RecordStream& stream, i32 format) {
  i32 count = piles.Count();
  stream.I32(count);
  stream.I32(nextPileId);
  for (i32 i = 0; i < piles.Count(); ++i) piles.Get(i)->Save(stream);
}

i32 Map::ReadPiles(RecordStream& stream, i32 format) {
  i32 count = 0, counter = 1;
  stream.I32(count);
  stream.I32(counter);
  if (stream.Failed() || count < 0) return 0;
  nextPileId = counter;
  for (i32 i = 0; i < count && !stream.Failed(); ++i) {
    ItemList* pile = new ItemList(game);
    pile->Load(stream, (u32)format);
    if (stream.Failed()) {
      delete pile;
      break;
    }
    piles.Push(pile);
  }
  return !stream.Failed();
}

void Map::SnapshotMonsters() {
  // The stream grows as it writes, so a long own name always fits; the
  // map keeps exactly the bytes written.
  RecordStream stream;
  stream.OpenForWrite(game, nullptr, 0);
  WriteMonsters(stream, kSnapshotFormat);
  FreeMonsterSnapshot();
  monsterSnapshot = CopyWritten(stream, monsterSnapshotSize);
  ClearMonsters();
}

void Map::RestoreMonsters() {
  if (!monsterSnapshot) return;
  RecordStream stream;
  stream.OpenForRead(game, monsterSnapshot, monsterSnapshotSize);
  ReadMonsters(stream, kSnapshotFormat);
  FreeMonsterSnapshot();
}

void Map::SetMonsterSnapshot(const u8* bytes, u32 size) {
  FreeMonsterSnapshot();
  if (!bytes || !size) return;
  monsterSnapshot = new u8[size];
  memcpy(monsterSnapshot, bytes, size);
  monsterSnapshotSize = size;
}

void Map::FreeMonsterSnapshot() {
  delete[] monsterSnapshot;
  monsterSnapshot = nullptr;
  monsterSnapshotSize = 0;
}

void Map::SnapshotPiles() {
  RecordStream stream;
  stream.OpenForWrite(game, nullptr, 0);
  WritePiles(stream, kSnapshotFormat);
  FreePileSnapshot();
  pileSnapshot = CopyWritten(stream, pileSnapshotSize);
  ClearPiles();
}

void Map::RestorePiles() {
  if (!pileSnapshot) return;
  RecordStream stream;
  stream.OpenForRead(game, pileSnapshot, pileSnapshotSize);
  ReadPiles(stream, kSnapshotFormat);
  FreePileSnapshot();
}

void Map::SetPileSnapshot(const u8* bytes, u32 size) {
  FreePileSnapshot();
  if (!bytes || !size) return;
  pileSnapshot = new u8[size];
  memcpy(pileSnapshot, bytes, size);
  pileSnapshotSize = size;
}

void Map::FreePileSnapshot() {
  delete[] pileSnapshot;
  pileSnapshot = nullptr;
  pileSnapshotSize = 0;
}

void Map::WriteExplored(RecordStream& stream) {
  const int usable = explored && exploredSize_ == ExploredSize();
  i32 size = usable ? (i32)exploredSize_ : 0;
  stream.I32(size);
  stream.I32(size);
  if (size) stream.Bytes(explored, size);
}

void Map::ReadExplored(RecordStream& stream) {
  i32 size = 0, again = 0;
  stream.I32(size);
  stream.I32(again);
  // A record for another size of map (or a damaged one) is ignored.
  const int usable = explored && exploredSize_ == ExploredSize();
  if (stream.Failed() || !usable || size != again || size <= 0 || (u32)size != exploredSize_ ||
      (u32)size > stream.Remaining())
    return;
  stream.Bytes(explored, size);
}
