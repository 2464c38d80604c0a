#include "mapobjects/RoadObject.h"

#include "mapobjects/MapObjectClassConstants.h"

RoadObject::RoadObject() { TakeClassConstants(ClassConstantsOf(kClassRoad)); }
