// The monsters standing in a map's cells: finding, placing, moving and
// removing them, their loot and their conditions.
#include "content/ItemList.h"
#include "content/MonsterInstance.h"
#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/RandomGenerator.h"

namespace {

// The neighbours a displaced monster tries, in their cyclic order; the
// start is drawn at random.
const i32 kNeighbours[8][2] = {{1, -1}, {0, 1}, {1, 1}, {-1, -1}, {-1, 0}, {0, -1}, {1, 0}, {-1, 1}};

// Map object classes a monster may stand on: open ground of three kinds.
int MonsterMayStandOn(i32 classCode) { return classCode == 2 || classCode == 8 || classCode == 19; }

i32 Random(GameCore* game, i32 n) { return game && game->random ? game->random->Next(n) : 0; }

// A monster's cell is kept in bytes: a cell beyond 255 cannot be named.
int FitsMonsterCoordinates(i32 x, i32 y) { return x >= 0 && y >= 0 && x <= 255 && y <= 255; }

// Takes the first free monster byte of the cell; 0 when both are taken.
int TakeSlot(MapCell* cell, MonsterInstance* monster, i32 x, i32 y) {
  for (u8& slot : cell->monster) {
    if (slot) continue;
    slot = monster->id;
    monster->x = (u8)x;
    monster->y = (u8)y;
    return 1;
  }
  return 0;
}

}  // namespace

MonsterInstance* Map::FindMonster(i32 id) {
  if (id <= 0) return nullptr;
  for (i32 i = 0; i < monsters.Count(); ++i)
    if (monsters.Get(i)->id == id) return monsters.Get(i);
  return nullptr;
}

MonsterInstance* Map::FindMonsterByArea(i32 areaId) {
  // Link 0 means "no script link": no area finds those monsters.
  if (areaId <= 0) return nullptr;
  for (i32 i = 0; i < monsters.Count(); ++i)
    if (monsters.Get(i)->link == areaId) return monsters.Get(i);
  return nullptr;
}

i32 Map::PlaceMonster(MonsterInstance* monster, i32 x, i32 y) {
  if (!monster || !FitsMonsterCoordinates(x, y)) return 0;
  MapCell* cell = GetCell(x, y);
  if (!cell) return 0;
  const int partyCell = x == partyX && y == partyY;
  if (!partyCell && TakeSlot(cell, monster, x, y)) return 1;
  const i32 start = Random(game, 8);
  for (i32 i = 0; i < 8; ++i) {
    const i32* step = kNeighbours[(start + i) % 8];
    const i32 nx = x + step[0], ny = y + step[1];
    // GetFreeCell does not know the party: a monster never lands on it.
    if ((nx == partyX && ny == partyY) || !FitsMonsterCoordinates(nx, ny)) continue;
    MapCell* free = GetFreeCell(nx, ny);
    if (free && TakeSlot(free, monster, nx, ny)) return 1;
  }
  return 0;
}

void Map::RemoveMonsterFromCell(MonsterInstance* monster) {
  if (!monster || !monster->id) return;
  MapCell* cell = GetCell(monster->x, monster->y);
  if (!cell) return;
  if (cell->monster[1] == monster->id) cell->monster[1] = 0;
  if (cell->monster[0] == monster->id) {
    cell->monster[0] = cell->monster[1];
    cell->monster[1] = 0;
  }
}

MapCell* Map::GetFreeCell(i32 x, i32 y) {
  MapCell* cell = GetCell(x, y);
  if (!cell || IsCellBlocked(cell, 0)) return nullptr;
  return !cell->monster[0] || !cell->monster[1] ? cell : nullptr;
}

void Map::PushMonstersBack() {
  i32 dx = 0, dy = 0;
  if (!ForwardStep(dx, dy)) return;
  // far: the last open cell of the six ahead; near: the one before it
  // (far itself when only one is open).
  i32 open = 0, farX = 0, farY = 0, nearX = 0, nearY = 0;
  for (i32 d = 1; d <= 6; ++d) {
    const i32 x = partyX + dx * d, y = partyY + dy * d;
    MapCell* cell = GetCell(x, y);
    if (!cell || IsCellBlocked(cell, 0)) break;
    nearX = open ? farX : x;
    nearY = open ? farY : y;
    farX = x;
    farY = y;
    ++open;
  }
  if (!open) return;
  for (i32 k = 0; k <= 5; ++k) {
    MapCell* cell = GetCell(partyX + dx * k, partyY + dy * k);
    if (!cell) continue;
    for (i32 slot = 1; slot >= 0; --slot) {
      MonsterInstance* monster = FindMonster(cell->monster[slot]);
      if (!monster) continue;
      const i32 ownX = monster->x, ownY = monster->y;
      RemoveMonsterFromCell(monster);
      if (PlaceMonster(monster, farX, farY) || PlaceMonster(monster, nearX, nearY)) continue;
      // Nowhere ahead has room: it stays where it stood rather than
      // acting from no cell at all.
      if (MapCell* own = GetCell(ownX, ownY)) TakeSlot(own, monster, ownX, ownY);
    }
  }
}

