#include "mapobjects/MapExitObject.h"

#include "mapobjects/MapObjectClassConstants.h"

MapExitObject::MapExitObject() { TakeClassConstants(ClassConstantsOf(kClassMapExit)); }
