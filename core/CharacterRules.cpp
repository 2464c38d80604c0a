// What changes a character in play: damage and death, the hit marker,
// healing, conditions, member spells, experience and levels. Placeholder
// bodies until they are built.
#include "core/Character.h"

i32 Character::TakeDamage(i32 n) { return 0; }
i32 Character::TakeDamageArmored(i32 n) { return 0; }
i32 Character::TakeDamageResisted(const Spell* spell, i32 n, i32 resistance) { return 0; }
i32 Character::ApplyDamage(i32 d) { return 0; }
void Character::Die() {}
void Character::RestartHitMarker() {}
int Character::UpdateHitMarker() { return 0; }
Item* Character::RollDamage(i32& outDamage) const {
  outDamage = 0;
  return nullptr;
}

void Character::Heal(i32 n) {}
void Character::HealHp(i32 n) {}
void Character::RestoreHp() {}
void Character::RestoreSp() {}
void Character::RestoreHalfSp() {}
void Character::Cure(u32 kind) {}

void Character::Poison(u8 strength) {}
void Character::PoisonTick() {}
void Character::CurePoison() {}
void Character::CureParalysis() {}
void Character::Resurrect() {}

i32 Character::ApplySpell(const Spell* spell, const Character* caster) { return 0; }

void Character::AddXp(i64 n) {}
int Character::CanLevelUp() const { return 0; }
void Character::SetXpToNextLevel() {}
i32 Character::LevelUp() { return 0; }
void Character::RaiseAttribute(u32 attribute) {}
