#pragma once
#include "platform/Types.h"

class MapObjectRegistry;

// Where a w x h picture of something standing on a cell's floor goes in the
// view at depth 1..5 and column 0..4: centred on the far edge of the
// cell's floor, its y by the kind's option bits. Shared by the passage
// tree, the hole, the plants and the scenery.
struct FloorPlacement {
  // Option bits the rule reads.
  enum Option : u32 {
    kRaisedLittle = 1,  // raised by (5 - depth) * 2 (with raises)
    kAtTop = 2,         // at the top of the view
    kHanging = 4,       // hangs from the ceiling
    kRaisedMore = 16,   // raised by (6 - depth) * 2 (with raises)
  };

  // withRaises: the kind applies the two raising bits (the hole does not).
  static void Place(const MapObjectRegistry& geometry, i32 depth, i32 column, u32 options, u32 withRaises, i32 w, i32 h,
                    i32& x, i32& y);
};
