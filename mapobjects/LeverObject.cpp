#include "mapobjects/LeverObject.h"

#include "mapobjects/MapObjectClassConstants.h"

LeverObject::LeverObject() { TakeClassConstants(ClassConstantsOf(kClassLever)); }
