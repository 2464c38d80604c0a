#include "mapobjects/StatueObject.h"

#include "mapobjects/MapArea.h"
#include "mapobjects/ViewUnits.h"

StatueObject::StatueObject() {
  classCode = kClassCode;
  flags = 0x4C000002;
  traits = 14;
  actionMask = 9;
  methodMask = 0xFE38;
  queryMask = 0x8;
  moveStyle = 0;
}

i32 StatueObject::IsBlocking(MapArea* area) { return !area || area->IsVisible() ? 1 : 0; }
void StatueObject::SetItemPosition(i32 left, i32 right, i32 bottom) {
  itemLeft = ScaleToView(left);
  itemRight = ScaleToView(right);
  itemBottom = ScaleToView(bottom);
}
