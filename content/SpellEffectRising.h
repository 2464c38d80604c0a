#pragma once
#include "content/SpellEffect.h"

// Vampiric touch: the drained life rises from the bottom of the view in
// its own colours. It is the one effect with an animation of its own: when
// it reaches its target it rises there for 13 steps before it lands.
class SpellEffectRising : public SpellEffect {
 public:
  // The steps it rises, and the step from which it stays where it is.
  static constexpr i32 kSteps = 13;
  static constexpr i32 kTopStep = 9;

  SpellEffectRising();
  ~SpellEffectRising() override;

  void LoadImages(const RemapSet* remapSet) override;
  void UnloadImages() override;
  // The picture centred in the view at the height of step `step`, without
  // a remap; xOffset and colour are not used. Nothing without a picture.
  void Draw(i32 step, i32 xOffset, const ColourVariant* colour) override;
  // Starts the rise over: step 0. Answers 1, it has an animation.
  u32 StartAnimation(i32 stepOffset, i32 xOffset, const ColourVariant* colour) override;
  // Draws step + stepOffset and counts one step; 1 once 13 are drawn.
  u32 StepAnimation(i32 stepOffset, i32 xOffset, const ColourVariant* colour) override;

  // Where a picture w wide stands at a step.
  static EffectPlace Place(i32 step, i32 w);

  Image* picture;
  i32 step;
};
