/*
 * Hangs signs on walls seen from the front or the side. SpriteDepth decides which depth's copy a
 * face shows, and Place turns that copy's size into a corner and a mirror flag. Draw runs both,
 * then registers a hot spot for Animate to paint, or paints at once when the view has no hot spots
 * or takes no more.
 */
#include "mapobjects/SignObject.h"

#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "platform/Image.h"

SignObject::SignObject() { TakeClassConstants(ClassConstantsOf(kClassSign)); }

SignObject::~SignObject() { UnloadImages(); }

void SignObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  if (game && IsRecordId(imageId)) game->LoadDistanceSprites(signSprites, (u16)imageId, shade, 1, nullptr, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void SignObject::UnloadImages() {
  signSprites.Free();
  imageBytes = 0;
  loaded = 0;
}

// Gives 0 for no sign, otherwise a copy from 1 to 5. For face 1, column 3 at depth 0 uses copy 1,
// and column 0 at depth 3 uses copy 4 but at depth 2 shows nothing.
i32 SignObject::SpriteDepth(i32 depth, i32 column, i32 face) {
  if (column < 0 || column > 4) return 0;
  const bool near = depth >= 1 && depth <= 5;
  if (face == 0 || face == 3) return near ? depth : 0;
  if (face != 1) return 0;
  switch (column) {
    case 1: return near ? depth : 0;
    // The side walls of column 3 and of the outer columns show the sign one
    // cell further on.
    case 3: return depth >= 0 && depth <= 4 ? depth + 1 : 0;
    case 0:
    case 4: return depth == 3 || depth == 4 ? depth + 1 : 0;
    default: return 0;
  }
}

SignObject::Placement SignObject::Place(i32 depth, i32 column, i32 face, const MapObjectRegistry& geometry, i32 w,
                                        i32 h) {
  Placement place;
  place.spriteDepth = SpriteDepth(depth, column, face);
  if (!place.spriteDepth) return place;
  auto G = [&geometry](i32 table, i32 d) { return geometry.GetGeometry(table, d); };
  const i32 d = depth, c = column, k = NearnessStep(depth);
  const i32 frontX = (c - 2) * G(0, d) + G(1, d) - (d == 1 ? 3 : 0);
  // Rests the picture's lower edge on the wall's: with a top of 20, a height of 100 and a picture
  // 30 high, y is 90 and the sign ends at 120.
  const i32 hangY = G(9, d) - h + G(11, d);          // y0 of the table
  const i32 hangYFar = G(9, d + 1) - h + G(11, d + 1);  // y1
  if (face == 0) {
    place.x = frontX;
    place.y = hangY + 6 - d;
  } else if (face == 3) {
    place.x = frontX - k;
    place.y = hangY - k;
  } else if (c == 1) {
    place.x = G(1, d) + 6 - d;
    place.y = hangY + k;
  } else if (c == 3) {
    // Anchored by its right edge, so w is subtracted; that edge lies 6 - d past the right end of
    // column 2 at the next depth.
    place.x = 6 - d - w + G(1, d + 1) + G(0, d + 1);
    place.y = 6 - h + G(11, d + 1) + G(9, d + 1);
    place.mirror = 1;
  } else if (c == 0) {
    place.x = G(1, d) - G(0, d);
    place.y = hangYFar;
  } else {
    place.x = 2 * G(0, d + 1) - k - w + G(1, d + 1);
    place.y = hangYFar;
  }
  return place;
}

void SignObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (!adventure || !registry) return;
  Image* image = SpriteForDepth(signSprites, SpriteDepth(depth, column, face));
  if (!image) return;
  const Placement place = Place(depth, column, face, *registry, image->width, image->height);
  // A hot spot the view cannot take (its list is full) is painted now.
  if (adventure->HasHotSpots() &&
      adventure->AddViewHotSpot(this, area, cell, -1, image, depth, column, place.mirror ? 1 : 0, place.x, place.y,
                                place.x, place.x + image->width, 1))
    return;
  adventure->DrawViewImage(image, place.x, place.y, place.mirror, ViewKeyColour(game), 0, 1);
}

i32 SignObject::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face,
                        i32 x, i32 y) {
  // The face carries the mirror flag Draw gave the hot spot, so a nonzero value mirrors.
  if (image && adventure) adventure->DrawViewImage(image, x, y, face ? 1 : 0, ViewKeyColour(game), 0, 1);
  return 0;
}
