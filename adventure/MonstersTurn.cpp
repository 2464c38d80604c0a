// The monsters' turn: after each turn and each step of the party, every
// monster within five cells attacks (in melee beside the party, with a
// spell along a clear straight line) or walks one cell toward it. One
// attack is shown per tick; the scan goes on from the next monster once
// the view is no longer busy. Where a monster steps and how it sees the
// party are MonsterStepRules.
#include "adventure/AdventureScreen.h"
#include "adventure/MonsterStepRules.h"
#include "content/ItemList.h"
#include "content/MonsterInstance.h"
#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "content/Spell.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "core/ScreenId.h"
#include "mapobjects/BrickDoorObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Canvas.h"
#include "platform/RandomGenerator.h"
#include "platform/SystemWrappers.h"

namespace {

// How long a monster shows its attack pose, in drawn frames.
constexpr u8 kMissilePoseFrames = 10;
constexpr u8 kMeleePoseFrames = 15;
// The ambient monster changes to a later one near the party with a draw
// of 51 or more out of 100; a monster that can fight both ways strikes
// with a draw below 50.
constexpr i32 kAmbientSwitchDraw = 51;
constexpr i32 kMeleeChoiceDraw = 50;
// The width table of the view's geometry (the front face of the centre
// column by depth).
constexpr i32 kCellWidthTable = 0;
// The second that a fallen party's last frame stays up, in 10 ms ticks.
constexpr u32 kGameOverPauseTicks = 100;

}  // namespace

u32 AdventureScreen::IsMonstersTurnPending() const { return monstersTurnPending; }

u32 AdventureScreen::RunMonstersTurnTick() {
  if (!monstersTurnPending) return 0;
  if (monstersTurnDelay > 0) {
    --monstersTurnDelay;
    return 0;
  }
  // The attack shown last (a missile, an attack pose) plays out first.
  if (busyCounter) return 0;
  const u32 step = MonstersTurnStep();
  if (step == kScreenConversation) return step;
  if (step == 1 && game && game->party && game->party->IsDisabled()) return LeaveForGameOver();
  return 0;
}

u32 AdventureScreen::LeaveForGameOver() {
  if (game && game->canvas) game->canvas->Present();
  SleepTicks(kGameOverPauseTicks);
  arg1 = 1;
  arg2 = 0;
  kept = 0;
  return kScreenGameOver;
}

u32 AdventureScreen::MonstersTurnStep() {
  ambientMonsterKind = nullptr;
  Map* map = currentMap;
  // The list shrinks during a turn (a monster burnt to death), so an index
  // at or past its end ends the turn.
  if (!map || nextMonster < 0 || nextMonster >= map->monsters.Count()) {
    EndMonstersTurn();
    return 1;
  }
  u32 redraw = 0;
  u32 action = kMonsterWaits;
  i32 index = nextMonster;
  MonsterInstance* attacker = nullptr;
  for (; index < map->monsters.Count(); ++index) {
    MonsterInstance* monster = map->monsters.Get(index);
    if (!monster || !monster->IsNear(map->partyX, map->partyY)) continue;
    action = ChooseMonsterAction(monster, redraw);
    if (action != kMonsterWaits) {
      attacker = monster;
      break;
    }
  }
  if (!attacker) {
    if (redraw) {
      ClearFrontTargets();
      RedrawView();
    }
    EndMonstersTurn();
    return 1;
  }
  if (redraw) RedrawView();
  // A painting can run a cell's script that leaves the map.
  if (currentMap != map) return 1;
  // The next monster is the one after the attacker, unless the attack
  // removes the attacker from the list: the next one then takes its index.
  nextMonster = index + 1;
  i32 death = 0;
  const i32 direction = GetRelativeDirection(attacker->x, attacker->y);
  if (action == kMonsterRanged) {
    const i32 distance = map->ClearStepsTo(attacker->x, attacker->y);
    MapCell* cell = map->GetCell(attacker->x, attacker->y);
    const i32 slot = cell && cell->monster[1] == attacker->id ? 1 : 0;
    const i32 place = cell ? MonsterPlaceInCell(*cell, slot) : 2;
    MonsterRangedAttack(attacker, distance, place ? place : 2, direction);
  } else {
    death = MonsterMeleeAttack(attacker, direction);
  }
  if (currentMap != map) return 1;
  if (death == -1) nextMonster = index;
  if (death == kScreenConversation) return kScreenConversation;
  if (game && game->party && game->party->IsDisabled()) {
    EndMonstersTurn();
    ClearFrontTargets();
    return 1;
  }
  return 0;
}

