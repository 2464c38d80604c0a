// What a monster kind does in a fight: its melee roll and spell choice,
// the damage its monsters take from weapons and spells, paralysis and
// curses, and a monster's death.
#include "content/Item.h"
#include "content/ItemKind.h"
#include "content/MonsterInstance.h"
#include "content/MonsterKind.h"
#include "content/Spell.h"
#include "content/SpellTable.h"
#include "core/AdventureServices.h"
#include "core/ConversationServices.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/ScriptContext.h"
#include "core/ScriptEngine.h"
#include "mapobjects/InteractAction.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapLink.h"
#include "platform/RandomGenerator.h"

namespace {

// Resistance entries the rules name, by spell id.
const int kParalyzeSpell = 15;
const int kCurseSpell = 17;
const int kPoisonCloudSpell = 19;
const u8 kPoisonedArrowVariant = 2;
// A kind whose spell chances can never win (all 0) would draw for ever:
// after this many draws the last one is cast.
const int kSpellDrawLimit = 1000;

// Without a game or generator every draw is 0, so the rolls still give a result.
i32 Random(GameCore* game, i32 n) { return game && game->random ? game->random->Next(n) : 0; }

// Takes a 64-bit value so that the subtraction before it cannot overflow, and limits it to the i16
// range instead of letting it wrap.
i16 SaturatedHp(i64 hp) { return (i16)(hp < -32768 ? -32768 : hp > 32767 ? 32767 : hp); }

u8 ClampByte(i32 n) { return (u8)(n < 0 ? 0 : n > 255 ? 255 : n); }

// v - v x percent / 100: what is left after a resistance.
i32 Resisted(i32 v, i32 percent) { return v - (i32)((i64)v * percent / 100); }

}  // namespace

Map* MonsterKind::CurrentMap() const {
  AdventureServices* adventure = game ? game->adventure : nullptr;
  return adventure ? adventure->CurrentMap() : nullptr;
}

// Runs the script tied to the monster's link for this action. Returns 1 when a script ran and 0
// when there was none or it could not be prepared. Callers must test mapChanged before they touch
// the monster again.
i32 MonsterKind::RunLink(MonsterInstance* monster, u32 action, MapCell* cell, u32 outputMode, u32& mapChanged) {
  mapChanged = 0;
  Map* map = CurrentMap();
  MapArea* area = map && monster && monster->link ? map->FindArea(monster->link) : nullptr;
  MapLink* link = area ? map->FindLink(area->id, (i32)action) : nullptr;
  if (!link || !game->scriptEngine || !game->PrepareScript(area, action, cell, outputMode)) return 0;
  // Kept from before the run, because a changed cell array shows that the contents were replaced
  // even if the map pointer is the same.
  const MapCell* cellsBefore = map->cells;
  if (link->text) game->scriptEngine->RunSource(link->text, game->scriptContext);
  else game->scriptEngine->RunTokens(&link->tokens, game->scriptContext);
  // The script may have moved the party: the map it left has freed its
  // monsters and cells, this one among them.
  mapChanged = CurrentMap() != map || map->cells != cellsBefore;
  return 1;
}

// Stores the hit where the script can reach it before RunLink is called. The weapon fields are
// cleared so that an earlier weapon hit cannot be mistaken for part of this one.
void MonsterKind::SetPendingSpell(Spell* spell, i32 level, i32 amount) {
  pendingDamage = amount;
  pendingLevel = level;
  pendingSpellName.Assign(spell && spell->name ? spell->name : "");
  pendingSpell = spell;
  pendingWeaponTag.Clear();
  pendingWeapon = nullptr;
}

void MonsterKind::SetPendingWeapon(Item* weapon, i32 amount) {
  pendingDamage = amount;
  pendingSpellName.Clear();
  pendingSpell = nullptr;
  pendingWeaponTag.Assign(weapon && weapon->tag ? weapon->tag : "");
  pendingWeapon = weapon;
}

