#include "mapobjects/SphereStandObject.h"

#include "mapobjects/MapArea.h"

SphereStandObject::SphereStandObject() {
  classCode = kClassCode;
  flags = 0x2;
  traits = 10;
  actionMask = 1;
  methodMask = 0xFE38;
  queryMask = 0x8;
  moveStyle = 0;
}

i32 SphereStandObject::IsBlocking(MapArea* area) { return !area || area->IsVisible() ? 1 : 0; }
