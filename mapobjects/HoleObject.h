#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"

// A hole in the floor (or, with option bit 2, the ceiling) that the party
// falls through to the place its area's text names, taking fall damage.
// Its area's state says when it is open: the low nibble N and the high
// nibble P open it during step N - 1 of a cycle of P animation steps; N 0
// or 15, or a state of at most 15, keep it open. N 15 on a kind with a
// cover draws the cover, and a party waiting on it is not swallowed.
// Kinds 28, 30, 143, 144.
class HoleObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 23;
  // The state a new placement gets: '0', always open.
  static constexpr u8 kNewPlacementState = 48;
  // The one state in which the question of the text is asked first.
  static constexpr u8 kAskingState = 255;

  HoleObject();
  ~HoleObject() override;
  // The cover picture and its x offsets at depths 1..4 in 320-wide units.
  void SetCover(i32 imageId, i32 x1, i32 x2, i32 x3, i32 x4);

  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void InitArea(MapArea* area) override;
  // Stands on the floor; a placement with an area (or behind an animated
  // thing) is drawn each tick, since it opens and closes.
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;
  i32 OnEnter(MapArea* area, MapCell* cell, u32* redraw) override;
  // Each tick while the party stands on it: acts as the step onto it,
  // unless the hole is covered.
  i32 OnPartyCell(MapArea* area, MapCell* cell, u32* redraw) override;

  // Whether a hole of that state is open at that animation step (a rule).
  static u32 IsOpenAt(u8 state, u32 step);
  // At the adventure screen's animation step.
  u32 IsOpen(const MapArea* area) const;
  // N 15 on a kind with a cover.
  u32 IsCovered(const MapArea* area) const;
  // The cover's x offset from the hole's at view depth 1..5.
  i32 CoverOffset(i32 depth) const;

  i32 coverImageId = 0;  // 0: no cover
  i32 coverX[4] = {};
  DistanceSprites holeSprites;
  DistanceSprites coverSprites;

 private:
  void DrawHole(const MapArea* area, const MapCell* cell, i32 depth, i32 x, i32 y);
};
