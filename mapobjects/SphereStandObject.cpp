/*
 * Draws a stand with its sphere and answers a touch by restoring spell points. Draw works out the
 * position and records a hot spot, leaving the painting to Animate; if no hot spot is taken, Draw
 * paints at once, and both ways end in DrawSphere. The area's state, set to 1 by InitArea, decides
 * whether the sphere is drawn and whether OnUse does anything. The area's time keeps the last
 * touch that worked.
 */
#include "mapobjects/SphereStandObject.h"

#include "core/AdventureServices.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "mapobjects/FloorPlacement.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/SphereMarkerObject.h"
#include "mapobjects/ViewSprites.h"
#include "platform/Image.h"
#include "platform/RecordIds.h"

SphereStandObject::SphereStandObject() { TakeClassConstants(ClassConstantsOf(kClassSphereStand)); }

SphereStandObject::~SphereStandObject() { UnloadImages(); }

void SphereStandObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  if (game && IsRecordId(imageId)) game->LoadDistanceSprites(stand, (u16)imageId, shade, 1, nullptr, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void SphereStandObject::UnloadImages() {
  stand.Free();
  imageBytes = 0;
  loaded = 0;
}

void SphereStandObject::InitArea(MapArea* area) {
  if (area) area->state = 1;
}

// A missing area blocks just as a visible one does; only an area that is there but not visible
// gives 0.
i32 SphereStandObject::IsBlocking(MapArea* area) { return !area || area->IsVisible() ? 1 : 0; }

void SphereStandObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (depth < 1 || face != 0 || !adventure || !registry) return;
  const Image* image = SpriteForDepth(stand, depth);
  if (!image) return;
  i32 x = 0, y = 0;
  // Standing on the floor, raised a little as option bit 1 raises.
  FloorPlacement::Place(*registry, depth, column, FloorPlacement::kRaisedLittle, 1, image->width, image->height, x, y);
  // Once the hot spot is recorded, Animate does the painting, so drawing here as well would paint
  // the pictures twice.
  if (adventure->HasHotSpots() &&
      adventure->AddViewHotSpot(this, area, cell, -1, nullptr, depth, column, 0, x, y, x, x + image->width, 1))
    return;
  DrawSphere(area, cell, depth, x, y);
}

i32 SphereStandObject::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face,
                               i32 x, i32 y) {
  if (depth >= 1) DrawSphere(area, cell, depth, x, y);
  return 0;
}

void SphereStandObject::DrawSphere(MapArea* area, MapCell* cell, i32 depth, i32 x, i32 y) {
  if (!adventure) return;
  const Image* image = SpriteForDepth(stand, depth);
  if (image) adventure->DrawViewImage(image, x, y, 0, ViewKeyColour(game), cell ? cell->variant : 0, 1);
  if (!area || !area->state || !cell || !registry) return;
  MapObject* overlay = registry->GetKind(cell->overlayKind);
  // The class code must match before the cast below, since an overlay of another class has no
  // sphere pictures to read.
  if (!overlay || overlay->classCode != SphereMarkerObject::kClassCode) return;
  const Image* sphere = SpriteForDepth(static_cast<SphereMarkerObject*>(overlay)->sphere, depth);
  // Drawn after the stand and at the same x and y, so the sphere lies over it; it takes colour
  // variant 0, not the cell's.
  if (sphere) adventure->DrawViewImage(sphere, x, y, 0, ViewKeyColour(game), 0, 1);
}

i32 SphereStandObject::OnUse(MapArea* area, MapCell* cell, u32* redraw) {
  if (redraw) *redraw = 0;
  if (!area || !area->state || !area->IsVisible() || !adventure) return 0;
  // A time of 0 counts as never touched and skips the wait. At 24 hours the touch is refused, at
  // 25 it works. A refused touch leaves the time as it was, so trying early does not lengthen the
  // wait.
  if (area->time && adventure->GetHoursSince(area->time) < kHoursBetweenTouches) {
    adventure->ShowMessageDefault("You touch the sphere, but nothing happens.");
    adventure->PlaySound(kSoundMessage);
    return 0;
  }
  if (game && game->party) game->party->RestoreSpAll();
  adventure->ShowMessageDefault("You touch the sphere and feel your mana is restored.");
  area->time = adventure->GetGameTime();
  adventure->PlaySound(kSoundMagicHappen);
  return 0;
}
