#include "mapobjects/LeverObject.h"

LeverObject::LeverObject() {
  classCode = kClassCode;
  flags = 0x80004;
  traits = 73;
  actionMask = 1;
  methodMask = 0xFFF8;
  queryMask = 0x48;
  moveStyle = 0;
}
