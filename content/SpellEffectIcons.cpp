/*
 * Loads six consecutive image records and draws one of them at a screen position the caller picks.
 * Draw is empty, so the frames appear through DrawIcon alone.
 */
#include "content/SpellEffectIcons.h"

#include "core/GameCore.h"
#include "platform/Canvas.h"

SpellEffectIcons::SpellEffectIcons() : icons() {}

SpellEffectIcons::~SpellEffectIcons() { SpellEffectIcons::UnloadImages(); }

void SpellEffectIcons::LoadImages(const RemapSet* remapSet) {
  if (!BeginLoad(remapSet) || !game) return;
  for (i32 i = 0; i < kFrames; ++i) game->LoadSprite(icons[i], (u16)(imageId + i), imageBytes);
}

void SpellEffectIcons::UnloadImages() {
  if (!BeginUnload()) return;
  for (Image*& icon : icons) {
    delete icon;
    icon = nullptr;
  }
}

void SpellEffectIcons::Draw(i32 depth, i32 xOffset, const ColourVariant* colour) {}

// Blits straight to the canvas instead of going through DrawInView, so x and y are screen
// coordinates, not view ones.
void SpellEffectIcons::DrawIcon(i32 x, i32 y, i32 i, const ColourVariant* colour) {
  if (i < 0 || i >= kFrames || !icons[i] || !canvas || !game) return;
  canvas->SetRemapFrom(colour);
  canvas->BlitTransparent(icons[i], x, y, game->colours[1].Value(), 0);
  canvas->ResetRemap();
}
