#include "mapobjects/HerbFlowerObject.h"

#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"

HerbFlowerObject::HerbFlowerObject() { TakeClassConstants(ClassConstantsOf(kClassHerbFlower)); }

// Option bit 3 makes the kind an obstacle.
i32 HerbFlowerObject::IsBlocking(MapArea* area) {
  if (!(options & 8)) return 0;
  return !area || area->IsVisible() ? 1 : 0;
}
