#include "mapobjects/SpellTrapObject.h"

SpellTrapObject::SpellTrapObject() {
  classCode = kClassCode;
  flags = 0x80000002;
  traits = 10;
  actionMask = 6;
  methodMask = 0xFE38;
  queryMask = 0x8;
  moveStyle = 0;
}