i32 Map::FindMonsterSpot(MapArea* area, i32& x, i32& y) {
  if (!area || !(area->flags & MapArea::kMapObjectArea)) return 0;
  i32 cellX = 0, cellY = 0, side = -2;
  if (!FindAreaCell(area->id, cellX, cellY, side) || side != -1) return 0;
  x = cellX;
  y = cellY;
  if (!area->IsVisible()) return 1;
  MapCell* cell = GetCell(cellX, cellY);
  MapObject* kind = cell && registry ? registry->GetKind(cell->kind) : nullptr;
  return kind && MonsterMayStandOn(kind->classCode) ? 1 : 0;
}

i32 Map::MoveMonsterToArea(MapArea* area, const char* targetName) {
  if (!area) return 0;
  MonsterInstance* monster = FindMonsterByArea(area->id);
  MapArea* target = FindAreaByName(targetName);
  i32 x = 0, y = 0;
  if (!monster || !target || !FindMonsterSpot(target, x, y) || !FitsMonsterCoordinates(x, y)) return 0;
  RemoveMonsterFromCell(monster);
  monster->x = (u8)x;
  monster->y = (u8)y;
  if (area->IsVisible()) PlaceMonster(monster, x, y);
  return 1;
}

void Map::RemoveMonster(MonsterInstance* monster) {
  if (!monster) return;
  if (monster->lootPile) DeletePileById(monster->lootPile);
  monsters.RemoveAt(monsters.IndexOf(monster));
  delete monster;
}

void Map::DropMonsterLoot(MonsterInstance* monster, MapCell* cell) {
  if (!monster || !cell || !monster->lootPile) return;
  ItemList* loot = FindPile(monster->lootPile);
  if (!loot || loot->Count() == 0) return;
  ItemList* floor = cell->pile ? FindPile(cell->pile) : nullptr;
  if (!floor) {
    const i32 id = NewPileId();
    if (!id) {
      // Every pile id is taken: the loot pile itself (it has an id of its
      // own) becomes the cell's pile, so nothing the monster carried is lost.
      loot->cellX = (i8)monster->x;
      loot->cellY = (i8)monster->y;
      cell->pile = loot->pileId;
      monster->lootPile = 0;
      return;
    }
    floor = new ItemList(game);
    floor->pileId = (u8)id;
    floor->cellX = (i8)monster->x;
    floor->cellY = (i8)monster->y;
    cell->pile = (u8)id;
    AttachPile(floor);
  }
  loot->MoveAllTo(*floor);
  DeletePile(loot);
  monster->lootPile = 0;
}

void Map::UpdateMonsterConditions() {
  // A curse whose rounds ran out still has its amount to clear: every
  // condition counts.
  for (i32 i = 0; i < monsters.Count(); ++i)
    if (monsters.Get(i)->HasConditions()) monsters.Get(i)->TickStatus();
}

void Map::ClearMonsters() { monsters.DeleteAll(); }

void Map::FitMonsterHp(MonsterInstance* monster, u32 fromSave) {
  MonsterKind* kind = monster && game && game->monsterKinds ? game->monsterKinds->GetKind(monster->kind) : nullptr;
  if (!kind) return;
  const i16 fullAsBuilt = kind->BuiltMaxHpAt(monster->level);
  monster->maxHp = kind->MaxHpAt(monster->level);
  if (!fromSave) {
    monster->hp = monster->maxHp;
    return;
  }
  // A world that changed the kind's hit points: a monster that was unhurt
  // by the old measure is unhurt by the new one.
  if (kind->hpPercent != kind->builtHpPercent && monster->hp == fullAsBuilt) monster->hp = monster->maxHp;
}
