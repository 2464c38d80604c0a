#include "mapobjects/FloorSwitchObject.h"

FloorSwitchObject::FloorSwitchObject() {
  classCode = kClassCode;
  flags = 0x80000002;
  traits = 74;
  actionMask = 38;
  methodMask = 0xE7F8;
  queryMask = 0x48;
  moveStyle = 0;
}
