#include "mapobjects/FloorSwitchObject.h"

#include "mapobjects/MapObjectClassConstants.h"

FloorSwitchObject::FloorSwitchObject() { TakeClassConstants(ClassConstantsOf(kClassFloorSwitch)); }
