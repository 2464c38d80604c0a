#include "mapobjects/TreeGroupObject.h"

#include "mapobjects/MapObjectClassConstants.h"

TreeGroupObject::TreeGroupObject() { TakeClassConstants(ClassConstantsOf(kClassTreeGroup)); }
