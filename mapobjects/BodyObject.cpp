#include "mapobjects/BodyObject.h"

BodyObject::BodyObject() {
  classCode = kClassCode;
  flags = 0x10;
  traits = 5;
  actionMask = 9;
  methodMask = 0xFE38;
  queryMask = 0x8;
  moveStyle = 0;
}
