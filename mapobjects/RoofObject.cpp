#include "mapobjects/RoofObject.h"

#include "mapobjects/MapObjectClassConstants.h"

RoofObject::RoofObject() { TakeClassConstants(ClassConstantsOf(kClassRoof)); }
