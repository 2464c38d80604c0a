#include "mapobjects/SignObject.h"

#include "mapobjects/MapObjectClassConstants.h"

SignObject::SignObject() { TakeClassConstants(ClassConstantsOf(kClassSign)); }
