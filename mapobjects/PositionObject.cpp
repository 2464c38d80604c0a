#include "mapobjects/PositionObject.h"

PositionObject::PositionObject() {
  classCode = kClassCode;
  flags = 0x80000000;
  traits = 10;
  actionMask = 0;
  methodMask = 0xE600;
  queryMask = 0x0;
  moveStyle = 0;
}
