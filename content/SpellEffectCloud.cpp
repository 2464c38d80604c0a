/*
 * Draws the inherited sprite of a depth as five overlapping puffs.
 */
#include "content/SpellEffectCloud.h"

void SpellEffectCloud::Draw(i32 depth, i32 xOffset, const ColourVariant* colour) {
  DrawFive(depth, xOffset, sprites.At(SpriteEntry(depth)), colour);
}
