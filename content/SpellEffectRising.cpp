/*
 * Lifts one picture up the middle of the view and keeps its own step count. StartAnimation resets
 * the count, then repeated StepAnimation calls draw and advance until one answers 1.
 */
#include "content/SpellEffectRising.h"

#include "core/GameCore.h"
#include "platform/Image.h"

namespace {

// Centred on the view's 192 columns; it starts below the view's bottom
// edge and each step lifts it 6 rows.
const i32 kCentreWidth = 192;
const i32 kBottomRow = 120;
const i32 kRowsPerStep = 6;

}  // namespace

SpellEffectRising::SpellEffectRising() : picture(nullptr), step(0) {}

SpellEffectRising::~SpellEffectRising() { SpellEffectRising::UnloadImages(); }

void SpellEffectRising::LoadImages(const RemapSet* remapSet) {
  if (!BeginLoad(remapSet) || !game) return;
  game->LoadSprite(picture, (u16)imageId, imageBytes);
}

void SpellEffectRising::UnloadImages() {
  if (!BeginUnload()) return;
  delete picture;
  picture = nullptr;
}

// A picture 32 wide stands at x 80; its top is at row 120 at step 0 and at 120 - 9 * 6 = 66 from
// step 9 on.
EffectPlace SpellEffectRising::Place(i32 at, i32 w) {
  const i32 risen = at < kTopStep ? at : kTopStep;
  return EffectPlace{(kCentreWidth - w) / 2, kBottomRow - risen * kRowsPerStep};
}

void SpellEffectRising::Draw(i32 at, i32 xOffset, const ColourVariant* colour) {
  if (!picture) return;
  const EffectPlace place = Place(at, picture->width);
  DrawInView(picture, place.x, place.y, nullptr, 0);
}

u32 SpellEffectRising::StartAnimation(i32 stepOffset, i32 xOffset, const ColourVariant* colour) {
  step = 0;
  return 1;
}

// The thirteenth call after StartAnimation returns 1 and leaves the counter at 13, so a replay has
// to begin with StartAnimation again.
u32 SpellEffectRising::StepAnimation(i32 stepOffset, i32 xOffset, const ColourVariant* colour) {
  Draw(step + stepOffset, xOffset, colour);
  ++step;
  return step >= kSteps ? 1 : 0;
}
