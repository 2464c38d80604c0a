#include "mapobjects/SecretSwitchObject.h"

#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "core/ScriptContext.h"
#include "core/World.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/WallObject.h"
#include "platform/RecordIds.h"

SecretSwitchObject::SecretSwitchObject() { TakeClassConstants(ClassConstantsOf(kClassSecretSwitch)); }

SecretSwitchObject::~SecretSwitchObject() { UnloadImages(); }

void SecretSwitchObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  loaded = 1;
}

void SecretSwitchObject::UnloadImages() {
  imageBytes = 0;
  loaded = 0;
}

void SecretSwitchObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell,
                              i32 parity) {
  if (depth < 1 || face != 0 || !registry) return;
  WallObject* wall = WallOf(*registry, cell);
  if (!wall) return;
  const i32 x = (column - 2) * registry->GetGeometry(0, depth) + registry->GetGeometry(1, depth);
  wall->DrawSwitch(area, cell, depth, x, registry->GetGeometry(11, depth), parity ? 1 : 0);
}

WallObject* SecretSwitchObject::WallOf(const MapObjectRegistry& registry, const MapCell* cell) {
  // Only a wall carries the decoration; a switch set in any other kind's
  // cell shows nothing.
  MapObject* kind = cell ? registry.GetKind(cell->kind) : nullptr;
  return kind && kind->classCode == WallObject::kClassCode ? static_cast<WallObject*>(kind) : nullptr;
}

i32 SecretSwitchObject::OnUse(MapArea* area, MapCell* cell, u32* redraw) {
  if (area && !area->IsVisible()) return 0;
  if (redraw) *redraw = area ? 1 : 0;
  if (!area) return 0;
  // Any nonzero state counts as on; the target follows the switch rather
  // than flipping, so the two stay in step.
  area->state = area->state == 0 ? 1 : 0;
  if (area->text && area->text[0]) {
    MapArea* target = FindTarget(area->text);
    if (target && target->IsVisible()) target->state = area->state;
  }
  if (adventure) adventure->PlaySound(area->state ? kSoundButtonOn : kSoundButtonOff);
  return 0;
}

MapArea* SecretSwitchObject::FindTarget(const char* areaName) const {
  if (!areaName || !areaName[0]) return nullptr;
  // A game in progress has its world: the target may lie on any map of it.
  if (World* world = game ? game->currentWorld : nullptr) {
    Map* found = nullptr;
    return world->FindArea(areaName, found);
  }
  const ScriptContext* host = game ? game->scriptContext : nullptr;
  if (host && host->WorldMapCount() > 0) {
    for (i32 i = 0; i < host->WorldMapCount(); ++i) {
      if (Map* map = host->WorldMaps()[i])
        if (MapArea* found = map->FindAreaByName(areaName)) return found;
    }
    return nullptr;
  }
  Map* current = adventure ? adventure->CurrentMap() : nullptr;
  return current ? current->FindAreaByName(areaName) : nullptr;
}
