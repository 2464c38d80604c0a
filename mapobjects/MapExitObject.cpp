#include "mapobjects/MapExitObject.h"

MapExitObject::MapExitObject() {
  classCode = kClassCode;
  flags = 0x80040002;
  traits = 10;
  actionMask = 2;
  methodMask = 0xE600;
  queryMask = 0x0;
  moveStyle = 0;
}
