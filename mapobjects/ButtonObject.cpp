#include "mapobjects/ButtonObject.h"

ButtonObject::ButtonObject() {
  classCode = kClassCode;
  flags = 0x4;
  traits = 73;
  actionMask = 1;
  methodMask = 0xFFF8;
  queryMask = 0x48;
  moveStyle = 0;
}