// For level 10 with percentages 50 and 150, low is 5, high is 15 and spread is 11. The damage is
// then 5 plus a draw of 10, plus one draw of 11 and minus another.
i32 MonsterKind::RollAttack(const MonsterInstance* monster, i32& outPoison) {
  outPoison = 0;
  if (!monster) return 0;
  const i32 level = monster->level;
  const i32 low = level * damageMinPercent / 100;
  const i32 high = level * damageMaxPercent / 100;
  const i32 spread = (level > 5 ? level : 5) + 1;
  // Three draws, in this order.
  i32 damage = low + Random(game, high - low);
  damage += Random(game, spread);
  damage -= Random(game, spread);
  // The chance grows with the level above 1: level 5 with poisonChance 10 compares 40 with a draw
  // of 100. The strength is level / 6 + 1, so level 12 gives 3, and from level 24 it stays at 5.
  if ((flags & kPoisonous) && (level - 1) * poisonChance > Random(game, 100)) {
    const i32 strength = level / 6 + 1;
    outPoison = strength < 5 ? strength : 5;
  }
  // A weak monster's roll can fall below 0: that is a miss, not a heal.
  return damage > 0 ? damage : 0;
}

Spell* MonsterKind::PickSpell() {
  if (spellCount == 0 || !game || !game->spells) return nullptr;
  // The stored count is limited to the array size, so pick stays within spells.
  const u32 count = spellCount < (u32)kMaxSpells ? spellCount : (u32)kMaxSpells;
  i32 pick = 0;
  for (int draw = 0; draw < kSpellDrawLimit; ++draw) {
    pick = Random(game, (i32)count);
    const i32 roll = Random(game, 100);
    // A slot is drawn evenly and then kept or rejected by its own chance; a rejection draws a new
    // slot too. Spells with higher chances are therefore cast more often, though the chances need
    // not add up to 100.
    if (spells[pick].chance >= roll) break;
  }
  return game->spells->GetSpell(spells[pick].spellId);
}

// Armour is subtracted first, then the resistance percentage. A blow of 20 on a level 10 monster
// with armourPercent 50 and weapon resistance 20 becomes 15 and then 12. Enchantment, curse and
// paralysis change that figure before the hit script sees it. The return value is the pending
// damage after the script.
i32 MonsterKind::DamageByWeapon(MonsterInstance* monster, Item* weapon, MapCell* cell, i32 damage) {
  if (!monster) return 0;
  const i32 level = monster->level;
  i32 d = damage - level * armourPercent / 100;
  if (d > 0 && resistance[kWeaponResistance]) d = Resisted(d, resistance[kWeaponResistance]);
  if (d > 0 && weapon) {
    const int quiver = weapon->kind == kKindQuiver;
    // Undead take the bonus of a weapon made against them or half as much again from holy arrows;
    // other arrows and unenchanted weapons do half damage. From 12, a holy arrow makes 18 and a
    // plain sword 6. Poison is only tried on monsters that are not undead.
    if (flags & kUndead) {
      if (weapon->enchantment == kBonusToUndead) d += (i32)((i64)weapon->amount * d / 100);
      else if (quiver && weapon->variant == kHolyArrowVariant) d += d / 2;
      else if (quiver || weapon->enchantment == 0) d /= 2;
    } else {
      i32 poison = 0;
      if (weapon->enchantment == kBonusPoisonDamage) poison = weapon->amount;
      else if (quiver && weapon->variant == kPoisonedArrowVariant) poison = 1 + Random(game, 3);
      poison = Resisted(poison, resistance[kPoisonCloudSpell]);
      if (poison > 0) monster->Poison(ClampByte(poison));
    }
  }
  // The curse counts even when armour stopped the blow: with d at 0, a curse of 10 still adds 3.
  if (monster->curseAmount) d += monster->curseAmount / 5 + 1;
  if (monster->IsParalysed() && d > 0) d += d / 10 + 1;
  SetPendingWeapon(weapon, d > 0 ? d : 0);
  u32 mapChanged = 0;
  const i32 ran = RunLink(monster, kActionHit, cell, ScriptContext::kOutputDropped, mapChanged);
  // The monster may have been freed with its map, so nothing below may use it.
  if (mapChanged) return pendingDamage;
  if (pendingDamage == 0) {
    if (AdventureServices* adventure = game ? game->adventure : nullptr) adventure->PlaySound(kSoundHitMiss);
  } else if (!ran) {
    // Reached only when no script ran; a script that did run replaces the built-in hit.
    ApplyWeaponHit(monster);
  }
  return pendingDamage;
}

