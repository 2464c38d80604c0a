#include "mapobjects/BackgroundObject.h"

BackgroundObject::BackgroundObject() {
  classCode = kClassCode;
  flags = 0x80000001;
  traits = 0;
  actionMask = 0;
  methodMask = 0x0;
  queryMask = 0x0;
  moveStyle = 0;
}

void BackgroundObject::InitEx(GameCore* owner, i32 kind, i32 firstImageId, const char* kindName,
                              const char* kindCategoryName, RemapSet* first, RemapSet* second) {
  MapObject::InitEx(owner, kind, firstImageId, kindName, kindCategoryName, first, second);
  dayFirst = first;
  daySecond = second;
}
