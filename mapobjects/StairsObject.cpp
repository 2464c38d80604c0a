#include "mapobjects/StairsObject.h"

StairsObject::StairsObject(u32 inCellValue) : inCell(inCellValue) {
  classCode = kClassCode;
  flags = inCell ? 0x1000010 : 0x1000080;
  traits = inCell ? 13 : 9;
  actionMask = 9;
  methodMask = 0xFE38;
  queryMask = 0x8;
  moveStyle = 0;
}
