#include "mapobjects/EggObject.h"

EggObject::EggObject() {
  classCode = kClassCode;
  flags = 0x400000;
  traits = 9;
  actionMask = 257;
  methodMask = 0xFE38;
  queryMask = 0x8;
  moveStyle = 0;
}
