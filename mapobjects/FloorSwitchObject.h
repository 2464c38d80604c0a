#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"

// A floor switch pressed by the party, a monster or a heavy item; scripts
// read it with IsOn and GetState (state 1 pressed, 0 released).
// Kinds 147.
class FloorSwitchObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 22;

  FloorSwitchObject();
  ~FloorSwitchObject() override;

  // Raised from the kind's image id, pressed from the next.
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 IsBlocking(MapArea* area) override { return 0; }
  i32 OnEnter(MapArea* area, MapCell* cell, u32* redraw) override;
  i32 OnLeave(MapArea* area, MapCell* cell, u32* redraw) override;
  // An item dropped on or taken from the cell ahead presses or releases it.
  i32 OnItemScreenClosed(MapArea* area, MapCell* cell, u32* redraw) override;

  // The state follows what stands on the cell now; a hidden switch keeps
  // its state.
  void Recompute(MapArea* area, MapCell* cell);
  // Whether that cell holds the party, a monster or a heavy item (a rule).
  static u8 IsPressedBy(const MapCell& cell, u32 partyStandsThere, u32 pileHasHeavyItem);

  DistanceSprites raisedSprites;
  DistanceSprites pressedSprites;

 private:
  u32 PileHasHeavyItem(u8 pileId) const;
};