u32 AdventureScreen::ChooseMonsterAction(MonsterInstance* monster, u32& redraw) {
  if (monster->paralysisRounds > 0) {
    redraw = 1;
    return kMonsterWaits;
  }
  MonsterKind* kind = game && game->monsterKinds ? game->monsterKinds->GetKind(monster->kind) : nullptr;
  if (!kind) return kMonsterWaits;
  RandomGenerator* random = game->random;
  if (!ambientMonsterKind || (random && random->Next(100) >= kAmbientSwitchDraw)) ambientMonsterKind = kind;
  if (kind->flags & MonsterKind::kDemonic) demonicKindNear = 1;
  const i32 px = currentMap->partyX, py = currentMap->partyY;
  if ((kind->flags & MonsterKind::kMelee) && monster->IsAdjacent(px, py)) {
    if (!(kind->flags & MonsterKind::kRanged) || (random && random->Next(100) < kMeleeChoiceDraw)) return kMonsterMelee;
  }
  if ((kind->flags & MonsterKind::kRanged) && currentMap->ClearStepsTo(monster->x, monster->y)) return kMonsterRanged;
  if (MoveMonsterTowardParty(monster)) redraw = 1;
  return kMonsterWaits;
}

i32 AdventureScreen::GetRelativeDirection(i32 x, i32 y) {
  if (!currentMap) return MonsterStepRules::kAhead;
  return MonsterStepRules::Relative(currentMap->partyX, currentMap->partyY, currentMap->facing, x, y);
}

i32 AdventureScreen::ScoreMonsterStep(MonsterInstance* monster, MapCell* cell, i32 base) {
  MonsterKind* kind = monster && game && game->monsterKinds ? game->monsterKinds->GetKind(monster->kind) : nullptr;
  if (!kind || !currentMap || !game->random) return 0;
  return MonsterStepRules::ScoreStep(*currentMap, *kind, cell, base, *game->random);
}

u32 AdventureScreen::MoveMonsterTowardParty(MonsterInstance* monster) {
  Map* map = currentMap;
  if (!map || !monster) return 0;
  const i32 mx = monster->x, my = monster->y;
  i32 base[4];
  MonsterStepRules::BaseScores(map->partyX, map->partyY, mx, my, base);
  i32 scores[4];
  for (i32 facing = 0; facing < 4; ++facing) {
    const i32 tx = mx + map->steps[facing][2], ty = my + map->steps[facing][3];
    MapCell* target = map->GetCell(tx, ty);
    const u32 partyCell = tx == map->partyX && ty == map->partyY;
    scores[facing] = !target || partyCell ? 0 : ScoreMonsterStep(monster, target, base[facing]);
  }
  const i32 best = MonsterStepRules::BestStep(scores);
  if (best == MonsterStepRules::kNoStep) return 0;
  const i32 tx = mx + map->steps[best][2], ty = my + map->steps[best][3];
  MapCell* target = map->GetCell(tx, ty);
  if (map->IsCellBlocked(target, 1) && MonsterStepRules::IsBrickDoorKind(target->kind)) {
    // The monster pushes the door open and comes through next time.
    MapObject* object = game->registry ? game->registry->GetKind(target->kind) : nullptr;
    if (object && object->classCode == BrickDoorObject::kClassCode)
      static_cast<BrickDoorObject*>(object)->Open(target->area ? map->FindArea(target->area) : nullptr, target, tx, ty);
    return 1;
  }
  map->RemoveMonsterFromCell(monster);
  // Nowhere free around the target: the monster keeps its own cell rather
  // than stand in none.
  if (!map->PlaceMonster(monster, tx, ty)) map->PlaceMonster(monster, mx, my);
  monster->FlipFrame();
  return 1;
}

void AdventureScreen::StartMonsterAttackPose(MonsterInstance* monster, u8 countdown) {
  monster->flags |= MonsterInstance::kAttackPose;
  monster->hitCountdown = countdown;
  BeginViewAnimation();
  // Only a monster the view draws again plays its pose out; any other
  // gives the animation back at once.
  if (!IsMonsterHotSpot(monster)) EndMonsterAttackPose(monster);
}

