#include "mapobjects/StatueObject.h"

#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/ViewUnits.h"

StatueObject::StatueObject() { TakeClassConstants(ClassConstantsOf(kClassStatue)); }

i32 StatueObject::IsBlocking(MapArea* area) { return !area || area->IsVisible() ? 1 : 0; }
void StatueObject::SetItemPosition(i32 left, i32 right, i32 bottom) {
  itemLeft = ScaleToView(left);
  itemRight = ScaleToView(right);
  itemBottom = ScaleToView(bottom);
}
