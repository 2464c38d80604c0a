// Placeholder bodies: the map's contents are being built.
#include "core/Map.h"

MonsterInstance* Map::FindMonster(i32 id) { return nullptr; }
MonsterInstance* Map::FindMonsterByArea(i32 areaId) { return nullptr; }
i32 Map::PlaceMonster(MonsterInstance* monster, i32 x, i32 y) { return 0; }
void Map::RemoveMonsterFromCell(MonsterInstance* monster) {}
MapCell* Map::GetFreeCell(i32 x, i32 y) { return nullptr; }
void Map::PushMonstersBack() {}
i32 Map::FindMonsterSpot(MapArea* area, i32& x, i32& y) { return 0; }
i32 Map::MoveMonsterToArea(MapArea* area, const char* targetName) { return 0; }
void Map::RemoveMonster(MonsterInstance* monster) {}
void Map::DropMonsterLoot(MonsterInstance* monster, MapCell* cell) {}
void Map::UpdateMonsterConditions() {}
void Map::ClearMonsters() {}
void Map::FitMonsterHp(MonsterInstance* monster, u32 fromSave) {}
