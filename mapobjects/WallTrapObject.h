#pragma once
#include "mapobjects/MapObject.h"
#include "mapobjects/WallMountedPlacement.h"
#include "mapobjects/WallMountedSprites.h"

// An opening in a wall that shoots a fireball at the party when a script
// runs it. The area's value is the level of the spell, fixed by the
// party's highest level at the first shot.
// Kinds 124.
class WallTrapObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 26;
  static constexpr u32 kFireball = 23;

  WallTrapObject();
  ~WallTrapObject() override;

  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  // A new placement shoots at level 1 until it first fires.
  void InitArea(MapArea* area) override;
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  // Shoots when the opening faces the party one to five cells ahead with
  // nothing between.
  void Run(MapArea* area) override;

  // How a wall trap differs from the house door's wall-mounted rule.
  static WallMountedStyle Style();

  WallMountedSprites sprites;
};
