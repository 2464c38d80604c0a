#include "mapobjects/DoorFrameObject.h"

#include "mapobjects/MapObjectClassConstants.h"

DoorFrameObject::DoorFrameObject() { TakeClassConstants(ClassConstantsOf(kClassDoorFrame)); }

i32 DoorFrameObject::IsBlocking(MapArea* area) { return 1; }
