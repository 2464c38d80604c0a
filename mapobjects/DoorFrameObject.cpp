#include "mapobjects/DoorFrameObject.h"

DoorFrameObject::DoorFrameObject() {
  classCode = kClassCode;
  flags = 0x8000;
  traits = 0;
  actionMask = 0;
  methodMask = 0x0;
  queryMask = 0x0;
  moveStyle = 0;
}

i32 DoorFrameObject::IsBlocking(MapArea* area) { return 1; }
