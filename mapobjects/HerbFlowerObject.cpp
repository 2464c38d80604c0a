#include "mapobjects/HerbFlowerObject.h"

#include "mapobjects/MapArea.h"

HerbFlowerObject::HerbFlowerObject() {
  classCode = kClassCode;
  flags = 0x80000002;
  traits = 2;
  actionMask = 7;
  methodMask = 0xFE38;
  queryMask = 0x8;
  moveStyle = 0;
}

// Option bit 3 makes the kind an obstacle.
i32 HerbFlowerObject::IsBlocking(MapArea* area) {
  if (!(options & 8)) return 0;
  return !area || area->IsVisible() ? 1 : 0;
}
