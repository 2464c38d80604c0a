// Where a spell lands: its cost for a caster's class, a party member's
// spell at a monster, and a monster's or a trap's spell at the party. The
// spells a member casts on the party itself (blessings, healing, Raise
// dead, Teleport) are the Party's to carry out.
#include "content/MonsterInstance.h"
#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "content/Spell.h"
#include "core/AdventureServices.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/Party.h"
#include "mapobjects/MapArea.h"
#include "platform/String.h"

namespace {

// The spells by id that act on a monster in their own way.
enum CastSpellId : u32 {
  kPlainHit = 0,
  kDetectMind = 1,
  kCleanWay = 14,
  kParalyze = 15,
  kCurse = 17,
  kSparks = 18,
  kPoisonCloud = 19,
  kVampiricTouch = 20,
  kHarmUndead = 21,
  kFireBlast = 22,
  kFireball = 23,
  kLightningBolt = 24,
};

// The attack spells that only deal their damage roll.
int IsPlainDamageSpell(u32 id) {
  return id == kSparks || id == kPoisonCloud || id == kHarmUndead || id == kFireBlast || id == kFireball ||
         id == kLightningBolt;
}

// A monster's spells that hurt the party: the attack school's ids.
int IsPartyDamageSpell(u32 id) { return id >= kSparks && id <= kLightningBolt; }

}  // namespace

i32 Spell::GetPower(i32 power, u32 classId) const {
  // The record holds the four schools' proficiencies in school order.
  i32 proficiency = 0;
  if (game && game->party && school >= kSchoolHealing && school <= kSchoolAttack)
    proficiency = game->party->GetClassRecord(classId).values[ClassRecord::kSchoolHealing + (school - kSchoolHealing)];
  return GetCost(power, proficiency);
}

i32 Spell::CastAtMonster(Character* caster, MonsterInstance* monster, MapCell* cell, u32 twoThirds) {
  MonsterKind* kind = monster && game && game->monsterKinds ? game->monsterKinds->GetKind(monster->kind) : nullptr;
  AdventureServices* screen = game ? game->adventure : nullptr;
  if (!kind || !screen) return 0;
  // A member's spell is as strong as the caster's Intelligence: what the
  // spells page shows beside it (damage, rounds) and what the cast costs.
  // The caster's level would let a new caster's Sparks do 0 or 1 damage
  // against the "Dam: 5-7" the page promises.
  const i32 level = caster ? caster->intelligence : 0;
  switch (id) {
    case kPlainHit:
      return screen->ShootMonster(caster, monster, cell);
    case kDetectMind: {
      String text;
      kind->GetMonsterName(monster, text);
      text.AppendFormat("\rLevel: %u\rHp: %u", (u32)monster->level, (u32)(monster->hp > 0 ? monster->hp : 0));
      screen->ShowMessage(text.CStr(), game->colours[1].Value());
      return 0;
    }
    case kCleanWay:
      if (!screen->CurrentMap()) return 0;
      screen->CurrentMap()->PushMonstersBack();
      // The landing is a step of the flight: the redraw must not step it.
      screen->DrawView(1);
      return 0;
    case kParalyze:
      return kind->ParalyzeMonster(monster, this, cell, level, level / 10 + 1);
    case kCurse:
      return kind->CurseMonster(monster, this, cell, level, level / 7 + 1);
    case kVampiricTouch: {
      const i32 taken = kind->DamageBySpell(monster, this, cell, level, RollDamage(level, twoThirds));
      if (caster && taken > 0) caster->Heal(taken);
      return taken;
    }
    default:
      if (IsPlainDamageSpell(id)) return kind->DamageBySpell(monster, this, cell, level, RollDamage(level, twoThirds));
      return 0;
  }
}

void Spell::ApplyToParty(i32 level, const MonsterKind* kind) {
  Party* party = game ? game->party : nullptr;
  if (!party) return;
  const i32 power = kind ? (i32)((i64)level * kind->spellPowerPercent / 100) : 0;
  if (id == kParalyze) {
    party->TryParalyseMember(power);
  } else if (id == kCurse) {
    party->TryCurse(power);
  } else if (IsPartyDamageSpell(id)) {
    const i32 tripled = level * 3;
    party->TakeHit(this, tripled, RollDamage(tripled, 0));
  }
}

void Spell::HitPartyFromMonster(const MonsterInstance* monster) {
  if (!monster) return;
  const MonsterKind* kind = game && game->monsterKinds ? game->monsterKinds->GetKind(monster->kind) : nullptr;
  ApplyToParty(monster->level, kind);
}

void Spell::HitPartyFromObject(const MapArea* area) {
  Party* party = game ? game->party : nullptr;
  if (!party || !area) return;
  // The level comes from the map's bytes: one below 0 is damage and counts
  // as 0, so the roll never turns into a heal.
  const i32 level = area->value > 0 ? area->value : 0;
  party->TakeHit(this, level, RollDamage((level + 2) * 2, 0));
}
