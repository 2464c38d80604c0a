// A world's part of a saved game: where the party stood on each map, and
// each map's areas, explored cells, monsters and piles.
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/SaveRecords.h"
#include "core/World.h"
#include "core/StartCell.h"
#include "mapobjects/MapArea.h"

namespace sr = save_records;

namespace {

constexpr i32 kSnapshotVersion = (i32)sr::kSnapshotVersion;
constexpr u32 kLastVersionWithoutVisitTime = sr::kLastVersionWithoutVisitTime;

i32 Clamp(i32 n, i32 low, i32 high) { return n < low ? low : n > high ? high : n; }

}  // namespace

World::LoadNews::LoadNews() : movedToStart(4) { movedToStart.owns = 0; }
World::LoadNews::~LoadNews() = default;

i32 World::SaveState(PalmDatabaseWriter& writer, RecordStream& stream, u32 version, u32 base) {
  if (maps.Count() > kMaxSavedMaps) return 0;
  const i32 ok = sr::Queue(writer, stream, base, [&](RecordStream& s) {
    u8 count = (u8)maps.Count();
    s.U8(count);
    i32 current = currentMap ? maps.IndexOf(currentMap) : -1;
    s.I32(current);
    for (i32 j = 0; j < maps.Count(); ++j) {
      Map* map = maps.Get(j);
      s.ScrambledString(map->name);
      i32 mapBase = (i32)sr::MapBase(base, j), kept = (i32)map->kept, visit = (i32)map->visitTime;
      s.I32(mapBase);
      s.I32(kept);
      if (version > kLastVersionWithoutVisitTime) s.I32(visit);
      s.I32(map->partyX);
      s.I32(map->partyY);
      s.I32(map->facing);
    }
  });
  if (!ok) return 0;
  for (i32 j = 0; j < maps.Count(); ++j)
    if (!SaveMapState(writer, stream, maps.Get(j), sr::MapBase(base, j), version)) return 0;
  return 1;
}

i32 World::SaveMapState(PalmDatabaseWriter& writer, RecordStream& stream, Map* map, u32 base, u32 version) {
  i32 ok = sr::Queue(writer, stream, base + sr::kAreas, [&](RecordStream& s) {
    i32 count = map->areaCount;
    s.I32(count);
    for (i32 i = 0; i < map->areaCount; ++i) map->areas[i].Save(s);
  });
  ok = ok && sr::Queue(writer, stream, base + sr::kExplored, [&](RecordStream& s) { map->WriteExplored(s); });
  if (!ok || !map->kept) return ok;
  // A map the party has left keeps its monsters and piles as snapshot
  // bytes; those go into the save as they are.
  ok = sr::Queue(writer, stream, base + sr::kMonsters, [&](RecordStream& s) {
    if (map->monsterSnapshot) s.Bytes(map->monsterSnapshot, (i32)map->monsterSnapshotSize);
    else map->WriteMonsters(s, kSnapshotVersion);
  });
  return ok && sr::Queue(writer, stream, base + sr::kPiles, [&](RecordStream& s) {
           if (map->pileSnapshot && version == kSnapshotVersion) {
             s.Bytes(map->pileSnapshot, (i32)map->pileSnapshotSize);
           } else if (map->pileSnapshot) {
             // A save of an older form rewrites the snapshot's piles in it;
             // the map has left, so no live piles are in the way.
             RecordStream snapshot;
             snapshot.OpenForRead(game, map->pileSnapshot, map->pileSnapshotSize);
             map->ReadPiles(snapshot, kSnapshotVersion);
             map->WritePiles(s, (i32)version);
             map->ClearPiles();
           } else {
             map->WritePiles(s, (i32)version);
           }
         });
}

