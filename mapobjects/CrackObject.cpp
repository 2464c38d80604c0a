/*
 * Draws a crack by the shared wall-mounted rule and lets a hit on it remove the wall behind it.
 * The wall is the area named by the cell, not the crack's own area, and OnHit hides it by clearing
 * its visible flag.
 */
#include "mapobjects/CrackObject.h"

#include "core/AdventureServices.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "platform/RecordIds.h"

namespace {

// The hit sound of an axe: the wall gives way under it.
constexpr u32 kHitOfAnAxe = 1;

}  // namespace

CrackObject::CrackObject() { TakeClassConstants(ClassConstantsOf(kClassCrack)); }

CrackObject::~CrackObject() { UnloadImages(); }

WallMountedStyle CrackObject::Style() const {
  WallMountedStyle style;
  style.placement = placement;
  style.sideInset = 6;
  // Every crack kind hangs a third down its wall, on far side walls too.
  style.farRow = WallMountedStyle::kFarRowThirdDown;
  return style;
}

void CrackObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  sprites.LoadAll(game, imageId, shade, 1, 1, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void CrackObject::UnloadImages() {
  sprites.Free();
  imageBytes = 0;
  loaded = 0;
}

void CrackObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  DrawWallMounted(*this, Style(), sprites, depth, column, face, side, cell);
}

// A hidden crack ignores the hit silently. If the cell's area is missing or already hidden, only
// the miss sound plays, so a second hit changes nothing.
i32 CrackObject::OnHit(MapArea* area, MapCell* cell, u32* redraw) {
  if (redraw) *redraw = 0;
  if (area && !area->IsVisible()) return 0;
  Map* map = adventure ? adventure->CurrentMap() : nullptr;
  MapArea* wall = map && cell && cell->area ? map->FindArea(cell->area) : nullptr;
  if (!wall || !wall->IsVisible()) {
    if (adventure) adventure->PlaySound(kSoundHitMiss);
    return 0;
  }
  // Only the visible bit is cleared; the area's other flags survive.
  wall->flags &= (u8)~MapArea::kVisible;
  if (redraw) *redraw = 1;
  // No null check is needed: wall can only be found through adventure's map.
  adventure->PlayHitSound(kHitOfAnAxe);
  return 0;
}
