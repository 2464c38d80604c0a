/*
 * Draws a bush with its fruits and lets the party eat them, with a waiting time between meals.
 * Draw finds the bush's place and either records a hot spot, to be painted through Animate, or
 * paints at once; both ways use DrawBush, so the fruits come out the same. The area's state
 * decides whether there are fruits, and its time holds the last meal that OnUse checks against.
 */
#include "mapobjects/FruitBushObject.h"

#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "mapobjects/FloorPlacement.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "platform/Image.h"
#include "platform/RecordIds.h"

FruitBushObject::FruitBushObject() { TakeClassConstants(ClassConstantsOf(kClassFruitBush)); }

// With the obstacle option the kind blocks unless its area is hidden.
i32 FruitBushObject::IsBlocking(MapArea* area) {
  // With the option set, a bush without an area blocks too.
  if (!(options & kOptionObstacle)) return 0;
  return !area || area->IsVisible() ? 1 : 0;
}

FruitBushObject::~FruitBushObject() {
  UnloadImages();
  delete[] fruitPositions;
}

void FruitBushObject::SetFruitPositions(i32 count, const i32* pairs) {
  delete[] fruitPositions;
  // Cleared before the input is checked, so an empty or null list leaves a bush without fruits and
  // no dangling pointer.
  fruitPositions = nullptr;
  fruitCount = 0;
  if (count <= 0 || !pairs) return;
  fruitPositions = new u8[(size_t)count * 2];
  // The object keeps its own copy, so the caller's list may go; pairs must hold count * 2 values,
  // each within 0 to 255 to fit a byte.
  for (i32 i = 0; i < count * 2; ++i) fruitPositions[i] = (u8)pairs[i];
  fruitCount = count;
}

void FruitBushObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  if (game && IsRecordId(imageId)) game->LoadDistanceSprites(bushSprites, (u16)imageId, shade, 1, nullptr, total);
  if (game && IsRecordId(fruitImageId)) game->LoadDistanceSprites(fruitSprites, (u16)fruitImageId, shade, 1, nullptr, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void FruitBushObject::UnloadImages() {
  bushSprites.Free();
  fruitSprites.Free();
  imageBytes = 0;
  loaded = 0;
}

void FruitBushObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (depth < 1 || face != 0 || !adventure || !registry) return;
  const Image* image = SpriteForDepth(bushSprites, depth);
  if (!image) return;
  i32 x, y;
  // The larger raise is masked out, so a kind with that bit set still isn't lifted by (6 - depth)
  // * 2.
  FloorPlacement::Place(*registry, depth, column, options & ~(u32)FloorPlacement::kRaisedMore, 1, image->width, image->height, x, y);
  // A tall one behind something animated is drawn over it each tick; one
  // the full list cannot take is painted now.
  if ((options & FloorPlacement::kRaisedLittle) && adventure->HasHotSpots() &&
      adventure->AddViewHotSpot(this, area, cell, -1, nullptr, depth, column, 0, x, y, x, x + image->width,
                                IsBlocking(area) ? 1 : 0))
    return;
  DrawBush(area, depth, x, y);
}

i32 FruitBushObject::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
                   i32 y) {
  if (depth >= 1) DrawBush(area, depth, x, y);
  return 0;
}

void FruitBushObject::DrawBush(const MapArea* area, i32 depth, i32 x, i32 y) {
  const Image* bush = SpriteForDepth(bushSprites, depth);
  if (!bush || !adventure) return;
  const ColourValue key = ViewKeyColour(game);
  // The bush goes first so that the fruits lie on top of it.
  adventure->DrawViewImage(bush, x, y, 0, key, 0, 1);
  const Image* fruit = SpriteForDepth(fruitSprites, depth);
  if (!fruit || !area || !area->state || !fruitPositions) return;
  for (i32 i = 0; i < fruitCount; ++i) {
    // Positions are percentages of the bush's picture, which lets one list serve every depth: 50
    // on a bush 60 wide puts the fruit's left edge 30 pixels in. Multiplying before dividing keeps
    // the fraction from being lost.
    const i32 fx = x + fruitPositions[2 * i] * bush->width / 100;
    const i32 fy = y + fruitPositions[2 * i + 1] * bush->height / 100;
    adventure->DrawViewImage(fruit, fx, fy, 0, key, 0, 1);
  }
}

i32 FruitBushObject::OnUse(MapArea* area, MapCell* cell, u32* redraw) {
  if (redraw) *redraw = 0;
  if (!area || !area->state || !area->IsVisible() || !adventure) return 0;
  // A time of 0 means nothing was eaten yet, so the first meal never waits; after that the fruits
  // are ripe again once exactly kRipenHours have passed.
  if (area->time && adventure->GetHoursSince(area->time) < kRipenHours) {
    adventure->ShowMessageDefault("You can't find mellow fruits on the bush.");
    return 0;
  }
  adventure->ShowMessageDefault("You find mellow fruits on the bush and you're eating them all.");
  adventure->PlaySound(kSoundEat);
  if (game && game->party) {
    game->party->ClearEffect(kEffectCurse);
    game->party->CurePoisonAll();
  }
  // Starts the next wait, and is reached only when the fruits were really eaten; a refused try
  // doesn't prolong it.
  area->time = adventure->GetGameTime();
  return 0;
}
