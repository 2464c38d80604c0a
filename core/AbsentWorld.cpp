// A world a saved game names but the game has not loaded: its records are
// read whole once, each checked as a loaded world's would be and cut to
// where it ends (a record read back runs on into the padding after it), and
// written again under the ids of the world's place in the next save's list.
#include "core/AbsentWorld.h"

#include <cstring>

#include "core/GameCore.h"
#include "core/Map.h"
#include "core/SaveRecords.h"
#include "core/World.h"
#include "mapobjects/MapArea.h"

namespace sr = save_records;

namespace {

void Keep(Blob& record, const u8* bytes, u32 size) {
  if (size == 0) {
    record.Free();
    return;
  }
  std::memcpy(record.AllocateForOverwrite(size), bytes, size);
}

// Reads record id with read (which keeps what it should); a missing record
// is kept as none, as a loaded world reads it as empty.
template <class Reader>
i32 ReadRecord(GameCore& game, PalmDatabase& save, u32 id, Reader read) {
  return sr::Read(save, &game, id, read) != 0;
}

}  // namespace

i32 AbsentWorld::Read(GameCore& game, PalmDatabase& save, u32 version) {
  maps.DeleteAll();
  U32List bases;
  if (!ReadWorldState(game, save, version, bases)) return 0;
  for (i32 j = 0; j < maps.Count(); ++j)
    if (!ReadMapRecords(game, save, version, *maps.Get(j), bases.Get(j))) return 0;
  return 1;
}

i32 AbsentWorld::ReadWorldState(GameCore& game, PalmDatabase& save, u32 version, U32List& bases) {
  return sr::Read(save, &game, storedBase, [&](RecordStream& s) {
           u8 count = 0;
           s.U8(count);
           s.I32(currentMap);
           // More maps than a world's record ids can number is no save of ours.
           if (s.Failed() || count > World::kMaxSavedMaps) return 0;
           for (i32 j = 0; j < count && !s.Failed(); ++j) {
             StoredMap* map = new StoredMap;
             maps.Push(map);
             i32 base = 0;
             s.ScrambledString(map->name);
             s.I32(base);
             s.I32(map->kept);
             if (version > sr::kLastVersionWithoutVisitTime) s.I32(map->visit);
             s.I32(map->x);
             s.I32(map->y);
             s.I32(map->facing);
             bases.Push((u32)base);
           }
           return s.Failed() ? 0 : 1;
         }) == 1;
}

i32 AbsentWorld::ReadMapRecords(GameCore& game, PalmDatabase& save, u32 version, StoredMap& map, u32 base) {
  Blob* records = map.records;
  // The areas: a save of today's form as its bytes, an older one rewritten.
  i32 ok = ReadRecord(game, save, base + sr::kAreas, [&](RecordStream& s) {
    RecordStream today;
    today.OpenForWrite(&game, nullptr, 0);
    i32 count = 0;
    s.I32(count);
    today.I32(count);
    for (i32 i = 0; i < count && !s.Failed(); ++i) {
      MapArea area;
      area.Load(s, (i32)version);
      area.Save(today);
    }
    if (s.Failed() || today.Failed() || count < 0) return 0;
    if (version == sr::kVersion) Keep(records[sr::kAreas], s.Start(), s.Position());
    else Keep(records[sr::kAreas], today.Start(), today.Position());
    return 1;
  });
  // The explored cells: a record a map would ignore is not kept.
  ok = ok && ReadRecord(game, save, base + sr::kExplored, [&](RecordStream& s) {
         i32 size = 0, again = 0;
         s.I32(size);
         s.I32(again);
         if (!s.Failed() && size == again && size > 0 && (u32)size <= s.Remaining())
           Keep(records[sr::kExplored], s.Start(), s.Position() + (u32)size);
         return 1;
       });
  if (!ok || !map.kept) return ok;
  // Monsters and piles are read into a scratch map only to refuse a
  // damaged record and to find where each ends.
  Map scratch;
  scratch.Init(&game);
  ok = ReadRecord(game, save, base + sr::kMonsters, [&](RecordStream& s) {
    if (!scratch.ReadMonsters(s, (i32)sr::kSnapshotVersion)) return 0;
    scratch.ClearMonsters();
    Keep(records[sr::kMonsters], s.Start(), s.Position());
    return 1;
  });
  return ok && ReadRecord(game, save, base + sr::kPiles, [&](RecordStream& s) {
           if (!scratch.ReadPiles(s, (i32)version)) return 0;
           if (version == sr::kSnapshotVersion) {
             Keep(records[sr::kPiles], s.Start(), s.Position());
           } else {
             RecordStream today;
             today.OpenForWrite(&game, nullptr, 0);
             scratch.WritePiles(today, (i32)sr::kSnapshotVersion);
             Keep(records[sr::kPiles], today.Start(), today.Position());
           }
           scratch.ClearPiles();
           return 1;
         });
}

i32 AbsentWorld::Write(GameCore& game, PalmDatabaseWriter& writer, RecordStream& stream, u32 version,
                       u32 base) const {
  i32 ok = sr::Queue(writer, stream, base, [&](RecordStream& s) {
    u8 count = (u8)maps.Count();
    s.U8(count);
    i32 current = currentMap;
    s.I32(current);
    for (i32 j = 0; j < maps.Count(); ++j) {
      StoredMap* map = maps.Get(j);
      i32 mapBase = (i32)sr::MapBase(base, j);
      s.ScrambledString(map->name);
      s.I32(mapBase);
      s.I32(map->kept);
      if (version > sr::kLastVersionWithoutVisitTime) s.I32(map->visit);
      s.I32(map->x);
      s.I32(map->y);
      s.I32(map->facing);
    }
  });
  for (i32 j = 0; ok && j < maps.Count(); ++j) {
    const StoredMap* map = maps.Get(j);
    for (u32 k = sr::kAreas; ok && k <= sr::kPiles; ++k) {
      const Blob& record = map->records[k];
      if (record.size == 0 || (k >= sr::kMonsters && !map->kept)) continue;
      const u32 id = sr::MapBase(base, j) + k;
      if (k != sr::kPiles || version == sr::kSnapshotVersion) {
        ok = sr::Queue(writer, stream, id, [&](RecordStream& s) { s.Bytes(record.data, (i32)record.size); });
        continue;
      }
      // A save of an older form has its piles in that form.
      Map scratch;
      scratch.Init(&game);
      RecordStream stored;
      stored.OpenForRead(&game, record.data, record.size);
      scratch.ReadPiles(stored, (i32)sr::kSnapshotVersion);
      ok = sr::Queue(writer, stream, id, [&](RecordStream& s) { scratch.WritePiles(s, (i32)version); });
    }
  }
  return ok;
}
