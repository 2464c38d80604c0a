#include "mapobjects/TrapObject.h"

TrapObject::TrapObject() {
  classCode = kClassCode;
  flags = 0x80000002;
  traits = 10;
  actionMask = 6;
  methodMask = 0xFFF8;
  queryMask = 0x48;
  moveStyle = 0;
}
