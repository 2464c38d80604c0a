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
  const i32 first = piles.Count();
  const i32 ok = ReadPileRecords(stream, format, 1);
  for (i32 i = first; i < piles.Count(); ++i) {
    ItemList* pile = piles.Get(i);
    if ((u8)pile->cellX != kNoCell) PutPileInCell(pile, (u8)pile->cellX, (u8)pile->cellY);
  }
  if (format >= 1 && format < kPileCellFormat) FindOldPileCells();
  return ok;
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
  for (i32 i = 0; i < piles.Count(); ++i) piles.Get(i)->Save(stream, (u32)format);
}

i32 Map::ReadPiles(RecordStream& stream, i32 format) { return ReadPileRecords(stream, format, 0); }

// The count, the id counter and the piles, in the map database's old form
// or the save form, appended in their order; what a cut record holds up to
// the cut stays.
i32 Map::ReadPileRecords(RecordStream& stream, i32 format, u32 mapForm) {
  i32 count = 0, counter = 1;
  stream.I32(count);
  stream.I32(counter);
  if (stream.Failed() || count < 0) return 0;
  nextPileId = counter;
  for (i32 i = 0; i < count && !stream.Failed(); ++i) {
    ItemList* pile = new ItemList(game);
    if (mapForm) pile->SerializeOld(stream, (u32)format);
    else pile->Load(stream, (u32)format);
    if (stream.Failed()) {
      delete pile;
      break;
    }
    piles.Push(pile);
  }
  return !stream.Failed();
}

// The snapshots keep a departed map's monsters and piles in their save
// form; the stream grows as it writes, so a long own name always fits, and
// the map keeps exactly the bytes written.
void Map::SnapshotMonsters() {
  TakeSnapshot(&Map::WriteMonsters, monsterSnapshot, monsterSnapshotSize);
  ClearMonsters();
}

void Map::RestoreMonsters() { ReadSnapshot(&Map::ReadMonsters, monsterSnapshot, monsterSnapshotSize); }
void Map::SetMonsterSnapshot(const u8* bytes, u32 size) {
  KeepBytes(monsterSnapshot, monsterSnapshotSize, bytes, size);
}
void Map::FreeMonsterSnapshot() { KeepBytes(monsterSnapshot, monsterSnapshotSize, nullptr, 0); }

void Map::SnapshotPiles() {
  TakeSnapshot(&Map::WritePiles, pileSnapshot, pileSnapshotSize);
  ClearPiles();
}

void Map::RestorePiles() { ReadSnapshot(&Map::ReadPiles, pileSnapshot, pileSnapshotSize); }
void Map::SetPileSnapshot(const u8* bytes, u32 size) { KeepBytes(pileSnapshot, pileSnapshotSize, bytes, size); }
void Map::FreePileSnapshot() { KeepBytes(pileSnapshot, pileSnapshotSize, nullptr, 0); }

void Map::TakeSnapshot(void (Map::*write)(RecordStream&, i32), u8*& block, u32& size) {
  RecordStream stream;
  stream.OpenForWrite(game, nullptr, 0);
  (this->*write)(stream, kSnapshotFormat);
  KeepBytes(block, size, stream.Start(), stream.Position());
}

void Map::ReadSnapshot(i32 (Map::*read)(RecordStream&, i32), u8*& block, u32& size) {
  if (!block) return;
  RecordStream stream;
  stream.OpenForRead(game, block, size);
  (this->*read)(stream, kSnapshotFormat);
  KeepBytes(block, size, nullptr, 0);
}

void Map::KeepBytes(u8*& block, u32& size, const u8* bytes, u32 n) {
  delete[] block;
  block = nullptr;
  size = 0;
  if (!bytes || !n) return;
  block = new u8[n];
  memcpy(block, bytes, n);
  size = n;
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
