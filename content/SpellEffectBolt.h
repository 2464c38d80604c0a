#pragma once
#include "content/SpellEffectSprite.h"

// A bolt of a few frames (Lightning bolt, Harm undead, Sparks): depth d
// shows frame d mod frames, so the bolt flickers as it flies.
class SpellEffectBolt : public SpellEffectSprite {
 public:
  explicit SpellEffectBolt(i32 frameCount);

  // Each depth's picture is made from the record of its frame.
  void LoadImages(const RemapSet* remapSet) override;

  i32 frames;
};
