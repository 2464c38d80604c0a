#include "mapobjects/SceneryObject.h"

#include "mapobjects/MapArea.h"

SceneryObject::SceneryObject() {
  classCode = kClassCode;
  flags = 0x80000002;
  traits = 2;
  actionMask = 6;
  methodMask = 0xFE38;
  queryMask = 0x8;
  moveStyle = 0;
}

// Option bit 3 makes the kind an obstacle.
i32 SceneryObject::IsBlocking(MapArea* area) {
  if (!(options & 8)) return 0;
  return !area || area->IsVisible() ? 1 : 0;
}

void SceneryObject::MakeSolid() {
  actionMask = (actionMask & ~(u32)(kActionEnter | kActionLeave)) | kActionUse | kActionBump;
  flags &= ~(u32)kFlagPileReachable;
}
