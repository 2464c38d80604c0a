#pragma once
#include "mapobjects/MapObject.h"

// A floor trap drawn with sparkles that casts a poison cloud at the party.
// Kinds 79, 138.
class SpellTrapObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 28;

  SpellTrapObject();
  // The sparkle picture.
  void SetImage(i32 id) { sparkleImageId = id; }

  i32 sparkleImageId = 0;  // 0: none
};
