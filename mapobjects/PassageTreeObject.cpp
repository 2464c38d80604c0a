/*
 * Shows one standing tree picture per depth and turns a bump into a question or a trip. LoadImages
 * fills treeSprites, from which Draw and Animate take the picture for their depth; both leave
 * depth 0 undrawn. Draw hands IsBlocking's answer on to the floor drawing, so the area's
 * visibility matters there as well as for passage.
 */
#include "mapobjects/PassageTreeObject.h"

#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/MapCell.h"
#include "mapobjects/AreaTarget.h"
#include "mapobjects/FloorStanding.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "platform/Image.h"

PassageTreeObject::PassageTreeObject() { TakeClassConstants(ClassConstantsOf(kClassPassageTree)); }

PassageTreeObject::~PassageTreeObject() { UnloadImages(); }

void PassageTreeObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  // A new shade is stored, but pictures already loaded stay as they are until UnloadImages clears
  // the flag.
  if (loaded) return;
  u32 total = 0;
  if (game && IsRecordId(imageId)) game->LoadDistanceSprites(treeSprites, (u16)imageId, shade, 1, nullptr, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void PassageTreeObject::UnloadImages() {
  treeSprites.Free();
  imageBytes = 0;
  loaded = 0;
}

// With the obstacle option the kind blocks unless its area is hidden.
i32 PassageTreeObject::IsBlocking(MapArea* area) {
  if (!(options & kOptionObstacle)) return 0;
  // This groups as (no area, or a visible one) ? 1 : 0, so a missing area blocks.
  return !area || area->IsVisible() ? 1 : 0;
}

void PassageTreeObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (depth < 1 || face != 0) return;
  DrawStandingOnFloor(*this, SpriteForDepth(treeSprites, depth), area, depth, column, cell, IsBlocking(area));
}

i32 PassageTreeObject::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face,
                               i32 x, i32 y) {
  if (depth >= 1) DrawStandingSprite(*this, SpriteForDepth(treeSprites, depth), x, y, cell);
  return 0;
}

i32 PassageTreeObject::OnBump(MapArea* area, MapCell* cell, u32* redraw) {
  if (redraw) *redraw = 0;
  // Here a missing area ends the bump, unlike in IsBlocking.
  if (!area || !area->IsVisible() || !adventure) return 0;
  AskOrTravel(adventure, area->text, 0, 1, 1, 0);
  return 0;
}
