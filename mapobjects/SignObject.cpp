#include "mapobjects/SignObject.h"

SignObject::SignObject() {
  classCode = kClassCode;
  flags = 0x200;
  traits = 1;
  actionMask = 0;
  methodMask = 0x0;
  queryMask = 0x0;
  moveStyle = 0;
}
