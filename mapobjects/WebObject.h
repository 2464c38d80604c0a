#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"

class Image;

// A spider web that blocks its cell until a melee hit or something flying
// through tears it (its area's state nonzero). A torn web shows two shreds
// at its edges.
// Kinds 69.
class WebObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 30;

  WebObject();
  ~WebObject() override;

  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 IsBlocking(MapArea* area) override;
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;
  i32 OnHit(MapArea* area, MapCell* cell, u32* redraw) override;

  DistanceSprites wholeSprites;
  DistanceSprites tornSprites;

 private:
  // The two shreds of a torn web whose whole picture stands at x.
  void DrawShreds(const MapCell* cell, i32 depth, i32 x, i32 y);
  void DrawOverParty(const MapCell* cell);
};
