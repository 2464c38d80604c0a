#include "mapobjects/HouseDoorObject.h"

HouseDoorObject::HouseDoorObject() {
  classCode = kClassCode;
  flags = 0x5020000;
  traits = 137;
  actionMask = 136;
  methodMask = 0xFE38;
  queryMask = 0x8;
  moveStyle = 0;
}
