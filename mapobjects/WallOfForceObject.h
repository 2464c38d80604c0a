#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"

class RandomGenerator;

// The sparks of one wall of force while its map is loaded: a block of the
// map's object states, keyed by the wall's area id.
struct WallOfForceState {
  static constexpr i32 kSparks = 24;

  u8 areaId;
  u8 colour;  // the cell's colour variant
  u8 frame;   // tick counter: sparks move on even ticks
  i32 sparkX[kSparks];
  i32 sparkY[kSparks];  // (0, 0) with sparkX: not placed yet
  // Where the wall was last drawn; a new place starts the sparks anew.
  u32 depth;
  u32 column;
  MapCell* cell;
};

// A curtain of rising sparks that pushes the party back while it is on
// (its area's state nonzero).
// Kinds 158.
class WallOfForceObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 36;

  WallOfForceObject();
  ~WallOfForceObject() override;
  void SetSecondImage(i32 id) { secondImageId = id; }

  // Keeps the game's random numbers for the sparks.
  void Init(GameCore* game, i32 kind, u8 category, i32 imageId, const char* name, const char* categoryName) override;
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  // A new placement is on.
  void InitArea(MapArea* area) override;
  // Stands on the far face of its cell, one to four cells ahead, drawn
  // each tick through its hot spot.
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;
  i32 OnEnter(MapArea* area, MapCell* cell, u32* redraw) override;

  i32 secondImageId = 0;  // the spark picture, 0: none
  RandomGenerator* random = nullptr;
  DistanceSprites sparkSprites;

 private:
  void MoveSparks(WallOfForceState& state, i32 depth, i32 x, i32 y);
};
