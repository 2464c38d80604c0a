#include "mapobjects/SceneryObject.h"

#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"

SceneryObject::SceneryObject() { TakeClassConstants(ClassConstantsOf(kClassScenery)); }

// With the obstacle option the kind blocks unless its area is hidden.
i32 SceneryObject::IsBlocking(MapArea* area) {
  if (!(options & kOptionObstacle)) return 0;
  return !area || area->IsVisible() ? 1 : 0;
}

void SceneryObject::MakeSolid() {
  actionMask = (actionMask & ~(u32)(kActionEnter | kActionLeave)) | kActionUse | kActionBump;
  flags &= ~(u32)kFlagPileReachable;
}
