#pragma once
#include "content/SpellEffect.h"

// Fire blast: a band of flames across the bottom of the view, twelve
// pieces side by side taken from five pictures; each step shifts the
// pictures one place along the band, so the flames run.
class SpellEffectBand : public SpellEffect {
 public:
  static constexpr i32 kPictures = 5;
  static constexpr i32 kCopies = 12;
  static constexpr i32 kPieceWidth = 16;

  SpellEffectBand();
  ~SpellEffectBand() override;

  void LoadImages(const RemapSet* remapSet) override;
  void UnloadImages() override;
  // The band at animation step `step`; xOffset is not used. Nothing
  // without the first picture, which gives the band its height; a missing
  // later picture leaves its pieces out.
  void Draw(i32 step, i32 xOffset, const ColourVariant* colour) override;

  // Which picture piece i of the band shows at a step, and where the piece
  // stands when the first picture is `height` rows high.
  static i32 PictureOf(i32 piece, i32 step);
  static EffectPlace Place(i32 piece, i32 height);

  Image* pictures[kPictures];
};
