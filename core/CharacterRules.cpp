// What changes a character in play: damage and death, the hit marker,
// healing, conditions, member spells, experience and levels.
#include "content/Spell.h"
#include "core/AdventureServices.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordIds.h"

namespace {

// Ticks the hit marker stays after a hit.
constexpr u32 kHitMarkerTicks = 4;
// Ticks between two weakenings of a poison.
constexpr u8 kPoisonTicks = 3;

// Allowances gained per level by class: strength, dexterity, endurance,
// intelligence.
const i32 kAllowancesPerLevel[kClassCount][4] = {
    {0, 0, 0, 0}, {2, 2, 2, 1}, {2, 1, 2, 1}, {3, 1, 2, 1}, {1, 3, 2, 1}, {1, 2, 2, 2}, {1, 1, 1, 3}, {1, 1, 2, 2},
};

i32 ClampToI32(i64 value) {
  return value > INT32_MAX ? INT32_MAX : value < INT32_MIN ? INT32_MIN : (i32)value;
}

}  // namespace

// ------------------------------------------------------------ damage

i32 Character::TakeDamage(i32 n) { return n < 1 ? 0 : ApplyDamage(n); }

i32 Character::TakeDamageArmored(i32 n) {
  const i32 d = ClampToI32((i64)n - armourClass);
  return d < 1 ? 0 : ApplyDamage(d);
}

i32 Character::TakeDamageResisted(const Spell* spell, i32 n, i32 resistance) {
  i64 d = (i64)n - intelligence;
  if (d > 0 && resistance != 0) d -= d * resistance / 100;
  return d < 1 ? 0 : ApplyDamage(ClampToI32(d));
}

i32 Character::ApplyDamage(i32 d) {
  flags |= kCharacterHitMarker;
  shownDamage = (u64)shownDamage + (u32)d > UINT32_MAX ? UINT32_MAX : shownDamage + (u32)d;
  hitMarkerCountdown = kHitMarkerTicks;
  // Hit points live in 16 bits; a hit beyond their range saturates there
  // and kills, where wrapping around would have healed.
  i64 left = (i64)hp - d;
  if (left < INT16_MIN) left = INT16_MIN;
  if (left > INT16_MAX) left = INT16_MAX;
  hp = (i32)left;
  if (hp <= 0) Die();
  return d;
}

void Character::Die() {
  hp = 0;
  poison = 0;
  poisonCountdown = 0;
  paralysed = 0;
  flags |= kCharacterDead;
  if (AdventureServices* adventure = game ? game->adventure : nullptr)
    adventure->PlaySound(IsMale() ? kSoundDieMan : kSoundDieWoman);
}

void Character::RestartHitMarker() { hitMarkerCountdown = kHitMarkerTicks; }

int Character::UpdateHitMarker() {
  if (!(flags & kCharacterHitMarker)) return 0;
  if (hitMarkerCountdown == 0) {
    flags &= ~(u32)kCharacterHitMarker;
    shownDamage = 0;
    return 1;
  }
  --hitMarkerCountdown;
  return 0;
}

Item* Character::RollDamage(i32& outDamage) const {
  outDamage = damageMin;
  const i64 spread = (i64)damageMax - damageMin;
  if (spread > 0 && game && game->random) outDamage = ClampToI32(damageMin + (i64)game->random->Next(ClampToI32(spread)));
  return slots[kSlotWeapon];
}

// ------------------------------------------------------------ healing

void Character::Heal(i32 n) {
  const i64 healed = (i64)hp + n;
  hp = healed < maxHp ? (i32)healed : maxHp;
}

void Character::HealHp(i32 n) { Heal(n == -1 ? maxHp / 2 : n); }

void Character::RestoreHp() { hp = maxHp; }

void Character::RestoreSp() { sp = maxSp; }

void Character::RestoreHalfSp() {
  const i64 restored = (i64)sp + maxSp / 2;
  sp = restored < maxSp ? (i32)restored : maxSp;
}

