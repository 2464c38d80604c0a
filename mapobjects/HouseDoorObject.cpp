#include "mapobjects/HouseDoorObject.h"

#include "mapobjects/MapObjectClassConstants.h"

HouseDoorObject::HouseDoorObject() { TakeClassConstants(ClassConstantsOf(kClassHouseDoor)); }
