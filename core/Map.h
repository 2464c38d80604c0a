#pragma once
#include "core/MapCell.h"
#include "platform/PointerStack.h"
#include "platform/String.h"
#include "platform/Types.h"

class AdventureServices;
class GameCore;
class ItemList;
class MapArea;
class MapLink;
class MapObject;
class MapObjectRegistry;
class MonsterInstance;
class RecordStream;
class World;

// One of a map's default kinds: the backdrop, the wall block, the floor
// kind (the kind a door's neighbours must have for the automap to draw it
// as a passage between floors; 0, the empty cell, unless the map names
// one), the no-mapping flag (non-zero: the automap is refused) and the
// weather overlay (which has no value).
struct MapDefaultKind {
  i32 kind = 0;
  MapObject* object = nullptr;
  i32 value = 0;
};

// The run-time state of one placed object that is not saved (door leaves,
// candle flames, sparkles ...). A block belongs to one class and one area,
// so two placements of different classes never read each other's block.
// Its bytes start with the area id, as every state block's layout does.
struct MapObjectState {
  MapObjectState() = default;
  ~MapObjectState() { delete[] block; }
  MapObjectState(const MapObjectState&) = delete;
  MapObjectState& operator=(const MapObjectState&) = delete;

  i32 classCode = 0;
  u8 areaId = 0;
  u32 size = 0;
  u64* block = nullptr;  // u64 words, so any state struct may sit in it
};

// One grid level of a world: its cells, default kinds, map areas and links,
// and the party's place while the map is current.
class Map {
 public:
  enum DefaultKindIndex { kBackdrop = 0, kWallBlock = 1, kFloorKind = 2, kNoMapping = 3, kWeather = 4 };
  static constexpr int kDefaultKinds = 5;
  static constexpr int kViewDepths = 6;
  static constexpr int kViewColumns = 5;
  static constexpr int kViewCells = kViewDepths * kViewColumns;
  // More cells than any map of 255 ids can use; a size beyond it is damage.
  static constexpr i64 kMaxCells = 1 << 20;

  Map();
  ~Map();
  Map(const Map&) = delete;
  Map& operator=(const Map&) = delete;

  void Init(GameCore* owner);

  // Null outside the map, and while no cells are loaded.
  MapCell* GetCell(i32 x, i32 y);
  i32 IsCellBlocked(const MapCell* cell, i32 monstersBlock);
  // The 30 cells of the first-person view, cells[depth * 5 + column],
  // column 0 the far left and 2 straight ahead; the outputs get the step to
  // the party's right and the step forward.
  void GetViewCells(i32 viewFacing, i32 x, i32 y, i32& sideDx, i32& sideDy, i32& fwdDx, i32& fwdDy,
                    MapCell* cells[kViewCells]);

  MapArea* FindArea(i32 id);
  MapArea* FindAreaByName(const char* text);
  // The first cell, row by row, that shows the area: side -1 for the main
  // object, else the first side that has it.
  i32 FindAreaCell(i32 id, i32& x, i32& y, i32& side);
  // 1 when a monster standing in the cell carries its scripts in area id.
  i32 ShowsMonsterArea(const MapCell& cell, i32 id);
  MapLink* FindLink(i32 areaId, i32 action);

  // State blocks of placed objects, by class code and area id. A placement
  // without an area (id 0) has no state: both give null.
  void* FindObjectState(i32 classCode, i32 areaId);
  // A new zeroed block of size bytes, its first byte the area id; the map
  // owns it until ClearObjectStates.
  void* AddObjectState(i32 classCode, i32 areaId, u32 size);
  void ClearObjectStates();

  void SetLoaded(u32 flag);

  // Readers of the map's records; format is the world's format version.
  // Each gives 0 for a record it cannot use, leaving that part empty.
  i32 ReadHeader(RecordStream& stream, i32 format);
  i32 SerializeCells(RecordStream& stream, i32 format);
  i32 SerializeAreas(RecordStream& stream, i32 format);
  i32 ReloadAreaContainers(RecordStream& stream, i32 format);
  i32 SerializeLinks(RecordStream& stream, i32 format);
  // Whether the grid record holds the whole grid SerializeCells would
  // take, read cell by cell into nothing: the map stays as it was.
  i32 GridReadsWhole(RecordStream& stream, i32 format) const;

