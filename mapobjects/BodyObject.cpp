#include "mapobjects/BodyObject.h"

BodyObject::BodyObject() {
  classCode = kClassCode;
  flags = 0x10;
  traits = 5;
  actionMask = 9;
  methodMask = 0xFE38;
  queryMask = 0x8;
  moveStyle = 0;
}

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
