#include "mapobjects/PassageTreeObject.h"

#include "mapobjects/MapArea.h"

PassageTreeObject::PassageTreeObject() {
  classCode = kClassCode;
  flags = 0x81000002;
  traits = 10;
  actionMask = 9;
  methodMask = 0xFE38;
  queryMask = 0x8;
  moveStyle = 2;
}

// Option bit 3 makes the kind an obstacle.
i32 PassageTreeObject::IsBlocking(MapArea* area) {
  if (!(options & 8)) return 0;
  return !area || area->IsVisible() ? 1 : 0;
}
