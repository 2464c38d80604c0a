#include "mapobjects/WallObject.h"

#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/ViewUnits.h"

WallObject::WallObject() { TakeClassConstants(ClassConstantsOf(kClassWall)); }

// A hidden area makes the wall passable.
i32 WallObject::IsBlocking(MapArea* area) { return !area || area->IsVisible() ? 1 : 0; }

void WallObject::SetDecorationGeometry(i32 x1, i32 y1, i32 x2, i32 y2, i32 x3, i32 y3, i32 x4, i32 y4, i32 x5,
                                       i32 y5) {
  const i32 xs[5] = {x1, x2, x3, x4, x5};
  const i32 ys[5] = {y1, y2, y3, y4, y5};
  for (int i = 0; i < 5; ++i) {
    decorationX[i] = ScaleToView(xs[i]);
    decorationY[i] = ScaleToView(ys[i]);
  }
}
