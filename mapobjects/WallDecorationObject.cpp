#include "mapobjects/WallDecorationObject.h"

#include "mapobjects/MapObjectClassConstants.h"

WallDecorationObject::WallDecorationObject() { TakeClassConstants(ClassConstantsOf(kClassWallDecoration)); }
