#include "mapobjects/PassageTreeObject.h"

#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"

PassageTreeObject::PassageTreeObject() { TakeClassConstants(ClassConstantsOf(kClassPassageTree)); }

// With the obstacle option the kind blocks unless its area is hidden.
i32 PassageTreeObject::IsBlocking(MapArea* area) {
  if (!(options & kOptionObstacle)) return 0;
  return !area || area->IsVisible() ? 1 : 0;
}
