#include "mapobjects/TreeGroupObject.h"

TreeGroupObject::TreeGroupObject() {
  classCode = kClassCode;
  flags = 0x80010000;
  traits = 2;
  actionMask = 9;
  methodMask = 0xFE38;
  queryMask = 0x8;
  moveStyle = 0;
}
