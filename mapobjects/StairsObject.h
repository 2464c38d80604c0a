#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/ViewPlacement.h"

// Stairs, a ladder or an exit hole that the party climbs (bump or use) to
// the place its area's text names (target#question).
// Kinds 42, 43, 123, 159.
class StairsObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 37;
  // The ladder's option bit: it stands against the cell's far edge.
  static constexpr u32 kOptionLadder = 1;
  enum Direction : u32 { kNoDirection = 0, kUp = 1, kDown = 2 };

  // inCell 1 for stairs and ladders standing in their cell, 0 for an
  // opening in a wall side.
  explicit StairsObject(u32 inCell);
  ~StairsObject() override;
  void SetDirection(u32 value) { direction = value; }

  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  // The climb: the sound of its direction, no flash.
  i32 OnBump(MapArea* area, MapCell* cell, u32* redraw) override;

  // Which picture shows for a view face (a rule): the stairs themselves
  // (kFront for in-cell stairs), or the opening's front, side or far side.
  static PictureChoice ChoosePicture(u32 inCell, i32 depth, i32 column, i32 face);
  // Where a w x h picture of that choice goes (a rule).
  static ViewPlacement Place(u32 inCell, u32 options, const PictureChoice& choice, i32 depth, i32 column, i32 face,
                             const MapObjectRegistry& geometry, i32 w, i32 h);
  // The sound slot of the direction, -1 for none.
  i32 ClimbSound() const;

  u32 inCell;
  u32 direction = kNoDirection;
  DistanceSprites stairSprites;
  DistanceSprites frontSprites;
  DistanceSprites sideSprites;
  DistanceSprites farSideSprites;  // depths 3..5

 private:
  u32 TargetExists(const char* target) const;
  const DistanceSprites* SetOf(PictureChoice::Set set) const;
};
