#include "mapobjects/EggObject.h"

#include "mapobjects/MapObjectClassConstants.h"

EggObject::EggObject() { TakeClassConstants(ClassConstantsOf(kClassEgg)); }
