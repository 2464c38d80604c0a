#pragma once
#include "content/SpellEffect.h"

// The healing and protection spells: six frames that the adventure screen
// plays over the portraits of the members a spell reaches. Nothing of it
// is drawn in the view.
class SpellEffectIcons : public SpellEffect {
 public:
  static constexpr i32 kFrames = 6;

  SpellEffectIcons();
  ~SpellEffectIcons() override;

  void LoadImages(const RemapSet* remapSet) override;
  void UnloadImages() override;
  // Draws nothing, at any depth.
  void Draw(i32 depth, i32 xOffset, const ColourVariant* colour) override;

  // Frame i (0..5) with its top-left corner at the screen point (x, y),
  // white as the key, through the colour's remap; nothing for another i or
  // a missing picture.
  void DrawIcon(i32 x, i32 y, i32 i, const ColourVariant* colour);

  Image* icons[kFrames];
};
