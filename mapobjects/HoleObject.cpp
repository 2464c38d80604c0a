#include "mapobjects/HoleObject.h"

#include "mapobjects/ViewUnits.h"

HoleObject::HoleObject() {
  classCode = kClassCode;
  flags = 0x80000002;
  traits = 10;
  actionMask = 6;
  methodMask = 0xFE38;
  queryMask = 0x8;
  moveStyle = 2;
}

void HoleObject::SetCover(i32 id, i32 x1, i32 x2, i32 x3, i32 x4) {
  coverImageId = id;
  const i32 xs[4] = {x1, x2, x3, x4};
  for (int i = 0; i < 4; ++i) coverX[i] = ScaleToView(xs[i]);
}
