#include "mapobjects/WallOfForceObject.h"

WallOfForceObject::WallOfForceObject() {
  classCode = kClassCode;
  flags = 0x40002;
  traits = 26;
  actionMask = 2;
  methodMask = 0xFFF8;
  queryMask = 0x48;
  moveStyle = 0;
}
