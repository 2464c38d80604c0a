#include "mapobjects/Candle02Object.h"

Candle02Object::Candle02Object() {
  classCode = kClassCode;
  flags = 0x80000002;
  traits = 10;
  actionMask = 0;
  methodMask = 0x1838;
  queryMask = 0x8;
  moveStyle = 0;
}
