#pragma once
#include "content/SpellEffectSprite.h"

// The plain hit of arrows and of spell 0: an arrow flying away, at the
// height of the bow and turned to the centre of the view from whichever
// side it flies on.
class SpellEffectHit : public SpellEffectSprite {
 public:
  // Mirrored when xOffset is negative.
  void Draw(i32 depth, i32 xOffset, const ColourVariant* colour) override;

  // Where a w x h hit stands at depth d.
  static EffectPlace Place(const MapObjectRegistry* registry, i32 d, i32 w, i32 h, i32 xOffset);
};
