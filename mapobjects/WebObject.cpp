#include "mapobjects/WebObject.h"

#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"

WebObject::WebObject() { TakeClassConstants(ClassConstantsOf(kClassWeb)); }

// A whole web blocks while its area is visible; a torn one never does.
i32 WebObject::IsBlocking(MapArea* area) { return area && area->IsVisible() && area->state == 0 ? 1 : 0; }
