#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"

// A single tree in a cell.
// Kinds 33, 34, 37, 106.
class TreeObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 9;

  TreeObject();
  ~TreeObject() override;

  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  // Draws at once, or records a hot spot when nearer drawing must keep its
  // order over an animated one.
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 IsBlocking(MapArea* area) override;
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;

  // The placement rule: the top-left corner of a w x h tree, centred in its
  // cell and standing on the cell's front edge.
  static void Place(i32 depth, i32 column, const MapObjectRegistry& geometry, i32 w, i32 h, i32& x, i32& y);

  DistanceSprites treeSprites;
};
