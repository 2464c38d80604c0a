#include "mapobjects/RoofObject.h"

RoofObject::RoofObject() {
  classCode = kClassCode;
  flags = 0x400;
  traits = 0;
  actionMask = 0;
  methodMask = 0x0;
  queryMask = 0x0;
  moveStyle = 0;
}
