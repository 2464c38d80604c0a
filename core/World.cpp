#include "core/World.h"

#include <initializer_list>

#include "content/ItemCatalogue.h"
#include "content/MonsterInstance.h"
#include "content/MonsterKindTable.h"
#include "content/MonsterVariant.h"
#include "content/SpellTable.h"
#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/StartCell.h"
#include "mapobjects/BackgroundObject.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Blob.h"
#include "platform/PalmDatabase.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordIds.h"
#include "platform/RecordStream.h"

MonsterVariantTable::MonsterVariantTable()
    : game(nullptr), kindId(0), entries(new MonsterVariant[kEntries]), count(0) {}

MonsterVariantTable::~MonsterVariantTable() { delete[] entries; }

World::World()
    : game(nullptr),
      registry(nullptr),
      monsterKinds(nullptr),
      spells(nullptr),
      items(nullptr),
      database(nullptr),
      format(0),
      travelGroup(0),
      requiredMajor(1),
      requiredMinor(5),
      weatherLevel(0),
      weatherTarget(100),
      weatherStep(0),
      weatherSteps(0),
      weatherDelay(0),
      maps(10),
      currentMap(nullptr),
      saveBase(0),
      customNames(0),
      variantTables(new MonsterVariantTable[kVariantTables]) {}

World::~World() {
  currentMap = nullptr;
  maps.DeleteAll();
  delete[] variantTables;
  if (database) database->Close();
  delete database;
}

void World::Init(GameCore* owner) {
  game = owner;
  registry = owner ? owner->registry : nullptr;
  monsterKinds = owner ? owner->monsterKinds : nullptr;
  spells = owner ? owner->spells : nullptr;
  items = owner ? owner->items : nullptr;
  for (int k = 0; k < kVariantTables; ++k) {
    variantTables[k].game = owner;
    variantTables[k].kindId = (u32)k;
  }
}

const char* World::GetMonsterVariantName(u32 kind, i32 n) const {
  if (kind < 1 || kind >= (u32)kVariantTables) return "?";
  const MonsterVariantTable& table = variantTables[kind];
  const MonsterVariant& entry = table.entries[n >= 0 && n < table.count ? n : 0];
  return entry.name ? entry.name : "";
}

namespace {

// A map's records, counted from its record base.
constexpr u32 kMapHeader = 0, kMapGrid = 1, kMapAreas = 2, kMapLinks = 3, kMapMonsters = 4, kMapPiles = 5;
// The version byte: 255 and the format follow, or 254 alone for format 0.
constexpr u8 kVersionFollows = 255;
constexpr u8 kVersionZero = 254;
// Header fields that came with later formats.
constexpr i32 kRequiredVersionFormat = 18;
constexpr i32 kTravelGroupFormat = 14;
// Variant entries carry their own name and colour from this format on.
constexpr i32 kNamedVariantFormat = 19;
// The program's own version: a world asking for more is not loaded.
constexpr i32 kProgramMajor = 1;
constexpr i32 kProgramMinor = 5;
// The weather walk: a step every fourth tick, levels 0..150.
constexpr i32 kWeatherDelay = 3;
constexpr i32 kWeatherMax = 150;
constexpr i32 kWeatherStep = 2;

const char* const kMainWorldId = "Varnok";

// Reads one record of the database with reader; a missing record reads as
// an empty one, which every reader takes as "nothing there".
template <class Reader>
void ReadRecord(GameCore* game, PalmDatabase* db, u32 id, Reader reader) {
  Blob* record = db && id <= 0xFFFF ? db->GetRecord((u16)id) : nullptr;
  RecordStream stream;
  stream.OpenForRead(game, record ? record->data : nullptr, record ? record->size : 0);
  reader(stream);
  delete record;
}

// Where a party without a place of its own on the map stands: the cell of
// the start area when the map has one a party can stand on, else the
// first cell, row by row, that blocks nobody. 0 when the map's cells are
// not read, or none would do.
i32 FindStartCell(Map& map, i32& x, i32& y) {
  if (!map.cells) return 0;
  const MapArea* start = map.FindAreaByName(World::kStartArea);
  i32 side = 0;
  // A monster's area shows on the monster's cell, which is no place to stand.
  if (start && map.FindAreaCell(start->id, x, y, side) && (side >= 0 || map.GetCell(x, y)->area == start->id))
    return 1;
  for (i32 row = 0; row < map.height; ++row)
    for (i32 column = 0; column < map.width; ++column)
      if (!map.IsCellBlocked(map.GetCell(column, row), 0)) {
        x = column;
        y = row;
        return 1;
      }
  return 0;
}

}  // namespace

