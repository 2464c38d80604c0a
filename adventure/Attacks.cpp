// The attack command: a blow of the active member on the monster ahead or
// a bow's shot down the line of view, the blow handed to the monster's
// kind, the death that may follow, and the monsters named by the status
// area. Who may strike is BattleRules' decision.
#include "adventure/AdventureScreen.h"
#include "adventure/BattleRules.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "content/MonsterInstance.h"
#include "content/MonsterKind.h"
#include "content/MonsterKindTable.h"
#include "content/SpellTable.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "core/Party.h"
#include "core/ScreenId.h"
#include "mapobjects/InteractAction.h"
#include "platform/Canvas.h"
#include "platform/DrawableName.h"
#include "platform/RandomGenerator.h"

namespace {

// The plain hit: the spell an arrow flies as.
const u32 kArrowSpell = 0;

const char* const kBackRowRefusal = "Only the first two characters can hit during a battle.";

}  // namespace

u32 AdventureScreen::Attack() {
  if (messageShown) {
    // The press only takes the message away.
    ShowMessage(nullptr, defaultMessageColour);
    RedrawView();
    CheckLevelUp();
    return 0;
  }
  Party* party = game ? game->party : nullptr;
  if (!party || !currentMap || IsHoldingPartyActions()) return 0;
  // The first press with nobody chosen only chooses.
  if (ChooseActiveMemberIfNone()) return 0;
  const i32 slot = activeCharacter;
  Character* member = party->members[slot];
  switch (BattleRules::CheckAttacker(*party, slot, roundFlag)) {
    case BattleRules::kAttackAllowed: break;
    case BattleRules::kAttackBackRow:
      ShowBattleMessage(kBackRowRefusal, nullptr);
      RedrawView();
      return 0;
    case BattleRules::kAttackFinished:
      ShowBattleMessage("%s has finished this round.", member);
      RedrawView();
      return 0;
    case BattleRules::kAttackDead: ShowRefusalOverTheLegend("%s is dead.", member); return 0;
    case BattleRules::kAttackParalysed: ShowRefusalOverTheLegend("%s is paralyzed.", member); return 0;
    case BattleRules::kAttackNoMember: return 0;
  }
  if (member->HasTwoHandedWeapon()) return ShootArrow();

  MapCell* front = GetViewCell(2, 1);
  if (!front) return 0;
  if (!front->monster[0]) {
    // Nothing to strike: the blow goes to what the cell holds.
    const u32 result = Interact(kActionHit, front, kTargetObject | kTargetWall | kTargetMonster, 0, nullptr);
    return OpenRequestedConversation(result);
  }
  if (!roundFlag) StartRound(slot);
  member->roundFlag = 0;
  RedrawPartySlots();
  Map* map = currentMap;
  MeleeHitFrontMonster(front, slot, member);
  // A hit script may have sent the party elsewhere: the cell is gone.
  if (currentMap != map) return OpenRequestedConversation(0);
  RedrawView();
  if (game->canvas) game->canvas->Present();
  const i32 death = CheckFrontMonsterDeath(front, slot);
  if (death < 0) {
    if (!EndRoundIfClear()) NextActor();
    return 0;
  }
  NextActor();
  return (u32)death;
}

void AdventureScreen::ShowBattleMessage(const char* format, const Character* member) {
  String text;
  if (member)
    text.Format(format, DrawableName::Of(member->name).CStr());
  else
    text.Assign(format);
  ShowMessage(text.CStr(), defaultMessageColour);
  PlaySound(kSoundMessage);
}

void AdventureScreen::ShowRefusalOverTheLegend(const char* format, const Character* member) {
  ShowBattleMessage(format, member);
  softKeysFromBeforeMessage = 1;
  // A box holds the ticks that would draw the bar: the refusal would go
  // unseen and the next soft key take it away. A paint lays the bar under
  // the box.
  if (const u32 box = OpenViewBox()) {
    DrawMessageBar();
    DrawViewBox(box);
  }
}

u32 AdventureScreen::ShootArrow() {
  Party* party = game ? game->party : nullptr;
  Character* member = party && activeCharacter >= 0 && activeCharacter < kPartySize ? party->members[activeCharacter]
                                                                                    : nullptr;
  if (!member) return 0;
  Item* quiver = member->GetEquipped(kSlotQuiver);
  if (!quiver) {
    ShowRefusalOverTheLegend("%s doesn't have a selected quiver.", member);
    return 0;
  }
  if (quiver->amount == 0) {
    ShowRefusalOverTheLegend("%s drops an empty quiver.", member);
    member->RemoveItem(quiver);
    delete quiver;
    return 0;
  }
  --quiver->amount;
  if (!roundFlag) {
    // With nothing ahead to shoot at, the round ends again at once; the
    // arrow flies all the same.
    StartRound(activeCharacter);
    EndRoundIfClear();
  }
  member->roundFlag = 0;
  RedrawPartySlots();
  LaunchArrow(member, quiver);
  return 0;
}

