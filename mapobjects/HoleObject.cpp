#include "mapobjects/HoleObject.h"

#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/ViewUnits.h"

HoleObject::HoleObject() { TakeClassConstants(ClassConstantsOf(kClassHole)); }

void HoleObject::SetCover(i32 id, i32 x1, i32 x2, i32 x3, i32 x4) {
  coverImageId = id;
  const i32 xs[4] = {x1, x2, x3, x4};
  for (int i = 0; i < 4; ++i) coverX[i] = ScaleToView(xs[i]);
}
