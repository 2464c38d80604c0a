#include "adventure/BattleRules.h"

#include "core/Character.h"
#include "core/MapCell.h"
#include "core/Party.h"

namespace {

bool IsLiving(const Character* member) { return member && !member->IsDead(); }

bool MayAct(const Character* member) {
  return member && member->roundFlag && !member->IsDead() && !member->IsParalyzed();
}

}  // namespace

BattleRules::AttackRefusal BattleRules::CheckAttacker(const Party& party, i32 slot, u32 roundRunning) {
  if (slot < 0 || slot >= kPartySize || !party.members[slot]) return kAttackNoMember;
  const Character* member = party.members[slot];
  // A bow reaches over the heads of the front row; anything else needs
  // the front row fallen or empty. The rule holds outside a round too.
  if (!member->HasTwoHandedWeapon() && slot >= 2 && (IsLiving(party.members[0]) || IsLiving(party.members[1])))
    return kAttackBackRow;
  if (roundRunning && !member->roundFlag) return kAttackFinished;
  if (member->IsDead()) return kAttackDead;
  if (member->IsParalyzed()) return kAttackParalysed;
  return kAttackAllowed;
}

i32 BattleRules::MeleeTargetIndex(const MapCell& cell, i32 slot) {
  return slot == 1 && cell.monster[0] && cell.monster[1] ? 1 : 0;
}

i32 BattleRules::ArrowXOffset(i32 slot) {
  const i32 offset = kNearCellWidth / 3;
  return slot == 0 || slot == 2 ? -offset : offset;
}

i32 BattleRules::NextActorSlot(const Party& party, i32 activeSlot) {
  // With nobody active the search starts after slot 0 and still comes
  // round to slot 0 itself, last; otherwise it stops short of the active
  // member, who has just acted.
  const u32 noneActive = activeSlot < 0 || activeSlot >= kPartySize;
  const i32 start = noneActive ? 0 : activeSlot;
  const i32 steps = noneActive ? kPartySize : kPartySize - 1;
  for (i32 step = 1; step <= steps; ++step) {
    const i32 slot = (start + step) % kPartySize;
    if (MayAct(party.members[slot])) return slot;
  }
  return -1;
}
