#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"

class Image;

// The blades of one floor trap while its map is loaded: a block of the
// map's object states, keyed by the trap's area id.
struct TrapState {
  u8 areaId;
  u8 frame;    // blade step, 0..24
  u8 wait;     // ticks before the next step
  u8 running;  // nonzero while the blades show
};

// A floor trap whose blades hurt every living member that enters its cell
// and rise in the view while the party stands there. The area's value is
// the trap's level, fixed by the party's highest level at the first
// triggering.
// Kinds 137.
class TrapObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 32;
  static constexpr i32 kBladeSteps = 24;
  // The blades rise from this line of the view.
  static constexpr i32 kBladeBase = 120;

  TrapObject();
  ~TrapObject() override;

  // Scales the blade heights to the view.
  void Init(GameCore* game, i32 kind, u8 category, i32 imageId, const char* name, const char* categoryName) override;
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  // A new placement hurts as a trap of level 1 until it first triggers.
  void InitArea(MapArea* area) override;
  // Far traps lie on the floor; on the party's own cell the running blades
  // are drawn through a hot spot.
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 IsBlocking(MapArea* area) override { return 0; }
  // One tick of the blades.
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;
  i32 OnEnter(MapArea* area, MapCell* cell, u32* redraw) override;

  // Advances the blades by one tick: answers the frame that tick shows.
  static u8 StepBlades(TrapState& state);

  i32 bladeHeight[kBladeSteps] = {};  // in view units, by frame
  DistanceSprites trapSprites;
  Image* blade = nullptr;
};
