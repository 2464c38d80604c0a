#include "mapobjects/SphereMarkerObject.h"

#include "mapobjects/MapObjectClassConstants.h"

SphereMarkerObject::SphereMarkerObject() { TakeClassConstants(ClassConstantsOf(kClassSphereMarker)); }
