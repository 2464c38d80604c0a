/*
 * Draws a body through the shared wall-mounted code. LoadImages fills the front pictures once
 * until they are unloaded, and Style is built anew for each Draw, so a changed placement takes
 * effect at the next drawing without reloading.
 */
#include "mapobjects/BodyObject.h"

#include "mapobjects/MapObjectClassConstants.h"

BodyObject::BodyObject() { TakeClassConstants(ClassConstantsOf(kClassBody)); }

WallMountedStyle BodyObject::Style() const {
  WallMountedStyle style;
  style.placement = placement;
  style.faces = WallMountedStyle::kFrontForAnyFace;
  return style;
}

void BodyObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  sprites.LoadFront(game, imageId, shade, 0, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void BodyObject::UnloadImages() {
  sprites.Free();
  imageBytes = 0;
  loaded = 0;
}

void BodyObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  DrawWallMounted(*this, Style(), sprites, depth, column, face, side, cell);
}
