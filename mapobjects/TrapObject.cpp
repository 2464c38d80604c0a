#include "mapobjects/TrapObject.h"

#include "mapobjects/MapObjectClassConstants.h"

TrapObject::TrapObject() { TakeClassConstants(ClassConstantsOf(kClassTrap)); }
