#include "mapobjects/SceneryObject.h"

#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"

SceneryObject::SceneryObject() { TakeClassConstants(ClassConstantsOf(kClassScenery)); }

// Option bit 3 makes the kind an obstacle.
i32 SceneryObject::IsBlocking(MapArea* area) {
  if (!(options & 8)) return 0;
  return !area || area->IsVisible() ? 1 : 0;
}

void SceneryObject::MakeSolid() {
  actionMask = (actionMask & ~(u32)(kActionEnter | kActionLeave)) | kActionUse | kActionBump;
  flags &= ~(u32)kFlagPileReachable;
}
