#include "mapobjects/RoadObject.h"

RoadObject::RoadObject() {
  classCode = kClassCode;
  flags = 0x80000800;
  traits = 2;
  actionMask = 6;
  methodMask = 0xFE38;
  queryMask = 0x8;
  moveStyle = 0;
}
