#include "mapobjects/Candle01Object.h"

Candle01Object::Candle01Object() {
  classCode = kClassCode;
  flags = 0x400000;
  traits = 9;
  actionMask = 0;
  methodMask = 0x1838;
  queryMask = 0x8;
  moveStyle = 0;
}
