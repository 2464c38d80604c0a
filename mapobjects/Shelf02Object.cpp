#include "mapobjects/Shelf02Object.h"

#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/ViewUnits.h"

Shelf02Object::Shelf02Object() { TakeClassConstants(ClassConstantsOf(kClassShelf02)); }

void Shelf02Object::SetItemPosition(i32 left, i32 right, i32 bottom) {
  itemLeft = ScaleToView(left);
  itemRight = ScaleToView(right);
  itemBottom = ScaleToView(bottom);
}
