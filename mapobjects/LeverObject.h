#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/ViewPlacement.h"

// A wall lever that the party toggles with use: its area's state 0 is off,
// anything else on.
// Kinds 45, 46, 86.
class LeverObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 3;
  // The faces a lever is seen from, each in an off and an on picture.
  enum Pose : u32 { kOff = 0, kOn = 1 };

  LeverObject();
  ~LeverObject() override;
  // The lever stands at the far edge of its side wall.
  void SetFarEdge() { farEdge = 1; }

  // Front, side and far side, off and on, from six pictures in a row; a
  // kind with options 1 shows the same three pictures either way.
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 OnUse(MapArea* area, MapCell* cell, u32* redraw) override;

  // Which picture a face shows (a rule): front at depths 1..5, side in
  // columns 1 and 3, far side in columns 0 and 4 at depths 3 and 4.
  static PictureChoice ChoosePicture(i32 depth, i32 column, i32 face);
  // Where a w x h picture of that choice goes (a rule).
  static ViewPlacement Place(u32 farEdge, const PictureChoice& choice, i32 depth, i32 column,
                             const MapObjectRegistry& geometry, i32 w, i32 h);

  u32 farEdge = 0;
  DistanceSprites front[2];    // by pose
  DistanceSprites sides[2];
  DistanceSprites farSides[2];  // depths 3..5

 private:
  const DistanceSprites* SetOf(PictureChoice::Set set, u32 pose) const;
};