  // One cell's stored form, in the stream's direction.
  static void SerializeCell(RecordStream& stream, MapCell& cell, i32 format);

  void FreeCells();
  void FreeLinks();
  void FreeAreas();
  // A cleared explored bitmap for the current size (none for an empty map).
  void AllocExplored();
  // Whether the cell is marked explored; 0 outside the map.
  u32 IsExplored(i32 x, i32 y) const;
  // How many cells are marked explored: marks are never taken back, so a
  // larger count says a look marked cells.
  u32 ExploredCount() const;
  // Marks the 3 x 3 cells around (x, y) explored, and the row or column
  // beyond the cell ahead (by the party's facing) when that cell does not
  // block. Nothing when (x, y) lies outside the map.
  void MarkExplored(i32 x, i32 y);
  u32 ExploredSize() const { return (u32)exploredRowBytes * (u32)(height > 0 ? height : 0); }

  // --- Monsters (MapMonsters.cpp) ---
  // A monster stands in a cell when its id is in the cell's first or
  // second monster byte and its x, y are that cell.
  MonsterInstance* FindMonster(i32 id);
  MonsterInstance* FindMonsterByArea(i32 areaId);
  // Into the cell's first free monster byte, or a free neighbour; never the
  // party's cell. 0 when nowhere is free (the monster stays in no cell).
  i32 PlaceMonster(MonsterInstance* monster, i32 x, i32 y);
  void RemoveMonsterFromCell(MonsterInstance* monster);
  MapCell* GetFreeCell(i32 x, i32 y);
  void PushMonstersBack();
  i32 FindMonsterSpot(MapArea* area, i32& x, i32& y);
  i32 MoveMonsterToArea(MapArea* area, const char* targetName);
  // Deletes the monster's loot pile, takes it out of the list and frees it.
  void RemoveMonster(MonsterInstance* monster);
  void DropMonsterLoot(MonsterInstance* monster, MapCell* cell);
  void UpdateMonsterConditions();
  void ClearMonsters();
  // Sets the monster's maximum from its kind; hit points that were full by
  // the kind's built percentage become the new maximum.
  void FitMonsterHp(MonsterInstance* monster, u32 fromSave);

  // --- Item piles (MapPiles.cpp) ---
  ItemList* FindPile(i32 id);
  // The next free pile id 1..255; 0 once all 255 are taken, and every
  // caller then leaves the items where they were.
  i32 NewPileId();
  i32 AddPile(ItemList* pile);
  void AttachPile(ItemList* pile);
  ItemList* DetachPileById(i32 id);
  ItemList* DetachPile(ItemList* pile);
  void DeletePile(ItemList* pile);
  void DeletePileById(i32 id);
  i32 PutPileInCell(ItemList* pile, i32 x, i32 y);
  void ClearPiles();
  // Piles back into their cells, then every monster placed at its x, y.
  void PlaceAll();

  // --- Distances (MapDistances.cpp), whole cells from the party ---
  i32 IsNextToParty(i32 x, i32 y) const;
  i32 StepsAlongFacing(i32 x, i32 y) const;
  i32 ClearStepsTo(i32 x, i32 y);
  i32 StepsToMonsterAhead();
  i32 StepsToCell(i32 x, i32 y, i32 side) const;

  // --- Treasure (MapTreasure.cpp) ---
  void FillTreasure(MapArea* area);
  void FillAllTreasures();