i32 World::LoadHeader(PalmDatabase* db) {
  if (database && database != db) {
    database->Close();
    delete database;
  }
  database = db;
  if (!db) return 0;
  Blob* record = db->GetRecord(kWorldHeaderRecord);
  if (!record) return 0;
  RecordStream stream;
  stream.OpenForRead(game, record->data, record->size);
  const i32 read = ReadHeaderFields(stream);
  delete record;
  if (!read) return 0;

  for (i32 i = 0; i < maps.Count(); ++i) {
    Map* map = maps.Get(i);
    ReadRecord(game, database, map->recordBase + kMapHeader,
               [&](RecordStream& s) { map->ReadHeader(s, format); });
  }
  ReadMonsterData();
  return 1;
}

i32 World::ReadHeaderFields(RecordStream& stream) {
  if (!stream.Tag('#') || !stream.Tag('v')) return 0;
  u8 version = 0;
  stream.U8(version);
  u8 storedFormat = 0;
  if (version == kVersionFollows) stream.U8(storedFormat);
  else if (version != kVersionZero) return 0;
  format = storedFormat;
  if (format >= kRequiredVersionFormat) {
    stream.I32(requiredMajor);
    stream.I32(requiredMinor);
  }
  stream.PlainString(title);
  stream.PlainString(id);
  if (format >= kTravelGroupFormat) stream.I32(travelGroup);
  u8 mapCount = 0;
  stream.U8(mapCount);
  // A world without maps has nowhere to start or to come back to.
  if (stream.Failed() || mapCount == 0) return 0;
  u16 bases[255];
  for (u32 i = 0; i < mapCount; ++i) stream.U16(bases[i]);
  if (stream.Failed()) return 0;
  for (u32 i = 0; i < mapCount; ++i) {
    Map* map = new Map;
    map->Init(game);
    map->world = this;
    map->recordBase = bases[i];
    maps.Push(map);
  }
  return 1;
}

// The main world's record tunes the game's own kinds; an add-on's brings
// the names its monsters go by. A world without the record changes
// nothing and keeps the kinds' own names.
void World::ReadMonsterData() {
  Blob* record = database ? database->GetRecord(kMonsterDataRecord) : nullptr;
  if (!record) return;
  RecordStream stream;
  stream.OpenForRead(game, record->data, record->size);
  if (id.Equals(kMainWorldId)) {
    customNames = 0;
    // Only the main world, the first of the list, tunes the kinds: an
    // add-on that calls itself "Varnok" is refused as a second world of
    // that id, and must not have changed every monster first, nor may a
    // scratch world read only for its version.
    const int mainWorld = game && game->worlds.Get(0) == this;
    if (monsterKinds && mainWorld) monsterKinds->Transfer(stream, format);
  } else {
    customNames = 1;
    ReadMonsterVariants(stream);
  }
  delete record;
}

void World::LoadAreas() {
  for (i32 i = 0; i < maps.Count(); ++i) {
    Map* map = maps.Get(i);
    ReadRecord(game, database, map->recordBase + kMapAreas, [&](RecordStream& s) { map->SerializeAreas(s, format); });
  }
}

