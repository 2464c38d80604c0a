/*
 * Starts a trip when the party enters the cell of a visible exit area, by handing the area's text
 * to the adventure services.
 */
#include "mapobjects/MapExitObject.h"

#include "core/AdventureServices.h"
#include "mapobjects/AreaTarget.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"

MapExitObject::MapExitObject() { TakeClassConstants(ClassConstantsOf(kClassMapExit)); }

void MapExitObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  loaded = 1;
}

void MapExitObject::UnloadImages() {
  imageBytes = 0;
  loaded = 0;
}

void MapExitObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {}

i32 MapExitObject::OnEnter(MapArea* area, MapCell* cell, u32* redraw) {
  // Cleared before the checks, so a hidden area or absent services also report no redraw.
  if (redraw) *redraw = 0;
  if (!area || !area->IsVisible() || !adventure) return 0;
  AskOrTravel(adventure, area->text, 1, 0, 0, 0);
  return 0;
}
