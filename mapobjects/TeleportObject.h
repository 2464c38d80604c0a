#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"

class RandomGenerator;

// The run-time state of one active teleport, a block of the current map's
// object states: made by its first active draw, reset whenever it is drawn
// at another depth, column or cell, kept until the map is unloaded. Its
// first byte is the area id, as every block's is.
struct TeleportState {
  static constexpr int kSparkles = 9;

  u8 areaId;
  u8 colour;                // the cell's colour variant, refreshed by every draw
  u8 frame;                 // ticks animated since the last reset (wraps)
  i32 sparkleX[kSparkles];  // (0, 0): not placed
  i32 sparkleY[kSparkles];
  u32 depth, column;
  MapCell* cell;
};

// A magic circle on the floor. Its area's state: 0 inactive (drawn plain,
// does nothing), 1..253 sends the party to the place its text names
// (target#question), 254 opens the way back, 255 is a travel circle
// (remembered as a destination, opens the travel list). The area named
// kEndingAreaName ends the game.
// Kinds 47.
class TeleportObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 14;
  static constexpr const char* kEndingAreaName = "journeysend";
  static constexpr u8 kInactive = 0;
  static constexpr u8 kNewPlacementState = 1;
  static constexpr u8 kReturnCircle = 254;
  static constexpr u8 kTravelCircle = 255;

  // The rectangle the sparkles of a circle move in: x0 .. x0 + rx across,
  // y0 .. y0 + ry down.
  struct SparkleArea {
    i32 x0, rx, y0, ry;
  };
  // How the sparkles move, by the cell's option byte.
  enum SparkleMotion : u32 { kScatter = 0, kRise = 1, kRiseToMiddle = 2 };

  TeleportObject();
  ~TeleportObject() override;
  // Five insets at depths 1..5 in 320-wide units.
  void SetSparkleGeometry(i32 d1, i32 d2, i32 d3, i32 d4, i32 d5);
  void SetSecondImage(i32 id) { secondImageId = id; }

  // Takes the game's random generator besides the base's set-up.
  void Init(GameCore* game, i32 kind, u8 category, i32 imageId, const char* name, const char* categoryName) override;
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void InitArea(MapArea* area) override;
  // An inactive circle is painted at once; an active one is recorded and
  // sparkles each tick.
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;
  // The ScreenId of the ending screen for the ending's circle, else 0.
  i32 OnEnter(MapArea* area, MapCell* cell, u32* redraw) override;

  // Where a w x h circle (or its sparkle area) stands at depth 1..5 and
  // column 0..4 (a rule).
  static void GetSparklePosition(const MapObjectRegistry& geometry, i32 depth, i32 column, i32 w, i32 h, i32& x,
                                 i32& y);
  // The sparkles' rectangle for a w x h circle at (x, y) and sparkles
  // sparkleWidth wide.
  SparkleArea SparkleAreaFor(i32 depth, i32 x, i32 w, i32 h, i32 sparkleWidth) const;
  // One update of the nine sparkles (a rule fed the random generator): 1
  // when the motion is known and they are to be drawn, 0 for another
  // option byte, which leaves them where they are.
  static u32 MoveSparkles(TeleportState& state, u32 motion, i32 depth, const SparkleArea& area,
                          RandomGenerator& random);
  // Ticks between two updates for the cell's option byte.
  static i32 SparklePeriod(u32 motion) { return motion == kRise || motion == kRiseToMiddle ? 3 : 4; }

  i32 secondImageId = 0;  // the sparkle picture, 0: none
  i32 sparkleInset[5] = {};
  DistanceSprites circleSprites;
  DistanceSprites sparkleSprites;
  RandomGenerator* random = nullptr;

 private:
  void DrawCircle(const Image* circle, i32 x, i32 y);
  void DrawSparkles(const TeleportState& state, const Image* sparkle);
  static void ResetSparkles(TeleportState& state, i32 depth, i32 column, MapCell* cell);
};
