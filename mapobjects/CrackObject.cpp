#include "mapobjects/CrackObject.h"

CrackObject::CrackObject() {
  classCode = kClassCode;
  flags = 0x80;
  traits = 1;
  actionMask = 265;
  methodMask = 0xFE38;
  queryMask = 0x8;
  moveStyle = 0;
}
