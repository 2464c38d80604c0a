#include "mapobjects/BrickDoorObject.h"

#include "adventure/AdventureScreen.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"

BrickDoorObject::BrickDoorObject() { TakeClassConstants(ClassConstantsOf(kClassBrickDoor)); }

// A closed, visible door blocks; a hidden one never does.
i32 BrickDoorObject::IsBlocking(MapArea* area) { return area && area->IsVisible() && area->state == 0 ? 1 : 0; }

void BrickDoorObject::Open(MapArea* area, MapCell* cell, i32 x, i32 y) {
  if (area) area->state = 1;
}

void BrickDoorObject::Close(MapArea* area, MapCell* cell, i32 x, i32 y) {
  if (area) area->state = 0;
}

i32 BrickDoorObject::CanBumpOpen(MapCell* cell, MapArea* area) {
  if (!cell || cell->option != 0) return 0;
  if (!area || !adventure || !adventure->currentMap) return 1;
  Map* map = adventure->currentMap;
  return !map->FindLink(area->id, kActionUse) && !map->FindLink(area->id, kActionBump) ? 1 : 0;
}

MapObject* BrickDoorObject::GetDoorFrame(MapCell* cell) {
  if (!cell || !registry) return nullptr;
  MapObject* frame = registry->GetKind(cell->overlayKind);
  return frame && (frame->flags & kFlagDoorFrame) ? frame : nullptr;
}
