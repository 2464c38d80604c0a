#include "mapobjects/StairsObject.h"

#include "mapobjects/MapObjectClassConstants.h"

StairsObject::StairsObject(u32 inCellValue) : inCell(inCellValue) {
  TakeClassConstants(inCell ? ClassConstantsOf(kClassStairs) : WallOpeningStairsConstants());
}
