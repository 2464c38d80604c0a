#pragma once
#include "content/SpellEffect.h"
#include "core/DistanceSprites.h"

// A picture that flies through the view, made smaller and shaded for each
// depth from the one record: the fireball and the poison cloud. The cloud,
// the bolts and the plain hit share its pictures and draw them their own
// way.
class SpellEffectSprite : public SpellEffect {
 public:
  SpellEffectSprite();
  ~SpellEffectSprite() override;

  void LoadImages(const RemapSet* remapSet) override;
  void UnloadImages() override;
  // The depth's picture at its place, never mirrored.
  void Draw(i32 depth, i32 xOffset, const ColourVariant* colour) override;

  DistanceSprites sprites;  // entry 0 the nearest, at full size
};
