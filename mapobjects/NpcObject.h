#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/ViewPlacement.h"

// A person standing at a wall side; talking opens the conversation.
// Kinds 153, 154.
class NpcObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 33;
  // The face of the right-hand wall of the party's own line.
  static constexpr i32 kRightWallFace = 3;

  NpcObject();
  void SetMale(u32 value) { male = value; }

  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  // A new person's text: the portrait tag "[01]" for a man, "[03]" for a
  // woman.
  void InitArea(MapArea* area) override;
  // Draws the person at once while nothing animates behind it; otherwise it
  // records itself, so that the per-tick drawing keeps it in front.
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;
  // Opens the conversation with this person (ScreenId 3).
  i32 OnUse(MapArea* area, MapCell* cell, u32* redraw) override;

  // Which copy of the picture a face shows (nearer copies on side walls)
  // and where a copy of size w x h stands.
  static PictureChoice ChoosePicture(i32 depth, i32 column, i32 face);
  static ViewPlacement Place(const MapObjectRegistry& geometry, i32 depth, i32 column, i32 face, i32 w, i32 h);

  u32 male = 1;
  DistanceSprites sprites;
};
