#include "mapobjects/RainObject.h"

#include "mapobjects/MapObjectClassConstants.h"

RainObject::RainObject() { TakeClassConstants(ClassConstantsOf(kClassRain)); }
