#include "mapobjects/WallTrapObject.h"

WallTrapObject::WallTrapObject() {
  classCode = kClassCode;
  flags = 0x80;
  traits = 9;
  actionMask = 9;
  methodMask = 0x400F838;
  queryMask = 0x8;
  moveStyle = 0;
}
