/*
 * Draws a strip of flames along the bottom of the view by cycling five loaded pictures through
 * twelve fixed slots. Draw asks PictureOf for each slot's picture and Place for its corner, and
 * the first picture's height serves all slots.
 */
#include "content/SpellEffectBand.h"

#include "core/GameCore.h"
#include "platform/Image.h"

namespace {

// The band stands on this line of the view.
const i32 kBandBottom = 108;

}  // namespace

SpellEffectBand::SpellEffectBand() : pictures() {}

SpellEffectBand::~SpellEffectBand() { SpellEffectBand::UnloadImages(); }

void SpellEffectBand::LoadImages(const RemapSet* remapSet) {
  if (!BeginLoad(remapSet) || !game) return;
  for (i32 i = 0; i < kPictures; ++i) game->LoadSprite(pictures[i], (u16)(imageId + i), imageBytes);
}

void SpellEffectBand::UnloadImages() {
  if (!BeginUnload()) return;
  for (Image*& picture : pictures) {
    delete picture;
    picture = nullptr;
  }
}

// Piece 3 at step 4 shows picture 7 % 5 = 2; piece 0 at step -1 gives -1, which is raised to 4.
i32 SpellEffectBand::PictureOf(i32 piece, i32 step) {
  // A negative step must still pick one of the five.
  const i32 n = (piece + step) % kPictures;
  return n < 0 ? n + kPictures : n;
}

// The last piece, 11, starts at x 176 and ends at 192.
EffectPlace SpellEffectBand::Place(i32 piece, i32 height) {
  return EffectPlace{kPieceWidth * piece, kBandBottom - height};
}

void SpellEffectBand::Draw(i32 step, i32 xOffset, const ColourVariant* colour) {
  if (!pictures[0]) return;
  for (i32 i = 0; i < kCopies; ++i) {
    const EffectPlace at = Place(i, pictures[0]->height);
    DrawInView(pictures[PictureOf(i, step)], at.x, at.y, colour, 0);
  }
}
