#include "mapobjects/SphereMarkerObject.h"

SphereMarkerObject::SphereMarkerObject() {
  classCode = kClassCode;
  flags = 0x0;
  traits = 0;
  actionMask = 0;
  methodMask = 0x0;
  queryMask = 0x0;
  moveStyle = 0;
}
