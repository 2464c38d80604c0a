#include "mapobjects/BodyObject.h"

#include "mapobjects/MapObjectClassConstants.h"

BodyObject::BodyObject() { TakeClassConstants(ClassConstantsOf(kClassBody)); }
