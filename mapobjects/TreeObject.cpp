#include "mapobjects/TreeObject.h"

#include "mapobjects/MapArea.h"

TreeObject::TreeObject() {
  classCode = kClassCode;
  flags = 0x1000;
  traits = 2;
  actionMask = 9;
  methodMask = 0xFE38;
  queryMask = 0x8;
  moveStyle = 0;
}

i32 TreeObject::IsBlocking(MapArea* area) { return !area || area->IsVisible() ? 1 : 0; }
