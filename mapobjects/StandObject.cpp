#include "mapobjects/StandObject.h"

#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/ViewUnits.h"

StandObject::StandObject() { TakeClassConstants(ClassConstantsOf(kClassStand)); }

i32 StandObject::IsBlocking(MapArea* area) { return !area || area->IsVisible() ? 1 : 0; }
void StandObject::SetItemPosition(i32 left, i32 right, i32 bottom) {
  itemLeft = ScaleToView(left);
  itemRight = ScaleToView(right);
  itemBottom = ScaleToView(bottom);
}