i32 MonsterKind::DamageBySpell(MonsterInstance* monster, Spell* spell, MapCell* cell, i32 level, i32 damage) {
  if (!monster) return 0;
  const u32 spellId = spell ? spell->id : 0;
  // The spell id is the index into the resistances; ids beyond the table meet no resistance.
  i32 d = spellId < (u32)kResistances ? Resisted(damage, resistance[spellId]) : damage;
  const i32 curse = monster->curseAmount;
  // Each curse point adds 5 percent, plus 1 at the end: damage 20 under a curse of 10 becomes 31.
  // Paralysis then adds a fifth and 1, which makes 38.
  if (curse && d >= 1) d += (i32)((i64)d * curse * 5 / 100) + 1;
  if (monster->IsParalysed() && d > 0) d += d / 5 + 1;
  SetPendingSpell(spell, level, d > 0 ? d : 0);
  u32 mapChanged = 0;
  const i32 ran = RunLink(monster, kActionSpellHit, cell, ScriptContext::kOutputDropped, mapChanged);
  if (mapChanged) return pendingDamage;
  if (pendingDamage != 0 && !ran) ApplySpellHit(monster);
  return pendingDamage;
}

i32 MonsterKind::ParalyzeMonster(MonsterInstance* monster, Spell* spell, MapCell* cell, i32 level, i32 rounds) {
  if (!monster) return 0;
  const i32 resist = resistance[kParalyzeSpell];
  const i32 n = Resisted(rounds, resist);
  // Resisted cuts the fraction off the part taken away, so 1 round at 50 percent resistance stays
  // 1. At 100 percent nothing is left and the spell fails before any script runs.
  if (Resisted(level, resist) == 0 || n == 0) return 0;
  SetPendingSpell(spell, level, n);
  u32 mapChanged = 0;
  const i32 ran = RunLink(monster, kActionSpellHit, cell, ScriptContext::kOutputDropped, mapChanged);
  if (mapChanged || pendingDamage == 0) return pendingDamage;
  if (!ran) monster->StartHitFlash();
  // Limited to a byte, so 300 rounds are stored as 255 instead of wrapping to a small number.
  monster->SetParalysis(ClampByte(n + 1));
  return pendingDamage;
}

i32 MonsterKind::CurseMonster(MonsterInstance* monster, Spell* spell, MapCell* cell, i32 level, i32 rounds) {
  if (!monster) return 0;
  const i32 resist = resistance[kCurseSpell];
  // Level and rounds are reduced separately: the level becomes the curse's strength and the rounds
  // its length.
  const i32 amount = Resisted(level, resist);
  const i32 n = Resisted(rounds, resist);
  if (amount == 0 || n == 0) return 0;
  SetPendingSpell(spell, level, n);
  u32 mapChanged = 0;
  const i32 ran = RunLink(monster, kActionSpellHit, cell, ScriptContext::kOutputDropped, mapChanged);
  if (mapChanged || pendingDamage == 0) return pendingDamage;
  if (!ran) monster->StartHitFlash();
  // The rounds are what the hit script left.
  monster->SetCurse(ClampByte(amount), ClampByte(pendingDamage));
  return pendingDamage;
}

