#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"

// A magic sphere, the overlay of a sphere stand's cell: it draws nothing
// itself; the stand draws its picture.
// Kinds 148, 156, 157.
class SphereMarkerObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 34;

  SphereMarkerObject();
  ~SphereMarkerObject() override;
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;

  DistanceSprites sphere;
};
