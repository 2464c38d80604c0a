#pragma once
#include "mapobjects/MapObject.h"

// A cell-sized door in a wall line. Its leaf belongs to the door frame that
// is the cell's overlay; its area's state is 0 closed, nonzero open.
// Kinds 17, 18, 19, 163.
class BrickDoorObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 17;

  BrickDoorObject();
  i32 IsBlocking(MapArea* area) override;
  void SetLeafImages(i32 handleId, i32 lockId) {
    handleImageId = handleId;
    lockImageId = lockId;
  }
  // The script methods Open and Close, and the monsters' way through: the
  // door's state changes at once while it is not animated in view.
  void Open(MapArea* area, MapCell* cell, i32 x, i32 y);
  void Close(MapArea* area, MapCell* cell, i32 x, i32 y);
  // 1 when a monster may open the door: not locked, and no script of its
  // area answers use or bump.
  i32 CanBumpOpen(MapCell* cell, MapArea* area);
  // The cell's overlay kind when it is a door frame, else null.
  MapObject* GetDoorFrame(MapCell* cell);

  i32 handleImageId = 0;  // 0: none
  i32 lockImageId = 0;
};
