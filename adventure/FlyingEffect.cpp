// The one flying effect of the view (an arrow or a spell in flight): its
// start, its steps half a cell at a time, its landing on a monster, a wall
// or the party, and the death checks that follow a landing. While it flies
// it holds the busy counter its starter raised; every flight that started
// gives it back exactly once.
#include "adventure/AdventureScreen.h"
#include "content/MonsterInstance.h"
#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "content/Spell.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/Party.h"
#include "mapobjects/MapObjectRegistry.h"

namespace {

// An outgoing flight ends unlanded at this position: depth 6.
constexpr i32 kFlightEnd = 13;
// Depths from this one on are too far to draw.
constexpr i32 kDrawnDepths = 5;

// The line of a line spell stops where a flight would, without tearing
// anything on its way: the landing is no flight.
class ScreenLineBlock : public SpellLanding::LineBlock {
 public:
  explicit ScreenLineBlock(AdventureScreen* screen) : screen_(screen) {}
  u32 Blocks(MapCell* cell) override { return screen_->IsEffectBlocked(cell, 0); }

 private:
  AdventureScreen* screen_;
};

}  // namespace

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
  if (!flyingEffect) return 0;
  ViewRecord& flight = *flyingEffect;
  // Without a spell there is nothing to draw or to land; without a map
  // nowhere to fly.
  if (!flight.spell || !currentMap) {
    EndFlyingEffect();
    return 0;
  }
  return flight.outgoing ? StepOutgoingEffect(flight) : StepIncomingEffect(flight);
}

u32 AdventureScreen::StepOutgoingEffect(ViewRecord& flight) {
  const i32 position = flight.depth;
  const i32 depth = position / 2;
  if (position >= kFlightEnd || (flight.range && position >= 2 * flight.range)) {
    EndFlyingEffect();
    return 0;
  }
  if (flight.exploding) {
    // It plays its explosion where it stopped, whatever the half step, and
    // lands on the cell that stopped it.
    if (!flight.spell->StepEffect(depth, flight.xOffset)) return 0;
    flight.exploding = 0;
    flight.hit = 1;
    return LandOutgoingEffect(flight);
  }
  if (depth < kDrawnDepths) DrawFlyingEffect(flight, depth);
  // It lands on the step after the one that found its cell blocked, on
  // that cell: also when the cell was found at an odd half step (a door
  // closed or a monster stepped in between the two half steps).
  if (flight.hit) return LandOutgoingEffect(flight);
  const i32 x = currentMap->partyX + forwardDx * depth;
  const i32 y = currentMap->partyY + forwardDy * depth;
  MapCell* cell = currentMap->GetCell(x, y);
  if (!cell) {
    EndFlyingEffect();
    return 0;
  }
  // The effect closes in on the view's centre as it flies away.
  if ((position & 1) && flight.xOffset) flight.xOffset /= 2;
  if (IsEffectBlocked(cell, 1)) {
    flight.x = x;
    flight.y = y;
    if (flight.spell->StartEffect(depth, flight.xOffset)) {
      flight.exploding = 1;
      return 0;
    }
    flight.hit = 1;
    // A half step on stays in this cell only from an even position; from
    // an odd one the flight waits here to land.
    if (position & 1) return 0;
  }
  ++flight.depth;
  return 0;
}

u32 AdventureScreen::StepIncomingEffect(ViewRecord& flight) {
  DrawFlyingEffect(flight, flight.depth / 2);
  if (flight.depth > 0) {
    --flight.depth;
    // It grows toward the party: the offset from the centre with it.
    if (!(flight.depth & 1) && flight.xOffset) flight.xOffset = flight.xOffset * 2 / 3;
    return 0;
  }
  LandIncomingEffect(flight);
  return 0;
}

u32 AdventureScreen::LandOutgoingEffect(ViewRecord& flight) {
  Spell* spell = flight.spell;
  const i32 x = flight.x, y = flight.y;
  Map* map = currentMap;
  viewRedrawRequest = 1;
  ApplySpellHit(x, y, map->GetCell(x, y), spell);
  // The flight is over before the deaths are checked: a dying monster may
  // start a flight of its own (a poison burst), and only one flies at a
  // time. The animation it held is given back after the checks, so the
  // round's hand-over sees the dead gone. A hit that moved the party has
  // let go of the flight and its animation with the map.
  RemoveViewRecord(flyingEffect);
  if (currentMap != map) return OpenRequestedConversation(0);
  // The landing may have changed the party's hit points (a Vampiric touch
  // heals its caster, a Fireball on the cell ahead burns the party): the
  // panel shows them at once, as an incoming landing's does. The round's
  // hand-over after it draws nothing while a kill's report waits on the
  // bar and nobody is left to act.
  RedrawPartySlots();
  RedrawView(1);
  const i32 deaths = currentMap == map ? CheckDeathsAfterSpell(x, y, map->GetCell(x, y), spell) : 0;
  if (currentMap == map) EndViewAnimation();
  // A plain death (-1) is no screen; a talk opened by any of the deaths is.
  return deaths > 0 ? (u32)deaths : OpenRequestedConversation(0);
}

