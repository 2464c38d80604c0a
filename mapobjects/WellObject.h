#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"

class Party;
class RandomGenerator;
class String;

// What a well keeps while it is in view, in the current map's object
// states: the frame of its water and the ticks until the next one.
struct WellState {
  u8 areaId;
  u8 waterFrame;  // 0..3
  u8 wait;
};

// A well whose water has one of six effects on the party, chosen by the
// cell's option byte, at most once every 25 game hours; its water moves.
// Kinds 136.
class WellObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 29;
  static constexpr i32 kWaterFrames = 4;
  // The water moves on every fourth tick.
  static constexpr u8 kTicksPerFrame = 4;
  // Game hours before the well lets the party drink again.
  static constexpr u32 kHoursBetweenDrinks = 25;

  WellObject();
  ~WellObject() override;
  void Init(GameCore* game, i32 kind, u8 category, i32 imageId, const char* name, const char* categoryName) override;
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void InitArea(MapArea* area) override;
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;
  i32 OnUse(MapArea* area, MapCell* cell, u32* redraw) override;

  // The drink's effect on the party by the cell's option byte, and the
  // whole message it shows; an option above 5 does nothing and shows
  // only the opening.
  static void Drink(Party* party, RandomGenerator* random, u8 option, String& message);
  // One tick of the water: counts the wait down and, once it runs out,
  // moves to the next frame. Answers the frame to draw this tick.
  static u8 StepWater(WellState& state);
  // The well at (x, y) with that frame of its water.
  void DrawWell(i32 depth, u8 frame, i32 x, i32 y, u8 variant);

  DistanceSprites well;
  DistanceSprites water[kWaterFrames];
  // Where the water lies on the well's picture, by depth 1..5 (index
  // depth - 1), in view pixels.
  i32 waterX[5] = {};
  i32 waterY[5] = {};
};
