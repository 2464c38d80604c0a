/*
 * Loads and frees the sphere pictures, which SphereStandObject::DrawSphere reads straight from
 * this object when it finds it as a cell's overlay.
 */
#include "mapobjects/SphereMarkerObject.h"

#include "core/GameCore.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/ViewSprites.h"

SphereMarkerObject::SphereMarkerObject() { TakeClassConstants(ClassConstantsOf(kClassSphereMarker)); }

SphereMarkerObject::~SphereMarkerObject() { UnloadImages(); }

void SphereMarkerObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  if (game && IsRecordId(imageId)) game->LoadDistanceSprites(sphere, (u16)imageId, shade, 1, nullptr, total);
  imageBytes += (i32)total;
  // Set even when no picture was loaded, so later calls do not try again until UnloadImages clears
  // it.
  loaded = 1;
}

void SphereMarkerObject::UnloadImages() {
  sphere.Free();
  imageBytes = 0;
  loaded = 0;
}
