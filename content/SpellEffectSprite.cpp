/*
 * Holds one picture per view depth for the flying effects; subclasses replace the loading or the
 * drawing and inherit the freeing, which the loaded flag guards.
 */
#include "content/SpellEffectSprite.h"

#include "core/GameCore.h"

SpellEffectSprite::SpellEffectSprite() {}

SpellEffectSprite::~SpellEffectSprite() { SpellEffectSprite::UnloadImages(); }

void SpellEffectSprite::LoadImages(const RemapSet* remapSet) {
  if (!BeginLoad(remapSet) || !game) return;
  game->LoadDistanceSprites(sprites, (u16)imageId, remapSet, 0, nullptr, imageBytes);
}

void SpellEffectSprite::UnloadImages() {
  if (BeginUnload()) sprites.Free();
}

void SpellEffectSprite::Draw(i32 depth, i32 xOffset, const ColourVariant* colour) {
  DrawAtDepth(depth, xOffset, sprites.At(SpriteEntry(depth)), colour, 0);
}
