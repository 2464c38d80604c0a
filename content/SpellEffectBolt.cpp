/*
 * Fills the inherited depth sprites from several frame records, leaving drawing and freeing to the
 * base class.
 */
#include "content/SpellEffectBolt.h"

#include "core/GameCore.h"

SpellEffectBolt::SpellEffectBolt(i32 frameCount) : frames(frameCount) {}

void SpellEffectBolt::LoadImages(const RemapSet* remapSet) {
  if (!BeginLoad(remapSet) || !game) return;
  game->LoadSpriteFrames(sprites, (u16)imageId, frames, remapSet, 0, imageBytes);
}
