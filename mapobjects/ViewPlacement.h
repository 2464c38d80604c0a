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

// The picture of an object on a wall side for a face at depth d (1..5) and
// column c (0..4): the front copy on the face turned to the party, the side
// copy on the two columns beside the party's line, the far-side copy on the
// outer columns at depths 3 and 4 only; none elsewhere.
inline PictureChoice ChooseSidePicture(i32 depth, i32 column, i32 face) {
  PictureChoice choice;
  if (depth < 1 || depth > 5) return choice;
  if (face == 0) choice = {PictureChoice::kFront, depth - 1};
  else if (column == 1 || column == 3) choice = {PictureChoice::kSide, depth - 1};
  else if ((column == 0 || column == 4) && (depth == 3 || depth == 4)) choice = {PictureChoice::kFarSide, depth - 3};
  return choice;
}

// Where a picture goes in the view: the view coordinates of its top-left
// corner and whether it is drawn mirrored.
struct ViewPlacement {
  i32 x = 0;
  i32 y = 0;
  u32 mirror = 0;
};