void MonsterKind::ApplyWeaponHit(MonsterInstance* monster) {
  if (!monster || pendingDamage == 0) return;
  const i16 hp = SaturatedHp((i64)monster->hp - pendingDamage);
  // Health stops at exactly 0, the value KillMonster tests for.
  monster->hp = hp < 0 ? 0 : hp;
  // A countdown of 2 becomes 5, while one of 3 or more is left alone, so quick hits do not pile
  // up.
  if (monster->hitCountdown < 3) monster->hitCountdown += 3;
  monster->flags |= MonsterInstance::kHitFlash;
  if (AdventureServices* adventure = game ? game->adventure : nullptr) adventure->PlayWeaponSound(pendingWeapon);
}

void MonsterKind::ApplySpellHit(MonsterInstance* monster) {
  if (!monster || pendingDamage == 0) return;
  const i16 hp = SaturatedHp((i64)monster->hp - pendingDamage);
  monster->hp = hp < 0 ? 0 : hp;
  AdventureServices* adventure = game ? game->adventure : nullptr;
  if (adventure && adventure->IsMonsterHotSpot(monster)) monster->StartHitFlash();
  // Poison strength follows the caster's pending level: level 20 gives 20 / 8 + 1 = 3.
  if (pendingSpell && (pendingSpell->flags & kSpellPoisons)) monster->Poison(ClampByte(pendingLevel / 8 + 1));
}

// Returns 0 when the monster is not at zero health or there is no map, 3 when a talk opens and the
// monster must stay for it, and -1 when the monster is gone. After -1 the caller must not use the
// pointer.
i32 MonsterKind::KillMonster(MonsterInstance* monster, MapCell* cell) {
  Map* map = CurrentMap();
  if (!monster || monster->hp != 0 || !map) return 0;
  // The party shows what it gained in the message bar, whatever output
  // the last script run left the host with.
  if (game->scriptContext) game->scriptContext->outputMode = ScriptContext::kOutputMessageBar;
  // Level 12 with xpPercent 250 gives 30 points.
  game->AddPartyXp((i32)((i64)monster->level * xpPercent / 100));

  // Copied now because the death script may free the monster, and the link is still needed
  // afterwards.
  const u8 linkId = monster->link;
  MapArea* linkArea = linkId ? map->FindArea(linkId) : nullptr;
  ConversationServices* conversation = game->conversation;
  if (linkArea) {
    u32 mapChanged = 0;
    if (map->FindLink(linkId, (i32)kActionMonsterDeath) && conversation) {
      // The talk is started before the script runs, since the script's output goes to the
      // conversation.
      conversation->StartMonsterTalk(monster);
      RunLink(monster, kActionMonsterDeath, cell, ScriptContext::kOutputConversation, mapChanged);
    }
    // The area is looked up again: the script may have changed the map.
    if (MapArea* area = map->FindArea(linkId)) area->state = 1;
    if (mapChanged) {
      // The party left: the monster went with the map's contents, and its
      // talk has no one to show.
      if (conversation) conversation->DropTalk();
      game->tickHold = 0;
      return -1;
    }
  }

  if (map->IsNextToParty(monster->x, monster->y) && (flags & kPoisonBurst)) {
    AdventureServices* adventure = game->adventure;
    Spell* cloud = game->spells ? game->spells->GetSpell(kPoisonCloudSpell) : nullptr;
    if (cloud && adventure->StartIncomingEffect(cloud, monster->level, this)) {
      adventure->BeginViewAnimation();
      adventure->PlayCastSound(cloud);
    }
  }
  map->RemoveMonsterFromCell(monster);
  // Without a given cell the loot falls where the monster stood.
  if (monster->lootPile) map->DropMonsterLoot(monster, cell ? cell : map->GetCell(monster->x, monster->y));

  if (linkArea && conversation && conversation->HasPendingText()) {
    // The conversation screen removes the monster when the talk ends.
    conversation->OpenMonsterTalk();
    return 3;
  }
  map->RemoveMonster(monster);
  if (conversation) conversation->DropTalk();
  game->tickHold = 0;
  return -1;
}
