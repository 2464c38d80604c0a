#include "mapobjects/SecretSwitchObject.h"

SecretSwitchObject::SecretSwitchObject() {
  classCode = kClassCode;
  flags = 0x4;
  traits = 73;
  actionMask = 1;
  methodMask = 0xE7F8;
  queryMask = 0x48;
  moveStyle = 0;
}
