#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"

// A stand carrying a magic sphere (the cell's overlay) that restores the
// party's spell points at most once every 25 game hours. The area's state
// says whether the sphere is there.
// Kinds 146.
class SphereStandObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 24;
  static constexpr u32 kHoursBetweenTouches = 25;

  SphereStandObject();
  ~SphereStandObject() override;
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void InitArea(MapArea* area) override;
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 IsBlocking(MapArea* area) override;
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;
  i32 OnUse(MapArea* area, MapCell* cell, u32* redraw) override;
  // The stand at (x, y), and on it the sphere of the cell's overlay while
  // the area holds one.
  void DrawSphere(MapArea* area, MapCell* cell, i32 depth, i32 x, i32 y);

  DistanceSprites stand;
};
