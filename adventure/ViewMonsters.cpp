// The monsters and item piles of the view cells: each monster a cell names
// is handed to its kind to be placed in the view, every recorded monster is
// drawn again each tick, and an attack pose nobody will draw is ended.
#include "adventure/AdventureScreen.h"
#include "content/MonsterInstance.h"
#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "core/GameCore.h"
#include "core/Map.h"

ItemList* AdventureScreen::FindPile(u8 pileId) { return currentMap ? currentMap->FindPile(pileId) : nullptr; }

void AdventureScreen::PlaceCellMonster(u8 monsterId, MapCell* cell, i32 depth, i32 column, i32 place) {
  if (!currentMap || !game || !game->monsterKinds) return;
  MonsterInstance* monster = currentMap->FindMonster(monsterId);
  MonsterKind* kind = monster ? game->monsterKinds->GetKind(monster->kind) : nullptr;
  if (!kind) return;
  MapArea* area = currentMap->FindArea(monster->link);
  if (!IsShown(area)) return;
  kind->PlaceMonsterInView(monster, area, depth, column, place, cell);
}

i32 AdventureScreen::DrawMonsterHotSpot(const ViewRecord& spot) {
  if (spot.monster && spot.monsterKind) spot.monsterKind->DrawMonster(spot.monster, spot.depth, spot.x, spot.y);
  return 0;
}

const char* AdventureScreen::MonsterDisplayName(MonsterKind* kind, MonsterInstance* monster) {
  monsterDisplayName.Clear();
  if (kind) kind->GetMonsterName(monster, monsterDisplayName);
  return monsterDisplayName.CStr();
}

void AdventureScreen::EndMonsterAttackPose(MonsterInstance* monster) {
  if (!monster || !(monster->flags & MonsterInstance::kAttackPose)) return;
  monster->flags &= (u8) ~(MonsterInstance::kAttackPose | MonsterInstance::kHitFlash);
  EndViewAnimation();
}

void AdventureScreen::EndHiddenAttackPoses() {
  if (!currentMap) return;
  Map* map = currentMap;
  for (i32 i = 0; i < map->monsters.Count(); ++i) {
    MonsterInstance* monster = map->monsters.Get(i);
    if (monster && (monster->flags & MonsterInstance::kAttackPose) && !IsMonsterHotSpot(monster))
      EndMonsterAttackPose(monster);
    // The hand-over at the end of a round may leave the map.
    if (currentMap != map) return;
  }
}
