#pragma once
#include "platform/Types.h"

class Party;
struct MapCell;

// The decisions of a battle that draw nothing: who may strike, which of
// the two monsters of the cell ahead a member hits, where an arrow leaves
// the view, and who acts next in a round. The adventure screen acts on
// their answers; tests feed them parties and cells of their own.
class BattleRules {
 public:
  // Why the active member may not attack, in the order the checks run.
  enum AttackRefusal : u32 {
    kAttackAllowed = 0,
    kAttackBackRow = 1,   // slot 2 or 3 without a bow behind a living front member
    kAttackFinished = 2,  // a round runs and the member has acted in it
    kAttackDead = 3,
    kAttackParalysed = 4,
    kAttackNoMember = 5,  // the slot holds nobody
  };
  static AttackRefusal CheckAttacker(const Party& party, i32 slot, u32 roundRunning);

  // The index (0 or 1) of the monster of the cell that the member of the
  // slot strikes: the right-hand member takes the second of two, everyone
  // else the first.
  static i32 MeleeTargetIndex(const MapCell& cell, i32 slot);

  // The sideways offset of an arrow shot by the member of the slot: a
  // third of the nearest view cell's width, to the left for the left
  // column (slots 0 and 2).
  static constexpr i32 kNearCellWidth = 168;
  static i32 ArrowXOffset(i32 slot);

  // The slot of the next member who may act in the round, searching after
  // the active one (after slot 0 when there is none) round the four slots
  // and stopping short of the start; -1 when nobody may.
  static i32 NextActorSlot(const Party& party, i32 activeSlot);
};
