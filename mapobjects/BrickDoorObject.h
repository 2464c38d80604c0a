#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"

class DoorFrameObject;
struct DoorLeafState;

// A cell-sized door in a wall line, with two torches beside it and a
// handle or a lock. Its leaf belongs to the door frame that is the cell's
// overlay; its area's state is 0 closed, nonzero open. The cell's option
// 1 locks it: only the key its area's text names opens it, and is used up.
// Kinds 17, 18, 19, 163.
class BrickDoorObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 17;
  // Where the ticks of a door drawn with a hot spot, and the leaf's
  // tables, are indexed by view depth.
  static constexpr i32 kDepths = 6;
  enum Lock : u8 { kUnlocked = 0, kLocked = 1 };

  BrickDoorObject();
  ~BrickDoorObject() override;
  void Init(GameCore* game, i32 kind, u8 category, i32 imageId, const char* name, const char* categoryName) override;
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  // Records the door as a hot spot and fills its state; Animate paints it.
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 IsBlocking(MapArea* area) override;
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;
  i32 OnUse(MapArea* area, MapCell* cell, u32* redraw) override;
  i32 OnHit(MapArea* area, MapCell* cell, u32* redraw) override;
  // A door hidden while its leaf moves is not drawn again: its motion ends.
  i32 CallMethod(MapArea* area, const char* name, ScriptValue* a1, ScriptValue* a2, ScriptValue** result) override;
  void SetLeafImages(i32 handleId, i32 lockId) {
    handleImageId = handleId;
    lockImageId = lockId;
  }
  // The script methods Open and Close, and the monsters' way through: the
  // door in view along the party's facing (x, y is its cell) moves from
  // its distance; any other changes its state at once. The lock is not
  // asked.
  void Open(MapArea* area, MapCell* cell, i32 x, i32 y);
  void Close(MapArea* area, MapCell* cell, i32 x, i32 y);
  // 1 when a monster may open the door: not locked, and no script of its
  // area answers use or bump.
  i32 CanBumpOpen(MapCell* cell, MapArea* area);
  // The cell's overlay kind when it is a door frame, else null.
  DoorFrameObject* GetDoorFrame(MapCell* cell);
  // Opens a closed door or closes an open one, steps cells ahead (1..5):
  // its sound, and the leaf's motion while the door is in view. A door
  // without a frame, or not in view, takes its new state at once.
  void StartDoorAnimation(MapArea* area, MapCell* cell, i32 steps);

  i32 handleImageId = 0;  // 0: none
  i32 lockImageId = 0;
  DistanceSprites doorSprites;
  Image* doorwayImage = nullptr;  // seen from inside the door's own cell
  DistanceSprites torchSprites[4];
  DistanceSprites handleSprites;
  Image* handleTurningImage = nullptr;
  DistanceSprites lockSprites;
  i32 handleBoxWidth = 0, handleBoxHeight = 0;
  // Offsets in the view's pixels: the leaf's by depth 0..5 (0 unused),
  // the torches' and the handle's by depth 1..5.
  i32 leafX[kDepths] = {}, leafY[kDepths] = {};
  i32 torchAX[5] = {}, torchBX[5] = {}, torchY[5] = {};
  i32 handleX[5] = {}, handleY[5] = {};

 private:
  DoorLeafState* StateOf(MapArea* area);
  // kept 0: the state is the caller's own for this paint (no area to
  // key it), so nothing can animate the door and it is painted now.
  void DrawDoorway(MapArea* area, MapCell* cell, DoorLeafState& state, u32 kept);
  void DrawDoor(MapArea* area, i32 depth, i32 column, MapCell* cell, DoorLeafState& state, u32 kept);
  // Paints the door, its leaf, torches and handle for a state.
  void Paint(DoorLeafState& state, const MapCell* cell, i32 depth, i32 x, i32 y);
  void DrawTorches(DoorLeafState& state, i32 depth, i32 x, i32 y);
  void DrawHandle(DoorLeafState& state, const MapCell* cell, i32 depth, i32 x, i32 y);
  void UseLocked(MapArea* area, MapCell* cell);
  void PlayDoorSound(u32 opening, u32 style);
  // Ends a motion that nothing will animate any more.
  void StopMotion(DoorLeafState& state);
};
