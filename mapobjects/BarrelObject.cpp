/*
 * Draws a barrel-like object at the foot of a wall and opens it as a container when its flags
 * allow. Draw asks ChooseCopy for a picture size and Place for its position, then offers the
 * picture to the view as a hot spot. If the view takes it, Draw paints nothing and the painting is
 * left to Animate; otherwise Draw paints it at once.
 */
#include "mapobjects/BarrelObject.h"

#include "core/AdventureServices.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ShelfObject.h"
#include "mapobjects/ViewSprites.h"
#include "mapobjects/WallMountedPlacement.h"
#include "platform/Image.h"

BarrelObject::BarrelObject() { TakeClassConstants(ClassConstantsOf(kClassBarrel)); }

BarrelObject::~BarrelObject() { UnloadImages(); }

void BarrelObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  if (game && IsRecordId(imageId)) game->LoadDistanceSprites(sprites, (u16)imageId, shade, 1, nullptr, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void BarrelObject::UnloadImages() {
  sprites.Free();
  imageBytes = 0;
  loaded = 0;
}

void BarrelObject::InitArea(MapArea* area) {
  // Only a treasure kind with a nonzero initial state changes the area; any other area keeps the
  // state it has.
  if (area && (flags & kFlagTreasure) && initialState) area->state = (u8)initialState;
}

// At depth 2 a front face gives copy 1, while the side in column 3 gives copy 2, one size smaller.
// Columns 0 and 4 show a side only at depths 3 and 4. Every -1 makes Draw skip the object.
i32 BarrelObject::ChooseCopy(i32 depth, i32 column, i32 face) {
  const i32 d = depth, c = column;
  if (face == 0 || face == kFaceOwnRightWall || (face != 0 && c == 1)) return d >= 1 && d <= 5 ? d - 1 : -1;
  // The sides farther out show the picture of the next depth.
  if (c == 3) return d >= 0 && d <= 4 ? d : -1;
  if (c == 0 || c == 4) return d == 3 || d == 4 ? d : -1;
  return -1;
}

ViewPlacement BarrelObject::Place(const MapObjectRegistry& geometry, i32 depth, i32 column, i32 face, i32 w, i32 h) {
  auto G = [&geometry](i32 table, i32 d) { return geometry.GetGeometry(table, d); };
  const i32 d = depth, c = column, k = NearnessStep(d);
  // The picture standing on the floor of its wall at this depth and at the
  // next one.
  const i32 y0 = G(9, d) - h + G(11, d);
  // Sides that use the next depth's picture also need that depth's floor line. Subtracting h puts
  // the bottom edge, not the top, on the floor.
  const i32 y1 = G(9, d + 1) - h + G(11, d + 1);
  ViewPlacement place;
  if (face == 0) {
    place = {(c - 2) * G(0, d) + G(1, d), y0 + (6 - d) * 2, 0};
  } else if (face == kFaceOwnRightWall) {
    place = {(c - 2) * G(0, d) + G(1, d) - (d == 1 ? 3 : 0), y0 - k, 0};
  } else if (c == 1) {
    place = {G(1, d) + 7 - d, y0 + k, 0};
  } else if (c == 3) {
    // Depth 0 has fixed offsets of 21; farther out they follow the depth, so depth 2 gives a = 2
    // and b = 8.
    const i32 a = d == 0 ? 21 : (3 - d) * 2;
    const i32 b = d == 0 ? 21 : 10 - d;
    place = {a - w + G(1, d + 1) + G(0, d + 1), b - h + G(11, d + 1) + G(9, d + 1), 0};
  } else if (c == 0) {
    place = {G(1, d) - G(0, d) + (d == 4 ? 1 : 0), y1 + (d == 4 ? 3 : 0), 0};
  } else {
    // Draw gets here only for column 4, since ChooseCopy refuses the remaining faces of column 2.
    place = {2 * G(0, d + 1) - k - w - 1 + G(1, d + 1), y1, 0};
  }
  return place;
}

void BarrelObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (!adventure || !registry) return;
  const i32 copy = ChooseCopy(depth, column, face);
  Image* image = copy >= 0 ? sprites.At(copy) : nullptr;
  if (!image) return;
  const ViewPlacement place = Place(*registry, depth, column, face, image->width, image->height);
  // Stands in front of the farther animated objects, hiding none of them.
  if (adventure->HasHotSpots() && adventure->AddViewHotSpot(this, area, cell, side, image, depth, column, 0, place.x,
                                                            place.y, place.x, place.x + image->width, 0))
    return;
  adventure->DrawViewImage(image, place.x, place.y, 0, ViewKeyColour(game), SideVariant(cell, side), 1);
}

i32 BarrelObject::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
                          i32 y) {
  if (adventure && image)
    adventure->DrawViewImage(image, x, y, face ? 1 : 0, ViewKeyColour(game), SideVariant(cell, side), 1);
  return 0;
}

i32 BarrelObject::OnUse(MapArea* area, MapCell* cell, u32* redraw) {
  // Cleared before the flag test, so that junk too answers with no redraw.
  if (redraw) *redraw = 0;
  // Junk is not a container.
  if (!(flags & kFlagOpensOnUse)) return 0;
  return OpenContainerOnUse(*this, area, redraw);
}
