#include "mapobjects/NpcObject.h"

NpcObject::NpcObject() {
  classCode = kClassCode;
  flags = 0x6400000;
  traits = 9;
  actionMask = 128;
  methodMask = 0xFE38;
  queryMask = 0x8;
  moveStyle = 0;
}