void AdventureScreen::MonsterRangedAttack(MonsterInstance* monster, i32 distance, i32 place, i32 direction) {
  MonsterKind* kind = game && game->monsterKinds ? game->monsterKinds->GetKind(monster->kind) : nullptr;
  Spell* spell = kind ? kind->PickSpell() : nullptr;
  if (!spell) return;
  if (direction != MonsterStepRules::kAhead) {
    // Beside or behind the party nothing is seen coming: it lands at once.
    PlaySpellHitSound(spell);
    spell->HitPartyFromMonster(monster);
    RedrawPartySlots();
    return;
  }
  // Past the table's last depth the farthest width stands in.
  const i32 depth = distance + 1 < kGeometryDepths ? distance + 1 : kGeometryDepths - 1;
  const i32 width = game->registry ? game->registry->GetGeometry(kCellWidthTable, depth) : 0;
  const i32 xOffset = width * (place - 2) / 3;
  if (StartMonsterMissile(spell, monster, distance, 0, 0, xOffset)) {
    PlayCastSound(spell);
    BeginViewAnimation();
  }
  StartMonsterAttackPose(monster, kMissilePoseFrames);
}

i32 AdventureScreen::MonsterMeleeAttack(MonsterInstance* monster, i32 direction) {
  if (direction == MonsterStepRules::kAhead) StartMonsterAttackPose(monster, kMeleePoseFrames);
  return MonsterMeleeHit(monster, direction);
}

i32 AdventureScreen::MonsterMeleeHit(MonsterInstance* monster, i32 direction) {
  MonsterKind* kind = game && game->monsterKinds ? game->monsterKinds->GetKind(monster->kind) : nullptr;
  Party* party = game ? game->party : nullptr;
  if (!kind || !party) return 0;
  i32 poison = 0;
  const i32 damage = kind->RollAttack(monster, poison);
  i32 dealt = 0;
  Character* hit = nullptr;
  if (kind->flags & MonsterKind::kHitsPair) party->DamageByFormation(damage, (u32)direction, dealt);
  else hit = party->DamageOneByFormation(damage, (u32)direction, dealt);
  if (dealt == 0) {
    PlaySound(kSoundHitMiss);
    return 0;
  }
  if (kind->attackSound) PlayHitSound(kind->attackSound);
  if (hit) {
    if (kind->flags & MonsterKind::kThief) StealIntoLoot(monster);
    if (poison > 0) hit->Poison((u8)(poison > 255 ? 255 : poison));
  }
  i32 death = 0;
  if (party->GetEffect(kEffectFirewall)) death = BurnAttacker(monster, dealt);
  RedrawPartySlots();
  return death;
}

void AdventureScreen::StealIntoLoot(MonsterInstance* monster) {
  Map* map = currentMap;
  if (!map) return;
  ItemList* loot = monster->lootPile ? map->FindPile(monster->lootPile) : nullptr;
  if (!loot) {
    // The pile comes first: with every pile id taken nothing is stolen,
    // so the item stays with its owner instead of vanishing.
    loot = new ItemList(game);
    const i32 id = map->AddPile(loot);
    if (!id) {
      delete loot;
      return;
    }
    monster->lootPile = (u8)id;
  }
  if (Item* item = game->party->StealItem()) loot->Insert(item);
}

i32 AdventureScreen::BurnAttacker(MonsterInstance* monster, i32 dealt) {
  Map* map = currentMap;
  MonsterKind* kind = game->monsterKinds->GetKind(monster->kind);
  MapCell* cell = map ? map->GetCell(monster->x, monster->y) : nullptr;
  if (!kind || !cell) return 0;
  kind->DamageByWeapon(monster, nullptr, cell, dealt / 2 + 1);
  // The blow's script may have left the map, monster and all.
  if (currentMap != map) return -1;
  RedrawView();
  if (game->canvas) game->canvas->Present();
  if (currentMap != map || map->monsters.IndexOf(monster) < 0) return -1;
  if (monster->hp != 0) return 0;
  // The pose and the hot spot are read before the death frees the monster.
  const u32 posed = (monster->flags & MonsterInstance::kAttackPose) != 0;
  RemoveMonsterHotSpot(monster);
  const i32 death = kind->KillMonster(monster, cell);
  if (death == -1) {
    if (posed) EndViewAnimation();
    RedrawView();
    return -1;
  }
  if (death != 0) {
    // Out of its cell the monster is drawn no more: its pose ends here.
    EndMonsterAttackPose(monster);
    // The dying monster's talk opens with this screen kept under it.
    arg1 = 1;
    arg2 = (uintptr_t)monster;
    kept = 1;
    return kScreenConversation;
  }
  return 0;
}
