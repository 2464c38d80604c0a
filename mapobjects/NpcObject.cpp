#include "mapobjects/NpcObject.h"

#include "mapobjects/MapObjectClassConstants.h"

NpcObject::NpcObject() { TakeClassConstants(ClassConstantsOf(kClassNpc)); }
