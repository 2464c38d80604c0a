#include "mapobjects/WellObject.h"

WellObject::WellObject() {
  classCode = kClassCode;
  flags = 0x10;
  traits = 13;
  actionMask = 9;
  methodMask = 0xFE38;
  queryMask = 0x8;
  moveStyle = 0;
}
