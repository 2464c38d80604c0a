/*
 * Loads, frees and draws the pictures of a container for the object that owns it. The sprites live
 * here, but the loaded flag, byte count and shade set are the owner's, so Load and Free must be
 * given the same owner.
 */
#include "mapobjects/StandingContainer.h"

#include "core/AdventureServices.h"
#include "core/MapCell.h"
#include "mapobjects/FloorPlacement.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/ViewSprites.h"
#include "platform/Image.h"

void StandingContainer::Load(MapObject& owner, RemapSet* shade) {
  owner.shadeSet = shade;
  if (owner.loaded) return;
  u32 total = 0;
  if (owner.game && IsRecordId(owner.imageId))
    owner.game->LoadDistanceSprites(sprites, (u16)owner.imageId, shade, 1, nullptr, total);
  owner.imageBytes += (i32)total;
  owner.loaded = 1;
}

void StandingContainer::Free(MapObject& owner) {
  sprites.Free();
  owner.imageBytes = 0;
  owner.loaded = 0;
}

void StandingContainer::Draw(MapObject& owner, MapArea* area, i32 depth, i32 column, i32 face, MapCell* cell) const {
  if (depth < 1 || face != 0 || !owner.adventure || !owner.registry) return;
  const Image* image = SpriteForDepth(sprites, depth);
  if (!image) return;
  i32 x = 0, y = 0;
  FloorPlacement::Place(*owner.registry, depth, column, owner.options, 1, image->width, image->height, x, y);
  owner.adventure->DrawViewImage(image, x, y, 0, ViewKeyColour(owner.game), cell ? cell->variant : 0, 1);
  // The item spot is measured on the depth-1 picture, so that picture is passed along with the one
  // shown at this depth.
  itemSpot.Draw(owner.adventure, area, depth, image, SpriteForDepth(sprites, 1), x, y);
}
