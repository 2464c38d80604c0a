#pragma once
#include "platform/PointerStack.h"
#include "platform/String.h"
#include "platform/Types.h"

class BackgroundObject;
class GameCore;
class ItemCatalogue;
class Map;
class MapArea;
class MapObjectRegistry;
class MonsterKindTable;
class MonsterVariant;
class PalmDatabase;
class PalmDatabaseWriter;
class RecordStream;
class SpellTable;

// The monster names a world brings for one kind: ten variants.
struct MonsterVariantTable {
  static constexpr int kEntries = 10;
  MonsterVariantTable();
  ~MonsterVariantTable();
  MonsterVariantTable(const MonsterVariantTable&) = delete;
  MonsterVariantTable& operator=(const MonsterVariantTable&) = delete;

  GameCore* game;
  u32 kindId;
  MonsterVariant* entries;  // kEntries, owned
  i32 count;
};

// One maps database: the main world "Varnok" or an add-on that lies beside
// it in the program folder, with its maps, the monster names it brings and
// the weather of its current map. GameCore's world list owns the worlds
// (the list's operations are GameCore's, in WorldList.cpp).
class World {
 public:
  static constexpr int kVariantTables = 26;  // by kind id; 0 unused
  // A map left longer than this many game minutes (five days) is reset.
  static constexpr u32 kRespawnMinutes = 7200;

  World();
  ~World();
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  void Init(GameCore* owner);

  // Takes the database (owned from now on) and reads the world header, the
  // maps' headers and the monster data. 0 when the header is missing or
  // damaged, or the world has no maps.
  i32 LoadHeader(PalmDatabase* db);
  void LoadAreas();
  // The first map whose grid record is missing or does not hold its whole
  // grid (a map that would show nothing once entered); null when every
  // map's does. The maps stay as they were.
  Map* FirstMapWithoutItsGrid();
  Map* FindMap(const char* mapName);
  MapArea* FindArea(const char* areaName, Map*& outMap);
  // Makes the map current; answers the progress steps LoadMapImages will
  // take (0 when it already is current).
  i32 SetCurrentMap(Map* map);
  void UnloadCurrentMap();
  void LoadMap(Map* map);
  void LoadMapImages();
  void ResetMap(Map* map);
  void RespawnMaps();
  void UpdateAmbient();
  const char* GetMonsterVariantName(u32 kind, i32 n) const;
  void ReadMonsterVariants(RecordStream& stream);
  // --- Saved games (WorldSaveState.cpp) ---
  // A save's record ids allow this many maps a world; none has more (WorldList.cpp).
  static constexpr i32 kMaxSavedMaps = 99;
  // The area where a new game starts, and where travel to a world without
  // a place named lands; every world the list takes has one.
  static constexpr const char* kStartArea = "STARTGAME";
  // Queues the world-state record at base and each map's records behind
  // it. 0 when the world has too many maps or a record could not be made.
  i32 SaveState(PalmDatabaseWriter& writer, RecordStream& stream, u32 version, u32 base);
  // What LoadState put back otherwise than stored, for the load's notice:
  // the maps whose stored party place lay off them (each now on its
  // start), and the name of the stored current map when the world no
  // longer has it (the world then has no current map).
  struct LoadNews {
    LoadNews();
    ~LoadNews();
    PointerStack<Map> movedToStart;
    String goneCurrentMap;
  };
  // Reads the world-state record at saveBase and the maps' records into
  // this freshly loaded world, which gets the stored current map when it
  // has it (where a party without one stands is LoadedPartyPlace's
  // choice). 0 when a record is damaged; the world is
  // then half changed, so the caller throws it away. A stored party place
  // that lies off its map (the add-on was changed since, or its record was
  // damaged while it was away) costs only that place: the party's place on
  // that map is its start (StartCell.h), and `news` names the map.
  i32 LoadState(PalmDatabase& save, RecordStream& stream, u32 version, LoadNews& news);
  // Whether the world asks for a newer program than this one (1.5).
  i32 NeedsNewerProgram() const;

  GameCore* game;
  MapObjectRegistry* registry;
  MonsterKindTable* monsterKinds;
  SpellTable* spells;
  ItemCatalogue* items;
  PalmDatabase* database;  // owned
  u8 format;
  String title;
  String id;
  i32 travelGroup;
  i32 requiredMajor, requiredMinor;
  i32 weatherLevel;
  i32 weatherTarget;
  i32 weatherStep;
  i32 weatherSteps;
  i32 weatherDelay;
  PointerStack<Map> maps;
  Map* currentMap;
  u32 saveBase;
  u32 customNames;
  MonsterVariantTable* variantTables;  // kVariantTables, owned

 private:
  i32 ReadHeaderFields(RecordStream& stream);
  void ReadMonsterData();
  void ReadVariantEntry(RecordStream& stream, MonsterVariantTable& table, i32 v);
  BackgroundObject* Backdrop(Map* map) const;
  u32 CurrentGameTime() const;
  void MarkNeededKinds(Map* map);
  void MarkMonsterKind(Map* map, u8 monsterId);
  void StartWeatherWalk();
  i32 Random(i32 n);
  i32 SaveMapState(PalmDatabaseWriter& writer, RecordStream& stream, Map* map, u32 base, u32 version);
  i32 LoadMapState(PalmDatabase& save, RecordStream& stream, Map* map, u32 version);
};
