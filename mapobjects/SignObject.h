#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"

// A shop sign hanging from a wall, standing in a side decoration slot.
// Kinds 15, 16, 23, 59.
class SignObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 6;

  // Where a sign goes: the depth of the copy drawn (0: none), its
  // top-left corner and whether it is mirrored.
  struct Placement {
    i32 spriteDepth = 0;
    i32 x = 0, y = 0;
    u32 mirror = 0;
  };

  SignObject();
  ~SignObject() override;

  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  // Face 0 on a front wall, face 1 on a side wall, face 3 on the right-hand
  // wall of the party's own column.
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;

  // The placement rules: which copy a face shows (0 for none)...
  static i32 SpriteDepth(i32 depth, i32 column, i32 face);
  // ...and where it goes, given that copy's size.
  static Placement Place(i32 depth, i32 column, i32 face, const MapObjectRegistry& geometry, i32 w, i32 h);

  DistanceSprites signSprites;
};
