#pragma once
#include "platform/Types.h"

// Which of an object's picture sets a view face is drawn from, and which
// copy of it. Copies are indexed as DistanceSprites holds them: copy 0 is
// the picture one cell ahead (view depth 1), copy d - 1 the one for depth
// d; a far side set's copy 0 is its depth-3 picture.
struct PictureChoice {
  enum Set : u8 { kNone = 0, kFront, kSide, kFarSide };

  Set set = kNone;
  i32 copy = 0;

  bool Drawn() const { return set != kNone; }
};

// Where a picture goes in the view: the view coordinates of its top-left
// corner and whether it is drawn mirrored.
struct ViewPlacement {
  i32 x = 0;
  i32 y = 0;
  u32 mirror = 0;
};
