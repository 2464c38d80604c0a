#include "mapobjects/WellObject.h"

#include "mapobjects/MapObjectClassConstants.h"

WellObject::WellObject() { TakeClassConstants(ClassConstantsOf(kClassWell)); }
