/*
 * Shows a picture fixed to a wall side by handing its style and sprites to the shared wall-mounted
 * drawing.
 */
#include "mapobjects/WallDecorationObject.h"

#include "mapobjects/MapObjectClassConstants.h"

WallDecorationObject::WallDecorationObject() { TakeClassConstants(ClassConstantsOf(kClassWallDecoration)); }

// With an inset of 6, the side margin of placement 4 runs from 5 at depth 1 to 1 at depth 5.
WallMountedStyle WallDecorationObject::Style() const {
  WallMountedStyle style;
  style.placement = placement;
  style.faces = SidesOnly() ? WallMountedStyle::kSidesOnly : WallMountedStyle::kAllFaces;
  style.sideInset = 6;
  style.deepFrontMargin = 1;
  style.farRow = WallMountedStyle::kFarRowByPlacement;
  return style;
}

void WallDecorationObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  // Must agree with Style: with option 1 only side copies are loaded, and kSidesOnly keeps the
  // others from being chosen.
  if (SidesOnly()) sprites.LoadSide(game, imageId, shade, 1, total);
  else sprites.LoadAll(game, imageId, shade, 1, 1, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void WallDecorationObject::UnloadImages() {
  sprites.Free();
  imageBytes = 0;
  loaded = 0;
}

void WallDecorationObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell,
                                i32 parity) {
  DrawWallMounted(*this, Style(), sprites, depth, column, face, side, cell);
}
