#include "mapobjects/WallTrapObject.h"

#include "mapobjects/MapObjectClassConstants.h"

WallTrapObject::WallTrapObject() { TakeClassConstants(ClassConstantsOf(kClassWallTrap)); }
