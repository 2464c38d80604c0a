#include "mapobjects/ButtonObject.h"

#include "mapobjects/MapObjectClassConstants.h"

ButtonObject::ButtonObject() { TakeClassConstants(ClassConstantsOf(kClassButton)); }
