#include "mapobjects/RainObject.h"

RainObject::RainObject() {
  classCode = kClassCode;
  flags = 0x2000;
  traits = 0;
  actionMask = 0;
  methodMask = 0x0;
  queryMask = 0x0;
  moveStyle = 0;
}
