#include "mapobjects/CrackObject.h"

#include "mapobjects/MapObjectClassConstants.h"

CrackObject::CrackObject() { TakeClassConstants(ClassConstantsOf(kClassCrack)); }