void AdventureScreen::LandIncomingEffect(ViewRecord& flight) {
  Spell* spell = flight.spell;
  MonsterInstance* monster = flight.monster;
  MonsterKind* kind = flight.monsterKind;
  MapArea* source = flight.area;
  const i32 level = flight.level;
  Map* map = currentMap;
  RemoveViewRecord(flyingEffect);
  if (!monster && !source) {
    // The poison burst of a dying monster: its kind and level are all
    // that is left of it.
    PlaySpellHitSound(spell);
    spell->ApplyToParty(level, kind);
    RedrawPartySlots();
  } else {
    MonsterSpellHitsParty(monster, source, spell);
  }
  viewRedrawRequest = 1;
  if (currentMap == map) EndViewAnimation();
}

void AdventureScreen::DrawFlyingEffect(const ViewRecord& flight, i32 depth) {
  const ColourVariant* colour = flight.colour && game && game->registry ? game->registry->GetColour(flight.colour)
                                                                        : nullptr;
  flight.spell->DrawEffect(depth, flight.xOffset, colour);
}

void AdventureScreen::EndFlyingEffect() {
  RemoveViewRecord(flyingEffect);
  viewRedrawRequest = 1;
  EndViewAnimation();
}

u32 AdventureScreen::MonsterSpellHitsParty(MonsterInstance* monster, MapArea* source, Spell* spell) {
  Party* party = game ? game->party : nullptr;
  // A missile whose monster is no longer among the current map's monsters
  // (its map was left, or it is gone) has nobody behind it to hit with.
  const u32 shooterHere = !monster || (currentMap && currentMap->monsters.IndexOf(monster) >= 0);
  if (spell && shooterHere) {
    PlaySpellHitSound(spell);
    if (monster)
      spell->HitPartyFromMonster(monster);
    else
      spell->HitPartyFromObject(source);
    RedrawPartySlots();
  }
  return party && party->IsDisabled() ? 1 : 0;
}

void AdventureScreen::LayOutSpellLanding(i32 x, i32 y, Spell* spell) {
  ScreenLineBlock block(this);
  spellLanding.LayOut(*currentMap, x, y, spell->flags, currentMap->partyX, currentMap->partyY, forwardDx, forwardDy,
                      block, game ? game->random : nullptr);
}

void AdventureScreen::ApplySpellHit(i32 x, i32 y, MapCell* cell, Spell* spell) {
  if (!currentMap || !spell) return;
  LayOutSpellLanding(x, y, spell);
  Map* map = currentMap;
  const i32 power = actor ? actor->intelligence : 0;
  u32 heard = 0;
  for (i32 i = 0; i < spellLanding.count; ++i) {
    const SpellLanding::Target& target = spellLanding.targets[i];
    if (target.monsterId == 0) {
      // The party's own cell lies in the square: it takes the full roll,
      // without the hit sound.
      if (game && game->party) game->party->TakeHit(spell, power, spell->RollDamage(power, 0));
      continue;
    }
    // An earlier hit's script may have moved the monster or freed it.
    MonsterInstance* monster = map->FindMonster(target.monsterId);
    if (!monster) continue;
    if (!heard) PlaySpellHitSound(spell);
    heard = 1;
    spell->CastAtMonster(actor, monster, map->GetCell(target.x, target.y), target.reduced);
    // A hit script that moved the party freed this map's cells and monsters.
    if (currentMap != map) return;
  }
}

i32 AdventureScreen::CheckDeathsAfterSpell(i32 x, i32 y, MapCell* cell, Spell* spell) {
  if (!currentMap || !spell) return 0;
  // The same monsters the landing hit, the random one included.
  if (!spellLanding.Matches(x, y, spell->flags)) LayOutSpellLanding(x, y, spell);
  Map* map = currentMap;
  i32 first = 0;
  // Every monster is checked, also after one that opened a talk; the
  // answer is the first that was not 0.
  for (i32 i = 0; i < spellLanding.count; ++i) {
    const SpellLanding::Target& target = spellLanding.targets[i];
    if (target.monsterId == 0) continue;
    MapCell* cell = currentMap ? currentMap->GetCell(target.x, target.y) : nullptr;
    // The flight is gone already: the redraw of a death must not step another.
    const i32 result = CheckMonsterDeath(target.monsterId, cell, 1);
    if (!first) first = result;
    if (currentMap != map) break;
  }
  spellLanding.laidOut = 0;
  return first;
}

