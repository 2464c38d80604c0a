#include "mapobjects/BarrelObject.h"

BarrelObject::BarrelObject() {
  classCode = kClassCode;
  flags = 0x400000;
  traits = 1;
  actionMask = 0;
  methodMask = 0x0;
  queryMask = 0x0;
  moveStyle = 0;
}
