#pragma once
#include "mapobjects/MapObject.h"
#include "mapobjects/ViewPlacement.h"
#include "mapobjects/WallMountedSprites.h"

// A button on a wall that toggles between off (state 0, the knob standing
// out) and on (any other state, the knob pressed in and not drawn).
// Kinds 44.
class ButtonObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 3;

  ButtonObject();
  ~ButtonObject() override;
  void Init(GameCore* game, i32 kind, u8 category, i32 imageId, const char* name, const char* categoryName) override;
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 OnUse(MapArea* area, MapCell* cell, u32* redraw) override;

  // The button's picture for a face, where it goes and where its knob
  // goes on it (Gk[d] = geometry.GetGeometry(k, d)).
  static PictureChoice ChoosePicture(i32 depth, i32 column, i32 face);
  ViewPlacement Place(const PictureChoice& choice, i32 depth, i32 column, i32 w, i32 h) const;
  ViewPlacement PlaceKnob(const PictureChoice& choice, const ViewPlacement& button, i32 depth, i32 column) const;

  WallMountedSprites sprites;  // front, side (+ 2) and far side (+ 4)
  DistanceSprites frontKnob;   // + 1
  DistanceSprites sideKnob;    // + 3
  // Where the knob sits on the button's picture, by depth 0..5, in view
  // pixels (depth 0 is never drawn).
  i32 frontKnobX[6] = {};
  i32 frontKnobY[6] = {};
  i32 sideKnobX[6] = {};
  i32 sideKnobY[6] = {};
};
