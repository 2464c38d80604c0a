#include "mapobjects/WallOfForceObject.h"

#include "mapobjects/MapObjectClassConstants.h"

WallOfForceObject::WallOfForceObject() { TakeClassConstants(ClassConstantsOf(kClassWallOfForce)); }
