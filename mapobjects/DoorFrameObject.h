#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/DoorLeafMotion.h"
#include "mapobjects/MapObject.h"

struct DoorLeafState;

// The frame of a brick door, owner of the moving leaf; always blocks.
// The brick door of the cell draws it and hands it the door's state.
// Kinds 52, 53, 54, 55, 164.
class DoorFrameObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 16;

  DoorFrameObject();
  ~DoorFrameObject() override;
  void Init(GameCore* game, i32 kind, u8 category, i32 imageId, const char* name, const char* categoryName) override;
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  // The leaf is drawn by the brick door it belongs to, never on its own.
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 IsBlocking(MapArea* area) override;
  // The leaf of the door whose state the current map holds for the area.
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;
  void SetSeeThrough(u32 value) { seeThrough = value; }

  // Sets up the leaf's motion for the state's opening or closing (the
  // state's sprite index and lock are set): style, colour, size, speed.
  void StartLeafAnimation(DoorLeafState& state, const MapCell* cell);
  // The leaf of a door at depth 1..5 in its cell: a closed one stands in
  // the cell's overlay colour, a moving one takes its tick's step and ends
  // its motion after the last.
  void AnimateLeaf(DoorLeafState& state, const MapCell* cell, i32 depth);
  // The colour variant a cell gives its door's leaf: its overlay colour.
  static u8 LeafColourOf(const MapCell* cell);
  // Ends a motion at once: the area takes its new state and the view's
  // busy count is let go.
  static void FinishLeafAnimation(DoorLeafState& state, AdventureServices* adventure);
  // The leaf picture for a sprite index, null when missing.
  const Image* LeafImage(i32 index) const { return leafSprites.At(index); }

  u32 seeThrough = 0;  // 1 for gates and grates
  DistanceSprites leafSprites;
  DoorLeafSteps steps = {};

 private:
  void DrawTick(const DoorLeafState& state, const LeafTick& tick);
};
