#pragma once
#include "content/SpellEffectSprite.h"

// A cloud over the target (Detect mind, Clean Way, Paralyze, Curse): one
// puff drawn five times, at its place and half its size toward each corner.
class SpellEffectCloud : public SpellEffectSprite {
 public:
  void Draw(i32 depth, i32 xOffset, const ColourVariant* colour) override;
};
