#include "mapobjects/StandObject.h"

#include "mapobjects/MapArea.h"
#include "mapobjects/ViewUnits.h"

StandObject::StandObject() {
  classCode = kClassCode;
  flags = 0xC000002;
  traits = 14;
  actionMask = 41;
  methodMask = 0x200FE38;
  queryMask = 0x8;
  moveStyle = 0;
}

i32 StandObject::IsBlocking(MapArea* area) { return !area || area->IsVisible() ? 1 : 0; }
void StandObject::SetItemPosition(i32 left, i32 right, i32 bottom) {
  itemLeft = ScaleToView(left);
  itemRight = ScaleToView(right);
  itemBottom = ScaleToView(bottom);
}
