/*
 * Draws an egg on the wall faces where it can be seen and breaks it when it is hit. The area's
 * state links the two: OnHit raises it from 0 to 1, and Draw then takes the broken pictures
 * instead of the whole ones. For each face CopyDepthFor first settles which size of picture is
 * shown, and Place works out the corner from that picture's size and the registry's geometry
 * tables.
 */
#include "mapobjects/EggObject.h"

#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "mapobjects/WallMountedPlacement.h"
#include "platform/Image.h"
#include "platform/RecordIds.h"

namespace {

// The geometry tables the egg reads, by their number.
enum Table : i32 { kWidth = 0, kLeft = 1, kHeight = 9, kTop = 11 };
// The faces the view asks for.
enum Face : i32 { kFront = 0, kSide = 1, kOwnRightWall = 3 };
// Option bits 1 alone hang the egg a quarter of its height lower.
constexpr u32 kLowerOption = 1;

}  // namespace

EggObject::EggObject() { TakeClassConstants(ClassConstantsOf(kClassEgg)); }

EggObject::~EggObject() { UnloadImages(); }

void EggObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  if (game && IsRecordId(imageId)) game->LoadDistanceSprites(wholeSprites, (u16)imageId, shade, 1, nullptr, total);
  // The broken pictures come from the record after the whole ones, and each set is loaded only if
  // its own id is valid.
  if (game && IsRecordId(imageId + 1))
    game->LoadDistanceSprites(brokenSprites, (u16)(imageId + 1), shade, 1, nullptr, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void EggObject::UnloadImages() {
  wholeSprites.Free();
  brokenSprites.Free();
  imageBytes = 0;
  loaded = 0;
}

i32 EggObject::CopyDepthFor(i32 depth, i32 column, i32 face) {
  if (column < 0 || column > 4) return 0;
  const bool near = depth >= 1 && depth <= 5;
  if (face == kFront || face == kOwnRightWall) return near ? depth : 0;
  if (face != kSide) return 0;
  // Side walls show the egg on the near face of the next cell out, so
  // beside the party's line it is seen from the party's own cell.
  if (column == 1) return near ? depth : 0;
  // The wall belongs to the next cell out, so depth 0 shows copy 1 and depth 4 shows copy 5; a
  // further step would leave the five copies.
  if (column == 3) return depth >= 0 && depth <= 4 ? depth + 1 : 0;
  // The remaining columns show a side face only at depths 3 and 4, with copies 4 and 5.
  return depth == 3 || depth == 4 ? depth + 1 : 0;
}

EggObject::Spot EggObject::Place(const MapObjectRegistry& g, i32 d, i32 c, i32 face, u32 options, i32 w, i32 h) {
  Spot at;
  at.copyDepth = CopyDepthFor(d, c, face);
  // Leaves before the tables are read, so an undrawn face never looks up an entry for its depth.
  if (!at.copyDepth) return at;
  auto G = [&g](i32 table, i32 depth) { return g.GetGeometry(table, depth); };
  const i32 lower = options == kLowerOption ? h / 4 : 0;
  const i32 k = NearnessStep(d);
  if (face == kFront) {
    // Column 2 is the middle, so each column away shifts by one wall width; the inset shrinks from
    // 10 at depth 1 to 2 at depth 5.
    at.x = (c - 2) * G(kWidth, d) + G(kLeft, d) + (6 - d) * 2;
    // Height plus top, less h, rests the picture's bottom on the wall's lower edge before the
    // small shifts move it down.
    at.y = G(kHeight, d) - h + G(kTop, d) + (6 - d) * 2 + lower;
  } else if (face == kOwnRightWall) {
    at.x = (c - 2) * G(kWidth, d) + G(kLeft, d) - (d == 1 ? 3 : 0);
    at.y = G(kHeight, d) - h + G(kTop, d) - k;
  } else if (c == 1) {
    at.x = G(kLeft, d) + (7 - d) * 2;
    at.y = G(kHeight, d) - h + G(kTop, d) + k;
  } else if (c == 3) {
    // Uses the entries of depth d + 1 to match the copy shown, and takes off w because the egg is
    // placed from the wall's right edge.
    at.x = (5 - d) - w + G(kLeft, d + 1) + G(kWidth, d + 1);
    at.y = (5 - d) * 2 - h + G(kTop, d + 1) + G(kHeight, d + 1) + lower;
  } else if (c == 0) {
    at.x = G(kLeft, d) - G(kWidth, d) + (d == 4 ? 1 : 0);
    at.y = G(kHeight, d + 1) - h + G(kTop, d + 1) + (d == 4 ? 3 : 0);
  } else {
    at.x = d + (G(kWidth, d + 1) - 3) * 2 - w + G(kLeft, d + 1);
    at.y = G(kHeight, d + 1) - h + G(kTop, d + 1);
  }
  return at;
}

void EggObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (!adventure || !registry) return;
  const DistanceSprites& sprites = area && area->state != 0 ? brokenSprites : wholeSprites;
  const Image* egg = SpriteForDepth(sprites, CopyDepthFor(depth, column, face));
  if (!egg) return;
  // The picture has to be chosen first, because its size goes into the corner.
  const Spot at = Place(*registry, depth, column, face, options, egg->width, egg->height);
  adventure->DrawViewImage(egg, at.x, at.y, 0, ViewKeyColour(game), SideVariant(cell, side), 1);
}

i32 EggObject::OnHit(MapArea* area, MapCell* cell, u32* redraw) {
  if (area && !area->IsVisible()) return 0;
  // Only the first hit breaks the egg; a later one, or one without an area, gets the miss sound
  // and no redraw.
  if (area && area->state == 0) {
    area->state = 1;
    if (redraw) *redraw = 1;
    if (adventure) adventure->PlaySound(kSoundHitKnife);
    return 0;
  }
  if (redraw) *redraw = 0;
  if (adventure) adventure->PlaySound(kSoundHitMiss);
  return 0;
}