Map* World::FindMap(const char* mapName) {
  if (!mapName) return nullptr;
  for (i32 i = 0; i < maps.Count(); ++i)
    if (maps.Get(i)->name.Equals(mapName)) return maps.Get(i);
  return nullptr;
}

MapArea* World::FindArea(const char* areaName, Map*& outMap) {
  outMap = nullptr;
  for (i32 i = 0; i < maps.Count(); ++i) {
    Map* map = maps.Get(i);
    if (MapArea* area = map->FindAreaByName(areaName)) {
      outMap = map;
      return area;
    }
  }
  return nullptr;
}

i32 World::SetCurrentMap(Map* map) {
  if (map == currentMap) return 0;
  UnloadCurrentMap();
  if (!map) return 0;
  currentMap = map;
  if (map->loaded) map->visitTime = CurrentGameTime();
  else LoadMap(map);
  MarkNeededKinds(map);

  BackgroundObject* backdrop = Backdrop(map);
  RemapSet* shade = backdrop ? backdrop->shadeSet : nullptr;
  i32 steps = 0;
  if (registry) steps += registry->UnloadUnneeded(shade);
  if (monsterKinds) steps += monsterKinds->UnloadUnneeded(shade);
  if (spells) steps += spells->UnloadEffectImages();
  if (items) steps += items->CheckIconRemap(shade);
  return steps;
}

BackgroundObject* World::Backdrop(Map* map) const {
  MapObject* object = registry && map ? registry->GetKind(map->defaultKinds[Map::kBackdrop].kind) : nullptr;
  return object && object->classCode == BackgroundObject::kClassCode ? static_cast<BackgroundObject*>(object) : nullptr;
}

u32 World::CurrentGameTime() const {
  AdventureServices* adventure = game ? game->adventure : nullptr;
  return adventure ? adventure->GetGameTime() : 0;
}

// Marks every kind the map shows, and the kinds of the monsters standing
// in it, so that only their pictures stay or get loaded. The backdrop
// picks its day or night shading first: the marks are loaded with it.
void World::MarkNeededKinds(Map* map) {
  if (BackgroundObject* backdrop = Backdrop(map)) backdrop->UpdateDayNight();
  if (registry) registry->ClearNeeded();
  if (monsterKinds) monsterKinds->ClearNeeded();
  if (!registry) return;
  auto mark = [this](i32 kind) {
    if (MapObject* object = registry->GetKind(kind)) object->MarkNeeded();
  };
  for (int k : {Map::kBackdrop, Map::kWallBlock, Map::kWeather}) mark(map->defaultKinds[k].kind);
  const i32 wallKind = map->defaultKinds[Map::kWallBlock].kind;
  const i64 count = map->cells ? (i64)map->width * map->height : 0;
  for (i64 i = 0; i < count; ++i) {
    const MapCell& cell = map->cells[i];
    if (cell.kind != wallKind) mark(cell.kind);
    mark(cell.overlayKind);
    for (int s = 0; s < MapCell::kSides; ++s) {
      mark(cell.sideKind[s]);
      mark(cell.decoration[s]);
    }
    MarkMonsterKind(map, cell.monster[0]);
    if (cell.monster[0]) MarkMonsterKind(map, cell.monster[1]);
  }
}

// A cell byte may name a monster that is gone, or one of a kind no table
// holds: such a monster needs no pictures.
void World::MarkMonsterKind(Map* map, u8 monsterId) {
  if (!monsterId || !monsterKinds) return;
  MonsterInstance* monster = map->FindMonster(monsterId);
  MonsterKind* kind = monster ? monsterKinds->GetKind(monster->kind) : nullptr;
  if (kind) kind->MarkNeeded();
}

void World::UnloadCurrentMap() {
  Map* map = currentMap;
  if (!map) return;
  // The contents go into their snapshots while the map still stands whole.
  map->SnapshotMonsters();
  map->SnapshotPiles();
  map->FreeCells();
  map->FreeLinks();
  map->SetLoaded(0);
  map->ClearObjectStates();
  // The map left is no longer current: making it current again loads it.
  currentMap = nullptr;
}

