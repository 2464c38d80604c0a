/*
 * Picks message wording, refusals and the cursor's next cell purely from the values passed in, and
 * keeps no state between calls. The refusal functions test their reasons in order and return the
 * first that applies, so null means the action may go on. Two of them return formats that still
 * need the member's name, while the equip refusal is finished text.
 */
#include "screens/character/ItemActionRules.h"

#include <cstring>

#include "content/ItemKind.h"
#include "core/Character.h"
#include "platform/TextHelpers.h"

namespace {

// Armour is put on; a shield, though armour, is held like a weapon.
u32 IsWornArmour(u32 kindFlags, u32 slot) { return (kindFlags & kItemArmour) && slot != kSlotShield ? 1 : 0; }

}  // namespace

const char* EquipVerb(u32 kindFlags, u32 slot, u32 putOn) {
  // Armour is tested before the quiver flag, so an item carrying both is worded as armour.
  if (IsWornArmour(kindFlags, slot)) return putOn ? "equipped" : "removed";
  if (kindFlags & kItemQuiver) return putOn ? "selected" : "unselected";
  return putOn ? "wielded" : "removed";
}

void ComposeEquipMessage(String& out, const char* member, const char* verb, const char* itemName) {
  if (!member) member = "";
  if (!itemName) itemName = "";
  const size_t length = strlen(itemName);
  // The length is tested first, so an empty name never reads the character before its start.
  // "Boots" gives "equipped Boots." without an article.
  if (length > 0 && itemName[length - 1] == 's') out.Format("%s %s %s.", member, verb, itemName);
  else out.Format("%s %s %s %s.", member, verb, Article(itemName), itemName);
}

void ComposeSexRefusal(String& out, const char* member, u32 kindFlags, u32 slot) {
  out.Format("%s %s %s it.", member ? member : "", "can't", IsWornArmour(kindFlags, slot) ? "equip" : "wield");
}

const char* EquipRefusal(const ItemUser& user, u32 isQuiver) {
  if (user.roundRuns && !isQuiver) return "You can't take off/remove items during fight.";
  return nullptr;
}

const char* QuaffRefusal(const ItemUser& user) {
  // Death is tested before the round, so a dead member is never told that the round is the reason.
  if (user.dead) return "%s is dead.";
  if (user.roundRuns && !user.mayAct) return "%s has finished the attack round, so can't quaff a potion.";
  return nullptr;
}

const char* LearnRefusal(const ItemUser& user) {
  if (user.dead) return "%s is dead.";
  if (user.paralysed) return "%s is paralyzed.";
  if (user.roundRuns && !user.mayAct) return "%s has finished the attack round, so can't learn a spell.";
  return nullptr;
}

u32 CanLearnSpell(u32 spellExists, u32 isCaster, i32 schoolValue, u32 knowsSpell) {
  return spellExists && isCaster && schoolValue != 0 && !knowsSpell ? 1 : 0;
}

void AppendPotionTail(String& out, u32 potion, i32 hp, i32 maxHp, i32 sp, i32 maxSp) {
  switch (potion) {
    case 0:
    case 2: out.AppendFormat(" (sp: %u/%u)", (u32)sp, (u32)maxSp); break;
    case 3:
    case 5: out.AppendFormat(" (hp: %u/%u)", (u32)hp, (u32)maxHp); break;
    default: break;
  }
}

i32 CellAfterUsedUp(i32 selectedCell, i32 cellCount) {
  if (cellCount <= 0) return -1;
  // With the cursor on cell 4 of 5 and one cell gone, 4 is no longer below the count and the
  // result is 3. A cursor of -1 also lands on the last cell.
  if (selectedCell >= 0 && selectedCell < cellCount) return selectedCell;
  return cellCount - 1;
}
