#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"

class RandomGenerator;

// The sparkles of one spell trap while its map is loaded: a block of the
// map's object states, keyed by the trap's area id.
struct SparkleState {
  static constexpr i32 kSparkles = 8;

  u8 areaId;
  u8 xOffset[kSparkles];  // 0 with the y offset: dead, born again next tick
  u8 yOffset[kSparkles];
  u8 sizeStep[kSparkles];  // 4 down to 1: which smaller copy is drawn
  u8 period[kSparkles];
  u8 countdown[kSparkles];
};

// A floor trap drawn with sparkles that casts a poison cloud at the party
// whenever it steps on it. The area's value is the level of the spell,
// fixed by the party's highest level at the first firing.
// Kinds 79, 138.
class SpellTrapObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 28;
  static constexpr u32 kPoisonCloud = 19;

  SpellTrapObject();
  ~SpellTrapObject() override;
  // The sparkle picture.
  void SetImage(i32 id) { sparkleImageId = id; }

  // Keeps the game's random numbers for the sparkles.
  void Init(GameCore* game, i32 kind, u8 category, i32 imageId, const char* name, const char* categoryName) override;
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  // A new placement casts at level 1 until it first fires.
  void InitArea(MapArea* area) override;
  // Near traps sparkle through their hot spot; far ones are painted still.
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 IsBlocking(MapArea* area) override { return 0; }
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;
  i32 OnEnter(MapArea* area, MapCell* cell, u32* redraw) override;

  // One tick of one sparkle in a trap picture of size w x h: born when
  // dead, then counted down. Answers the size step it had before the tick.
  static u8 StepSparkle(SparkleState& state, i32 i, i32 w, i32 h, RandomGenerator* random);

  i32 sparkleImageId = 0;  // 0: none
  RandomGenerator* random = nullptr;
  DistanceSprites trapSprites;
  DistanceSprites sparkleSprites;

 private:
  void DrawTrap(const MapCell* cell, i32 depth, i32 x, i32 y);
};
