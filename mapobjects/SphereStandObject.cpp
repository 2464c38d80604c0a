#include "mapobjects/SphereStandObject.h"

#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"

SphereStandObject::SphereStandObject() { TakeClassConstants(ClassConstantsOf(kClassSphereStand)); }

i32 SphereStandObject::IsBlocking(MapArea* area) { return !area || area->IsVisible() ? 1 : 0; }