i32 World::LoadState(PalmDatabase& save, RecordStream& stream, u32 version, LoadNews& news) {
  (void)stream;  // every record is read through a stream of its own
  PointerStack<Map> found(10);
  found.owns = 0;
  i32 currentIndex = -1;
  Map* current = nullptr;
  String storedCurrent;
  const i32 read = sr::Read(save, game, saveBase, [&](RecordStream& s) {
    u8 count = 0;
    s.U8(count);
    s.I32(currentIndex);
    for (i32 i = 0; i < count && !s.Failed(); ++i) {
      String mapName;
      i32 mapBase = 0, kept = 0, visit = 0, x = 0, y = 0, facing = 0;
      s.ScrambledString(mapName);
      s.I32(mapBase);
      s.I32(kept);
      if (version > kLastVersionWithoutVisitTime) s.I32(visit);
      s.I32(x);
      s.I32(y);
      s.I32(facing);
      Map* map = s.Failed() ? nullptr : FindMap(mapName.CStr());
      if (i == currentIndex) storedCurrent.Assign(mapName);
      if (!map || found.IndexOf(map) >= 0) continue;
      map->loaded = 0;
      // A cell off the map (an add-on updated to a smaller map, a record
      // damaged while its add-on was away) costs that map alone its place.
      if (x < 0 || y < 0 || x >= map->width || y >= map->height) {
        PlaceOnStartCell(*this, *map, x, y);
        news.movedToStart.Push(map);
      }
      map->saveStateBase = (u32)mapBase;
      map->kept = kept ? 1 : 0;
      map->visitTime = (u32)visit;
      map->partyX = x;
      map->partyY = y;
      map->facing = Clamp(facing, 0, 3);
      if (i == currentIndex) current = map;
      found.Push(map);
    }
    return s.Failed() ? 0 : 1;
  });
  if (read != 1) return 0;
  for (i32 i = 0; i < found.Count(); ++i)
    if (!LoadMapState(save, stream, found.Get(i), version)) return 0;
  // A world the party left stores none, and none is made up here: making
  // its first map current without loading it would leave it empty when
  // the party came. Maps are matched by name, so one an update renamed or
  // dropped starts afresh.
  currentMap = current;
  // A map an update renamed or dropped; the caller chooses the place.
  if (!current && !storedCurrent.IsEmpty() && !FindMap(storedCurrent.CStr()))
    news.goneCurrentMap.Assign(storedCurrent);
  return 1;
}

i32 World::LoadMapState(PalmDatabase& save, RecordStream& stream, Map* map, u32 version) {
  (void)stream;
  const u32 base = map->saveStateBase;
  // A missing record is read as empty; a damaged one refuses the save.
  i32 ok = sr::Read(save, game, base + sr::kAreas, [&](RecordStream& s) {
    i32 count = 0;
    s.I32(count);
    for (i32 i = 0; i < count && !s.Failed(); ++i) {
      MapArea stored;
      stored.Load(s, (i32)version);
      MapArea* area = stored.id != 0 && !s.Failed() ? map->FindArea(stored.id) : nullptr;
      if (area) area->Assign(stored);
    }
    return s.Failed() || count < 0 ? 0 : 1;
  });
  if (ok == 0) return 0;
  sr::Read(save, game, base + sr::kExplored, [&](RecordStream& s) {
    map->ReadExplored(s);
    return 1;
  });
  if (!map->kept) return 1;
  // Monsters and piles stay as their bytes until the map is entered again;
  // they are read here only to refuse a damaged record and to find where
  // each ends (a record runs on into the padding before the next one).
  ok = sr::Read(save, game, base + sr::kMonsters, [&](RecordStream& s) {
    if (!map->ReadMonsters(s, kSnapshotVersion)) return 0;
    map->ClearMonsters();
    map->SetMonsterSnapshot(s.Start(), s.Position());
    return 1;
  });
  if (ok == 0) return 0;
  ok = sr::Read(save, game, base + sr::kPiles, [&](RecordStream& s) {
    if (!map->ReadPiles(s, (i32)version)) return 0;
    map->ClearPiles();
    // Piles of an older save are kept in the current form.
    if (version == sr::kVersion) map->SetPileSnapshot(s.Start(), s.Position());
    return 1;
  });
  if (ok == 1 && version != sr::kVersion)
    sr::Read(save, game, base + sr::kPiles, [&](RecordStream& s) {
      map->ReadPiles(s, (i32)version);
      map->SnapshotPiles();
      return 1;
    });
  return ok == 0 ? 0 : 1;
}
