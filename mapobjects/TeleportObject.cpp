#include "mapobjects/TeleportObject.h"

#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/ViewUnits.h"

TeleportObject::TeleportObject() { TakeClassConstants(ClassConstantsOf(kClassTeleport)); }

void TeleportObject::SetSparkleGeometry(i32 d1, i32 d2, i32 d3, i32 d4, i32 d5) {
  const i32 values[5] = {d1, d2, d3, d4, d5};
  for (int i = 0; i < 5; ++i) sparkleInset[i] = ScaleToView(values[i]);
}