void World::LoadMap(Map* map) {
  if (!map) return;
  const u32 base = map->recordBase;
  const i32 at = format;
  ReadRecord(game, database, base + kMapGrid, [&](RecordStream& s) { map->SerializeCells(s, at); });
  ReadRecord(game, database, base + kMapLinks, [&](RecordStream& s) { map->SerializeLinks(s, at); });
  if (map->kept) {
    if (map->monsterSnapshot) map->RestoreMonsters();
    if (map->pileSnapshot) map->RestorePiles();
    map->PlaceAll();
  } else {
    ReadRecord(game, database, base + kMapAreas, [&](RecordStream& s) { map->ReloadAreaContainers(s, at); });
    ReadRecord(game, database, base + kMapPiles, [&](RecordStream& s) { map->SerializePiles(s, at); });
    ReadRecord(game, database, base + kMapMonsters, [&](RecordStream& s) { map->SerializeMonsters(s, at); });
    map->kept = 1;
    map->FillAllTreasures();
  }
  map->SetLoaded(1);
}

void PlaceOnStartCell(World& world, Map& map, i32& x, i32& y) {
  x = 0;
  y = 0;
  const i32 format = world.format;
  ReadRecord(world.game, world.database, map.recordBase + kMapGrid,
             [&](RecordStream& s) { map.SerializeCells(s, format); });
  FindStartCell(map, x, y);
  map.FreeCells();
}

int APartyCanStandOnItsCell(World& world, Map& map) {
  const i32 format = world.format;
  ReadRecord(world.game, world.database, map.recordBase + kMapGrid,
             [&](RecordStream& s) { map.SerializeCells(s, format); });
  const MapCell* cell = map.GetCell(map.partyX, map.partyY);
  const int stands = cell && !map.IsCellBlocked(cell, 0);
  map.FreeCells();
  return stands;
}

Map* World::FirstMapWithoutItsGrid() {
  for (i32 i = 0; i < maps.Count(); ++i) {
    Map* map = maps.Get(i);
    i32 whole = 0;
    ReadRecord(game, database, map->recordBase + kMapGrid,
               [&](RecordStream& s) { whole = map->GridReadsWhole(s, format); });
    if (!whole) return map;
  }
  return nullptr;
}

void World::LoadMapImages() {
  BackgroundObject* backdrop = Backdrop(currentMap);
  RemapSet* first = backdrop ? backdrop->shadeSet : nullptr;
  RemapSet* second = backdrop ? backdrop->secondSet : nullptr;
  if (registry) registry->LoadNeeded(first, second);
  if (monsterKinds) monsterKinds->LoadNeeded(first);
  if (spells) spells->LoadEffectImages(first);
  if (items) items->LoadIcons(first);
}

void World::ResetMap(Map* map) {
  if (!map) return;
  map->SetLoaded(0);
  map->FreeCells();
  map->FreeLinks();
  map->ClearMonsters();
  map->ClearPiles();
  map->FreeMonsterSnapshot();
  map->FreePileSnapshot();
  map->ClearObjectStates();
  map->kept = 0;
  // The containers are filled afresh from the database; doors, levers and
  // the other states stay as the party left them.
  for (i32 i = 0; i < map->areaCount; ++i) map->areas[i].pile = 0;
}

void World::RespawnMaps() {
  AdventureServices* adventure = game ? game->adventure : nullptr;
  if (!adventure) return;
  for (i32 i = 0; i < maps.Count(); ++i) {
    Map* map = maps.Get(i);
    // The current map's time is refreshed before every respawn; should it
    // lag anyway, the map in use must keep its cells.
    if (map == currentMap || (!map->loaded && !map->kept)) continue;
    if (adventure->GetMinutesSince(map->visitTime) > kRespawnMinutes) ResetMap(map);
  }
}

