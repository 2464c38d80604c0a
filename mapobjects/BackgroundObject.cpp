#include "mapobjects/BackgroundObject.h"

#include "mapobjects/MapObjectClassConstants.h"

BackgroundObject::BackgroundObject() { TakeClassConstants(ClassConstantsOf(kClassBackground)); }

void BackgroundObject::InitEx(GameCore* owner, i32 kind, i32 firstImageId, const char* kindName,
                              const char* kindCategoryName, RemapSet* first, RemapSet* second) {
  MapObject::InitEx(owner, kind, firstImageId, kindName, kindCategoryName, first, second);
  dayFirst = first;
  daySecond = second;
}
