#include "mapobjects/ShelfObject.h"

#include "mapobjects/ViewUnits.h"

ShelfObject::ShelfObject() {
  classCode = kClassCode;
  flags = 0x14000008;
  traits = 9;
  actionMask = 33;
  methodMask = 0x200FE38;
  queryMask = 0x8;
  moveStyle = 0;
}

void ShelfObject::SetItemPosition(i32 left, i32 right, i32 bottom) {
  itemLeft = ScaleToView(left);
  itemRight = ScaleToView(right);
  itemBottom = ScaleToView(bottom);
}
