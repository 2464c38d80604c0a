/*
 * Loads a window's day or night pictures once and draws them through the shared wall-mounted
 * routine, with Style supplying the differences.
 */
#include "mapobjects/WindowObject.h"

#include "core/AdventureServices.h"
#include "mapobjects/MapObjectClassConstants.h"

WindowObject::WindowObject() { TakeClassConstants(ClassConstantsOf(kClassWindow)); }

i32 WindowObject::FirstImageFor(u32 night) const {
  // An imageId of 100 gives 103 for option 1 at night, otherwise 100.
  return imageId + (options == 1 && night ? kNightImageOffset : 0);
}

WallMountedStyle WindowObject::Style() const {
  WallMountedStyle style;
  style.placement = placement;
  style.sideInset = 6;
  style.farRow = WallMountedStyle::kFarRowThirdDown;
  return style;
}

void WindowObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  // Nightfall changes no pictures here until UnloadImages clears loaded, though shadeSet is still
  // replaced.
  if (loaded) return;
  u32 total = 0;
  sprites.LoadAll(game, FirstImageFor(adventure ? adventure->IsNight() : 0), shade, 1, 1, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void WindowObject::UnloadImages() {
  sprites.Free();
  imageBytes = 0;
  loaded = 0;
}

void WindowObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  DrawWallMounted(*this, Style(), sprites, depth, column, face, side, cell);
}
