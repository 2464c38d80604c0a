// The item piles of a map: loot carried by monsters, containers' contents
// and the piles lying in cells.
#include "content/ItemList.h"
#include "content/MonsterInstance.h"
#include "core/Map.h"

namespace {

// Pile ids are bytes; 0 means none.
const i32 kMaxPileId = 255;
// The x of a pile that lies in no cell.
const u8 kNoCell = 255;

}  // namespace

ItemList* Map::FindPile(i32 id) {
  if (id <= 0) return nullptr;
  for (i32 i = 0; i < piles.Count(); ++i)
    if (piles.Get(i)->pileId == id) return piles.Get(i);
  return nullptr;
}

i32 Map::NewPileId() {
  // The counter comes from the map's records: one that points at 0, below
  // it or at an id already in use (damaged data) must not hand out an id
  // twice.
  if (nextPileId < 1) nextPileId = 1;
  while (nextPileId <= kMaxPileId) {
    const i32 id = nextPileId++;
    if (!FindPile(id)) return id;
  }
  for (i32 id = 1; id <= kMaxPileId; ++id)
    if (!FindPile(id)) return id;
  return 0;
}

i32 Map::AddPile(ItemList* pile) {
  if (!pile) return 0;
  const i32 id = NewPileId();
  // No id is free: the map does not take the pile, its owner keeps it.
  if (!id) return 0;
  pile->pileId = (u8)id;
  piles.Push(pile);
  return id;
}

void Map::AttachPile(ItemList* pile) {
  if (pile) piles.Push(pile);
}

ItemList* Map::DetachPileById(i32 id) { return DetachPile(FindPile(id)); }

ItemList* Map::DetachPile(ItemList* pile) { return pile ? piles.RemoveAt(piles.IndexOf(pile)) : nullptr; }

void Map::DeletePile(ItemList* pile) {
  if (!pile) return;
  DetachPile(pile);
  delete pile;
}

void Map::DeletePileById(i32 id) { delete DetachPileById(id); }

i32 Map::PutPileInCell(ItemList* pile, i32 x, i32 y) {
  if (!pile) return 0;
  MapCell* cell = x >= 0 && y >= 0 && x < kNoCell && y < kNoCell ? GetCell(x, y) : nullptr;
  // The oldest worlds keep each pile's id in its cell already: that cell is
  // the pile's own, not a taken one.
  if (cell && pile->pileId && (cell->pile == 0 || cell->pile == pile->pileId)) {
    cell->pile = pile->pileId;
    pile->cellX = (i8)x;
    pile->cellY = (i8)y;
    return 1;
  }
  pile->cellX = pile->cellY = (i8)kNoCell;
  return 0;
}

void Map::ClearPiles() { piles.DeleteAll(); }

void Map::PlaceAll() {
  for (i32 i = 0; i < piles.Count(); ++i) {
    ItemList* pile = piles.Get(i);
    if ((u8)pile->cellX != kNoCell) PutPileInCell(pile, (u8)pile->cellX, (u8)pile->cellY);
  }
  for (i32 i = 0; i < monsters.Count(); ++i) {
    MonsterInstance* monster = monsters.Get(i);
    PlaceMonster(monster, monster->x, monster->y);
  }
}