void Character::Cure(u32 kind) {
  switch (kind) {
    case 0: RestoreHalfSp(); break;
    case 1: poison = 0; break;
    case 2: sp = maxSp; break;
    case 3: HealHp(-1); break;
    case 4: paralysed = 0; break;
    case 5: hp = maxHp; break;
    default: break;
  }
}

// --------------------------------------------------------- conditions

void Character::Poison(u8 strength) {
  if (strength > poison) poison = strength;
  poisonCountdown = kPoisonTicks;
}

void Character::PoisonTick() {
  if (IsDead() || poison == 0) return;
  TakeDamage(poison);
  if (IsDead()) return;
  // The strength weakens every fourth tick, never below 1 by itself.
  if (poisonCountdown == 0) {
    if (poison > 1) --poison;
    poisonCountdown = kPoisonTicks;
  } else {
    --poisonCountdown;
  }
}

void Character::CurePoison() { poison = 0; }

void Character::CureParalysis() { paralysed = 0; }

void Character::Resurrect() {
  flags &= ~(u32)kCharacterDead;
  // A tenth of a small maximum is 0: a living character keeps at least 1.
  hp = maxHp / 10 > 1 ? maxHp / 10 : 1;
}

i32 Character::ApplySpell(const Spell* spell, const Character* caster) {
  if (!spell) return 0;
  switch (spell->id) {
    case 8:  // Heal
      if (IsDead() || !caster) return 0;
      HealHp(ClampToI32((i64)caster->intelligence * 5 / 2));
      return 1;
    case 10:  // Cure poison
      poison = 0;
      return 1;
    case 13:  // Raise dead
      if (!IsDead()) return 0;
      Resurrect();
      return 1;
    case 16:  // Cure paralysis
      if (IsDead()) return 0;
      paralysed = 0;
      return 1;
    default: return 0;
  }
}

// ------------------------------------------------- experience and levels

void Character::AddXp(i64 n) {
  if (n <= 0) return;
  const i64 sum = (i64)xp + (n > INT32_MAX ? INT32_MAX : n);
  xp = sum > INT32_MAX ? INT32_MAX : (i32)sum;
}

int Character::CanLevelUp() const {
  if (level >= kMaxCharacterLevel || !game || !game->party) return 0;
  return (i64)xp >= game->party->GetXpForLevel(level + 1, characterClass);
}

void Character::SetXpToNextLevel() {
  if (level >= kMaxCharacterLevel || !game || !game->party) return;
  const i64 need = game->party->GetXpForLevel(level + 1, characterClass);
  if (need != Party::kUnreachableXp) xp = ClampToI32(need);
}

i32 Character::LevelUp() {
  if (!CanLevelUp() || characterClass >= kClassCount) return 0;
  ++level;
  // A save may hold any points and allowances: the sums saturate.
  points = ClampToI32((i64)points + 4);
  const i32* gain = kAllowancesPerLevel[characterClass];
  i32* allowances[4] = {&strAllowance, &dexAllowance, &endAllowance, &intAllowance};
  for (i32 i = 0; i < 4; ++i) *allowances[i] = ClampToI32((i64)*allowances[i] + gain[i]);
  return 1;
}

void Character::RaiseAttribute(u32 attribute) {
  i32* allowances[4] = {&strAllowance, &dexAllowance, &endAllowance, &intAllowance};
  i32* bases[4] = {&baseStr, &baseDex, &baseEnd, &baseInt};
  // Without a point or an allowance to spend nothing may change.
  if (attribute > 3 || points < 1 || *allowances[attribute] < 1) return;
  --points;
  --*allowances[attribute];
  *bases[attribute] = ClampToI32((i64)*bases[attribute] + 1);
  Recalculate();
  if (points == 0)
    for (i32* allowance : allowances) *allowance = 0;
}