u32 AdventureScreen::LaunchArrow(Character* member, Item* quiver) {
  Spell* arrow = game->spells ? game->spells->GetSpell(kArrowSpell) : nullptr;
  ItemKind* arrows = game->items ? game->items->GetKind(kKindQuiver) : nullptr;
  const i32 colour = arrows ? arrows->GetVariantColour(quiver->variant) : 0;
  actor = member;
  const u32 started =
      StartFlyingEffect(arrow, 0, 0, 1, BattleRules::ArrowXOffset(activeCharacter), nullptr, colour);
  // Only a flight that really started holds the party until it lands.
  if (started) {
    flyingEffect->shooter = member;
    flyingEffect->quiver = quiver;
    BeginViewAnimation();
  }
  PlayBowSound(member->GetEquipped(kSlotWeapon));
  return started;
}

void AdventureScreen::PlayBowSound(const Item* weapon) {
  PlaySound(weapon && weapon->kind == kKindShortBow ? kSoundHitBowShort : kSoundHitBowLong);
}

MonsterInstance* AdventureScreen::CellMonster(MapCell* cell, i32 index) {
  if (!cell || !currentMap || index < 0 || index > 1 || !cell->monster[index]) return nullptr;
  return currentMap->FindMonster(cell->monster[index]);
}

void AdventureScreen::MeleeHitFrontMonster(MapCell* cell, i32 slot, Character* member) {
  if (!cell || !member) return;
  i32 damage = 0;
  Item* weapon = member->RollDamage(damage);
  HitMonster(cell->monster[BattleRules::MeleeTargetIndex(*cell, slot)], cell, weapon, damage);
}

i32 AdventureScreen::HitMonster(i32 monsterId, MapCell* cell, Item* weapon, i32 damage) {
  MonsterInstance* monster = currentMap && monsterId ? currentMap->FindMonster(monsterId) : nullptr;
  MonsterKind* kind = monster && game->monsterKinds ? game->monsterKinds->GetKind(monster->kind) : nullptr;
  if (!kind) return 0;
  return kind->DamageByWeapon(monster, weapon, cell, damage);
}

i32 AdventureScreen::ShootMonster(Character* caster, MonsterInstance* monster, MapCell* cell) {
  MonsterKind* kind = monster && game && game->monsterKinds ? game->monsterKinds->GetKind(monster->kind) : nullptr;
  if (!kind) return 0;
  // The arrow in flight is the shooter's, from the quiver it left, even
  // when another member was chosen while it flew.
  Character* shooter = flyingEffect && flyingEffect->shooter ? flyingEffect->shooter : caster;
  Item* quiver = nullptr;
  if (flyingEffect && flyingEffect->shooter)
    quiver = shooter->IsEquipped(flyingEffect->quiver) ? flyingEffect->quiver : nullptr;
  else if (shooter)
    quiver = shooter->GetEquipped(kSlotQuiver);
  i32 damage = 0;
  if (shooter) shooter->RollDamage(damage);
  // The arrows add the damage of their variant of the quiver kind.
  const ItemKind* arrows = quiver && game->items ? game->items->GetKind(kKindQuiver) : nullptr;
  if (arrows) {
    i32 ac = 0, low = 0, high = 0, value = 0;
    arrows->GetBaseStats(quiver->variant, ac, low, high, value);
    damage += low + (game->random ? game->random->Next(high - low) : 0);
  }
  return kind->DamageByWeapon(monster, quiver, cell, damage);
}

i32 AdventureScreen::CheckFrontMonsterDeath(MapCell* cell, i32 slot) {
  if (!cell) return 0;
  return CheckMonsterDeath(cell->monster[BattleRules::MeleeTargetIndex(*cell, slot)], cell);
}

i32 AdventureScreen::CheckMonsterDeath(i32 monsterId, MapCell* cell, u32 noFlight) {
  MonsterInstance* monster = currentMap && monsterId ? currentMap->FindMonster(monsterId) : nullptr;
  MonsterKind* kind = monster && game->monsterKinds ? game->monsterKinds->GetKind(monster->kind) : nullptr;
  if (!kind || monster->hp != 0) return 0;
  // The monster is about to leave its cell for good: nothing will draw it
  // again, so its hot spot and the animation its attack pose holds go
  // now, while it still exists. The kind frees a monster that is removed.
  RemoveMonsterHotSpot(monster);
  EndMonsterAttackPose(monster);
  const i32 result = kind->KillMonster(monster, cell);
  if (result == 0) return 0;
  if (result < 0) {
    RedrawView(noFlight);
    return -1;
  }
  // A dying talk: the conversation shows the monster, this screen waits.
  arg1 = 1;
  arg2 = (uintptr_t)monster;
  kept = 1;
  return kScreenConversation;
}

void AdventureScreen::ClearFrontTargets() {
  frontTargetDepth = 0;
  frontTargetsValid = 0;
  frontTargetCount = 0;
  for (i32 i = 0; i < kMaxFrontTargets; ++i) {
    frontTargetNames[i].Clear();
    frontTargets[i] = nullptr;
  }
}

void AdventureScreen::AddFrontTarget(const char* name, MonsterInstance* monster, i32 depth) {
  // The view is painted from the back: a nearer depth starts the targets
  // again, so the names are of the monsters the party faces.
  if (depth != frontTargetDepth) ClearFrontTargets();
  frontTargetDepth = depth;
  frontTargetsValid = 1;
  // The first place, then the second; a third monster at the same depth
  // takes the second. A monster without a name still takes its place.
  const i32 place = frontTargetCount == 0 ? 0 : 1;
  frontTargetNames[place].Assign(name ? name : "");
  frontTargets[place] = monster;
  frontTargetCount = (u32)place + 1;
}
