#include "mapobjects/TreeObject.h"

#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"

TreeObject::TreeObject() { TakeClassConstants(ClassConstantsOf(kClassTree)); }

i32 TreeObject::IsBlocking(MapArea* area) { return !area || area->IsVisible() ? 1 : 0; }
