// The one flying effect of the view (an arrow or a spell in flight): its
// start records. The flight's steps come with the battles.
#include "adventure/AdventureScreen.h"

u32 AdventureScreen::StartFlyingEffect(Spell* spell, i32 startDepth, i32 range, u32 outgoing, i32 xOffset,
                                       MapArea* source, i32 colourVariant) {
  if (flyingEffect) return 0;
  ViewRecord* flight = new ViewRecord;
  flight->spell = spell;
  flight->depth = 2 * startDepth;  // in half cells
  flight->range = 2 * range;
  flight->outgoing = outgoing;
  flight->xOffset = xOffset;
  flight->area = source;
  flight->colour = colourVariant;
  flight->xFrom = 0;
  flight->xTo = kViewRight;
  flyingEffect = flight;
  return 1;
}

u32 AdventureScreen::StartMonsterMissile(Spell* spell, MonsterInstance* monster, i32 startDepth, i32 range,
                                         u32 outgoing, i32 xOffset) {
  if (!StartFlyingEffect(spell, startDepth, range, outgoing, xOffset, nullptr, 0)) return 0;
  flyingEffect->monster = monster;
  return 1;
}

u32 AdventureScreen::StartIncomingEffect(Spell* spell, i32 level, MonsterKind* kind) {
  if (!StartFlyingEffect(spell, 0, 1, 0, 0, nullptr, 0)) return 0;
  flyingEffect->monsterKind = kind;
  flyingEffect->level = level;
  flyingEffect->monster = nullptr;
  return 1;
}

u32 AdventureScreen::StepFlyingEffect() {
  // Until battles move flights, a flight ends where it starts: it hits
  // nothing, and the animation its starter began ends with it, so the
  // busy counter does not stay up.
  if (!flyingEffect) return 0;
  RemoveViewRecord(flyingEffect);
  viewRedrawRequest = 1;
  EndViewAnimation();
  return 0;
}
