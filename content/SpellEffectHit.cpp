#include "content/SpellEffectHit.h"

#include "platform/Image.h"

namespace {

// An arrow flies at the height of the bow, above where the other effects
// fly: at the party's own row 12 rows higher, farther off two depths' lift
// of three rows higher.
const i32 kOwnRowRaise = 12;
const i32 kFartherRaise = 2 * 3;

}  // namespace

EffectPlace SpellEffectHit::Place(const MapObjectRegistry* geometry, i32 d, i32 w, i32 h, i32 xOffset) {
  EffectPlace at = PlaceAtDepth(geometry, d, w, h, xOffset);
  at.y -= d < 1 ? kOwnRowRaise : kFartherRaise;
  return at;
}

void SpellEffectHit::Draw(i32 depth, i32 xOffset, const ColourVariant* colour) {
  const Image* picture = sprites.At(SpriteEntry(depth));
  if (!picture) return;
  const EffectPlace at = Place(registry, depth, picture->width, picture->height, xOffset);
  DrawInView(picture, at.x, at.y, colour, xOffset < 0 ? 1 : 0);
}
