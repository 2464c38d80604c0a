#include "mapobjects/WallDecorationObject.h"

WallDecorationObject::WallDecorationObject() {
  classCode = kClassCode;
  flags = 0x80;
  traits = 1;
  actionMask = 9;
  methodMask = 0xFE38;
  queryMask = 0x8;
  moveStyle = 0;
}
