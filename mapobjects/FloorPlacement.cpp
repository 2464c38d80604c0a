#include "mapobjects/FloorPlacement.h"

#include "mapobjects/MapObjectRegistry.h"

void FloorPlacement::Place(const MapObjectRegistry& geometry, i32 depth, i32 column, u32 options, u32 withRaises, i32 w,
                           i32 h, i32& x, i32& y) {
  auto G = [&geometry](i32 table, i32 d) { return geometry.GetGeometry(table, d); };
  const i32 d = depth;
  // At depth 5 the far edge's entries are read past their tables, as the
  // flat geometry array gives them.
  const i32 farWidth = G(0, d + 1);
  x = (column - 2) * farWidth + (farWidth - w) / 2 + G(1, d + 1);
  if (options & kAtTop) {
    y = 0;
    return;
  }
  if (options & kHanging) {
    y = G(11, d) - (6 - d);
    return;
  }
  // Standing: centred on the floor band; one that would begin below the
  // band goes to its top, one that would reach below it stands on its
  // bottom.
  const i32 top = G(10, d), band = G(8, d);
  y = top + (band - h) / 2;
  if (y > top + band) y = top;
  else if (y + h > top + band) y = top + band - h;
  if (!withRaises) return;
  if (options & kRaisedLittle) y -= (5 - d) * 2;
  if (options & kRaisedMore) y -= (6 - d) * 2;
}
