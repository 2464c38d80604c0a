#include "mapobjects/HerbFlowerObject.h"

#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"

HerbFlowerObject::HerbFlowerObject() { TakeClassConstants(ClassConstantsOf(kClassHerbFlower)); }

// With the obstacle option the kind blocks unless its area is hidden.
i32 HerbFlowerObject::IsBlocking(MapArea* area) {
  if (!(options & kOptionObstacle)) return 0;
  return !area || area->IsVisible() ? 1 : 0;
}
