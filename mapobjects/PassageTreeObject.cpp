#include "mapobjects/PassageTreeObject.h"

#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"

PassageTreeObject::PassageTreeObject() { TakeClassConstants(ClassConstantsOf(kClassPassageTree)); }

// Option bit 3 makes the kind an obstacle.
i32 PassageTreeObject::IsBlocking(MapArea* area) {
  if (!(options & 8)) return 0;
  return !area || area->IsVisible() ? 1 : 0;
}
