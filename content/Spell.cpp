/*
 * Turns a spell's stored figures into costs, damage and view animation. Init resolves the effect
 * and colour through the table, so the table pointer must be set first, and the drawing and
 * animation calls rely on that lookup. Cost and damage are worked out anew on each call from the
 * level passed in.
 */
#include "content/Spell.h"

#include "content/SpellEffect.h"
#include "content/SpellTable.h"
#include "core/GameCore.h"
#include "platform/RandomGenerator.h"

Spell::Spell()
    : game(nullptr),
      table(nullptr),
      adventure(nullptr),
      id(0),
      flags(0),
      school(0),
      scrollLevel(0),
      bookLevel(0),
      price(0),
      scrollKey(0),
      castSound(0),
      hitSound(0),
      costBase(0),
      costPercent(0),
      damageMinPercent(0),
      damageMaxPercent(0),
      effectId(0),
      effect(nullptr),
      colourIndex(0),
      colour(nullptr),
      name(""),
      shortName(""),
      text("") {}

void Spell::Init(GameCore* game_, u32 id_, u32 flags_, u32 school_, u32 scrollLevel_, u32 bookLevel_, i32 price_,
                 u32 effectId_, u32 colourIndex_, const char* name_, const char* shortName_, const char* text_,
                 i32 damageMinPercent_, i32 damageMaxPercent_, i32 costBase_, i32 costPercent_, u32 castSound_,
                 u32 hitSound_, u32 scrollKey_) {
  game = game_;
  adventure = game ? game->adventure : nullptr;
  id = id_;
  flags = flags_;
  school = school_;
  scrollLevel = scrollLevel_;
  bookLevel = bookLevel_;
  price = price_;
  effectId = effectId_;
  colourIndex = colourIndex_;
  // Only the pointer is kept, so the caller's strings must outlive the spell; null becomes an
  // empty string.
  name = name_ ? name_ : "";
  shortName = shortName_ ? shortName_ : "";
  text = text_ ? text_ : "";
  damageMinPercent = damageMinPercent_;
  damageMaxPercent = damageMaxPercent_;
  costBase = costBase_;
  costPercent = costPercent_;
  castSound = castSound_;
  hitSound = hitSound_;
  scrollKey = scrollKey_;
  // Teleport has no effect (id 0): GetEffect answers null for it, and the
  // effect operations below stand in for one that does nothing.
  effect = table ? table->GetEffect(effectId) : nullptr;
  colour = table ? table->GetColour(colourIndex) : nullptr;
}

i32 Spell::GetCost(i32 level, i32 proficiency) const {
  // Both divisions drop the remainder. With costBase 2, costPercent 50 and level 7, the base is 2
  // + 350 / 100 = 5; proficiency 60 then adds 40 * 5 / 100 = 2, making 7.
  i32 base = costBase + level * costPercent / 100;
  return base + (100 - proficiency) * base / 100;
}

void Spell::GetDamageRange(i32 level, i32& outMin, i32& outMax) const {
  outMin = damageMinPercent * level / 100;
  outMax = damageMaxPercent * level / 100;
}

i32 Spell::RollDamage(i32 level, u32 twoThirds) const {
  i32 low, high;
  GetDamageRange(level, low, high);
  i32 damage = low + (game && game->random ? game->random->Next(high - low) : 0);
  // Multiplying first loses less to rounding: 11 becomes 22 / 3 = 7, while 11 / 3 * 2 would give
  // 6.
  if (twoThirds) damage = damage * 2 / 3;
  return damage;
}

void Spell::DrawEffect(i32 depthOrStep, i32 xOffset, const ColourVariant* colourOrNone) {
  if (effect) effect->Draw(depthOrStep, xOffset, colourOrNone ? colourOrNone : colour);
}

u32 Spell::StartEffect(i32 stepOffset, i32 xOffset) {
  return effect ? effect->StartAnimation(stepOffset, xOffset, colour) : 0;
}

u32 Spell::StepEffect(i32 stepOffset, i32 xOffset) {
  // Without an effect the answer is 1, so a caller stepping until done does not wait forever.
  return effect ? effect->StepAnimation(stepOffset, xOffset, colour) : 1;
}
