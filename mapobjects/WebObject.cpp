#include "mapobjects/WebObject.h"

#include "mapobjects/MapArea.h"

WebObject::WebObject() {
  classCode = kClassCode;
  flags = 0x80800020;
  traits = 26;
  actionMask = 265;
  methodMask = 0xFE38;
  queryMask = 0x8;
  moveStyle = 0;
}

// A whole web blocks while its area is visible; a torn one never does.
i32 WebObject::IsBlocking(MapArea* area) { return area && area->IsVisible() && area->state == 0 ? 1 : 0; }