i32 World::Random(i32 n) { return game && game->random ? game->random->Next(n) : 0; }

void World::UpdateAmbient() {
  if (!currentMap || currentMap->defaultKinds[Map::kWeather].kind == 0) return;
  if (weatherDelay > 0) {
    --weatherDelay;
    return;
  }
  if (weatherSteps > 0) {
    --weatherSteps;
    weatherDelay = kWeatherDelay;
    weatherLevel += weatherStep;
    if ((weatherStep < 0 && weatherLevel < weatherTarget) || (weatherStep > 0 && weatherLevel > weatherTarget))
      weatherLevel = weatherTarget;
    return;
  }
  StartWeatherWalk();
}

// A new walk: after calm, most often more calm; otherwise a new target to
// rise or fall toward, two levels a step.
void World::StartWeatherWalk() {
  if (weatherTarget == 0 && Random(100) < 60) {
    weatherStep = 0;
    weatherSteps = Random(500) + 500;
    weatherDelay = kWeatherDelay;
    return;
  }
  if (weatherTarget != 0 && Random(100) < 60) {
    weatherTarget = 0;
  } else if (Random(100) < 50) {
    weatherTarget = kWeatherMax;
  } else {
    const i32 target = weatherTarget + Random(100) - 25;
    weatherTarget = target < 0 ? 0 : target > kWeatherMax ? kWeatherMax : target;
  }
  if (weatherLevel < weatherTarget) {
    weatherSteps = Random(200) + 100;
    weatherStep = kWeatherStep;
  } else {
    weatherStep = -kWeatherStep;
    weatherSteps = Random(300) + 100;
  }
  weatherDelay = kWeatherDelay;
}

// i32 n tables counted from kind 1 (n - 1 of them), each six unused values
// and its entries. Names and colours are stored from format 19; before,
// an entry is a level and borrows the kind's own name and colour.
void World::ReadMonsterVariants(RecordStream& stream) {
  i32 n = 0;
  stream.I32(n);
  if (n > kVariantTables) n = kVariantTables;
  for (i32 k = 1; k < n && !stream.Failed(); ++k) {
    MonsterVariantTable& table = variantTables[k];
    i32 count = 0;
    stream.I32(count);
    i32 unused = 0;
    for (int v = 0; v < 6; ++v) stream.I32(unused);
    // Every entry takes a byte at least: a count beyond the bytes left is
    // damage, and the tables read so far are all there is.
    if (stream.Failed() || (count > 0 && (u32)count > stream.Remaining())) return;
    for (i32 v = 0; v < count && !stream.Failed(); ++v) ReadVariantEntry(stream, table, v);
    table.count = MonsterVariantTable::kEntries;
  }
}

void World::ReadVariantEntry(RecordStream& stream, MonsterVariantTable& table, i32 v) {
  char* name = nullptr;
  u8 colour = 0, level = 1;
  if (format >= kNamedVariantFormat) {
    stream.ScrambledText(&name);
    stream.U8(colour);
  }
  stream.U8(level);
  if (stream.Failed() || v >= MonsterVariantTable::kEntries) {
    delete[] name;
    return;
  }
  MonsterVariant& entry = table.entries[v];
  if (format >= kNamedVariantFormat) {
    entry.AdoptName(name);
    entry.colour = colour < (u8)MonsterKindTable::kColours ? colour : 0;
  } else {
    const MonsterKind* kind = monsterKinds ? monsterKinds->GetKind(table.kindId) : nullptr;
    const char* own = kind && v < MonsterKind::kVariants ? kind->variants[v].name : nullptr;
    entry.SetName(own ? own : "unknown");
    entry.colour = kind ? kind->variants[v].colour : 0;
  }
  entry.level = level;
}

i32 World::NeedsNewerProgram() const {
  return requiredMajor > kProgramMajor || (requiredMajor == kProgramMajor && requiredMinor > kProgramMinor);
}
