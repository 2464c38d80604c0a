/*
 * Draws the stand through its standing container, opens the item pile on use, and blocks its cell
 * while the area is visible.
 */
#include "mapobjects/StandObject.h"

#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/ShelfObject.h"

StandObject::StandObject() { TakeClassConstants(ClassConstantsOf(kClassStand)); }

StandObject::~StandObject() { UnloadImages(); }

void StandObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  standing.Draw(*this, area, depth, column, face, cell);
}

// Without an area the stand still blocks.
i32 StandObject::IsBlocking(MapArea* area) { return !area || area->IsVisible() ? 1 : 0; }

i32 StandObject::OnUse(MapArea* area, MapCell* cell, u32* redraw) { return OpenContainerOnUse(*this, area, redraw); }
