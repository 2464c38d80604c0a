#include "mapobjects/WindowObject.h"

WindowObject::WindowObject() {
  classCode = kClassCode;
  flags = 0x100000;
  traits = 1;
  actionMask = 9;
  methodMask = 0xFE38;
  queryMask = 0x8;
  moveStyle = 0;
}
