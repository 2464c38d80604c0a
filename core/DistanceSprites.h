#pragma once
#include "platform/Types.h"

class Image;

// Pre-scaled copies of one picture for the first-person view, one per view
// depth, each shaded for its distance. A three-depth set uses depths 0..2.
// The set owns its images.
class DistanceSprites {
 public:
  static constexpr int kDepths = 5;
  static constexpr int kShortDepths = 3;

  DistanceSprites();
  ~DistanceSprites();
  DistanceSprites(const DistanceSprites&) = delete;
  DistanceSprites& operator=(const DistanceSprites&) = delete;

  // The image of a depth, null when it is missing or the depth is out of
  // range.
  Image* At(int depth) const { return depth >= 0 && depth < kDepths ? images[depth] : nullptr; }
  // Deletes every image and clears the pointers.
  void Free();

  Image* images[kDepths];
};

// How each depth is scaled (both axes), how tall it may be, and which table
// of the caller's RemapSet shades it.
struct DistanceScale {
  i32 num, den;
  i32 heightLimit;
};
extern const DistanceScale kDistanceScales[DistanceSprites::kDepths];
