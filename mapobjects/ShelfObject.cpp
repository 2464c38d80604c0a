#include "mapobjects/ShelfObject.h"

#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/ViewUnits.h"

ShelfObject::ShelfObject() { TakeClassConstants(ClassConstantsOf(kClassShelf)); }

void ShelfObject::SetItemPosition(i32 left, i32 right, i32 bottom) {
  itemLeft = ScaleToView(left);
  itemRight = ScaleToView(right);
  itemBottom = ScaleToView(bottom);
}
