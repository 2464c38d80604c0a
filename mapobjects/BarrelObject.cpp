#include "mapobjects/BarrelObject.h"

#include "mapobjects/MapObjectClassConstants.h"

BarrelObject::BarrelObject() { TakeClassConstants(ClassConstantsOf(kClassBarrel)); }
