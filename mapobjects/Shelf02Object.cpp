#include "mapobjects/Shelf02Object.h"

#include "mapobjects/ViewUnits.h"

Shelf02Object::Shelf02Object() {
  classCode = kClassCode;
  flags = 0x14000100;
  traits = 13;
  actionMask = 33;
  methodMask = 0x200FE38;
  queryMask = 0x8;
  moveStyle = 0;
}

void Shelf02Object::SetItemPosition(i32 left, i32 right, i32 bottom) {
  itemLeft = ScaleToView(left);
  itemRight = ScaleToView(right);
  itemBottom = ScaleToView(bottom);
}