  // --- Record forms and snapshots (MapContentRecords.cpp) ---
  // The map database's monsters and piles records.
  i32 SerializeMonsters(RecordStream& stream, i32 format);
  i32 SerializePiles(RecordStream& stream, i32 format);
  // The save forms, also the snapshots' bytes.
  void WriteMonsters(RecordStream& stream, i32 format);
  i32 ReadMonsters(RecordStream& stream, i32 format);
  void WritePiles(RecordStream& stream, i32 format);
  i32 ReadPiles(RecordStream& stream, i32 format);
  void SnapshotMonsters();
  void RestoreMonsters();
  void SetMonsterSnapshot(const u8* bytes, u32 size);
  void FreeMonsterSnapshot();
  void SnapshotPiles();
  void RestorePiles();
  void SetPileSnapshot(const u8* bytes, u32 size);
  void FreePileSnapshot();
  void WriteExplored(RecordStream& stream);
  void ReadExplored(RecordStream& stream);


  GameCore* game;
  MapObjectRegistry* registry;
  String title;
  String name;
  u32 recordBase;
  u32 saveStateBase;
  World* world;
  MapCell* cells;
  i32 width;
  i32 height;
  u8 bitMask[8];
  u8 bitClear[8];
  i32 exploredRowBytes;
  u8* explored;
  i32 gridExtra;
  i32 partyX;
  i32 partyY;
  i32 facing;
  MapDefaultKind defaultKinds[kDefaultKinds];
  MapArea* areas;
  i32 areaCount;
  i32 areaExtra;
  MapLink* links;
  i32 linkCount;
  u32 loaded;
  u32 kept;
  u32 visitTime;
  MapCell blankCell;
  i32 steps[4][4];
  PointerStack<MapObjectState> objectStates;
  // What lives in the map besides its cells (its contents' files).
  PointerStack<MonsterInstance> monsters;
  i32 monsterExtra;
  u8* monsterSnapshot;
  u32 monsterSnapshotSize;
  PointerStack<ItemList> piles;
  i32 nextPileId;
  u8* pileSnapshot;
  u32 pileSnapshotSize;

 private:
  // A snapshot written by write into block, read back by read (and freed);
  // KeepBytes replaces block with a copy of n bytes (none for none).
  void TakeSnapshot(void (Map::*write)(RecordStream&, i32), u8*& block, u32& size);
  void ReadSnapshot(i32 (Map::*read)(RecordStream&, i32), u8*& block, u32& size);
  static void KeepBytes(u8*& block, u32& size, const u8* bytes, u32 n);
  i32 ReadPileRecords(RecordStream& stream, i32 format, u32 mapForm);
  // What the grid record stores before its cells.
  struct GridHead {
    i32 width = 0, height = 0;
    MapDefaultKind kinds[kDefaultKinds];
    i32 extra = 0;
  };
  // Reads the grid record up to its cells; 0 when that fails, the size is
  // damaged, differs from the header's or is more than the record's bytes
  // left can hold.
  i32 ReadGridHead(RecordStream& stream, i32 format, GridHead& head) const;
  // The grid is refused: no cells, no size, no explored bitmap.
  void DropGrid();
  int IsOpaqueWall(const MapCell* cell, i32 wallKind);
  int IsWall(const MapCell* cell, i32 wallKind) const { return wallKind != 0 && cell->kind == wallKind; }
  // Reads the areas record into a new array (null for none); 0 and no
  // areas when the record cannot hold what it counts.
  i32 ReadAreaArray(RecordStream& stream, i32 format, MapArea*& read, i32& count, i32& extra);
  u32 CurrentGameTime() const;
  static void SerializeOldSides(RecordStream& stream, MapCell& cell);
  static void SerializeSideEntries(RecordStream& stream, MapCell& cell);
  // The adventure screen that keeps the party's forward step and the side
  // facing the party; none without a game. ForwardStep answers 0 then.
  const AdventureServices* PartyView() const;
  int ForwardStep(i32& dx, i32& dy) const;
  // Old worlds name each pile's cell only by the pile id in the cell: the
  // piles read without a cell find theirs.
  void FindOldPileCells();

  // The size the header gave (format 12 on); a grid must agree with it.
  u32 headerSized_;
  i32 headerWidth_;
  i32 headerHeight_;
  u32 exploredSize_;  // bytes allocated for the explored bitmap
};
