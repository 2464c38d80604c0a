#include "adventure/AdventureScreen.h"
#include "content/Item.h"
#include "content/ItemKind.h"
#include "content/ItemList.h"
#include "content/Spell.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "platform/Fonts.h"
#include "platform/RecordIds.h"
#include "platform/TextHelpers.h"
#include "screens/character/CharacterScreen.h"
#include "screens/character/ItemActionRules.h"

// What the action key does to the item under the cursor on the items page:
// armour, weapons and quivers go on or come off, a potion is drunk, a
// spellbook teaches its spell. The words and the refusals are decided in
// ItemActionRules; this file applies them to the member and paints.

u32 CharacterScreen::ToggleEquipItem(Item* item, u32 infoOnly) {
  Character* member = activeMember;
  ItemKind* kind = KindOf(item);
  if (!member || !kind) return 0;
  String message;
  if (!kind->IsUsableBySex(member->IsMale())) {
    DrawItemGrid();
    ComposeSexRefusal(message, ShownName(member).CStr(), kind->flags, kind->slot);
    ShowActionMessage(message.CStr(), kSoundMessage);
    return 0;
  }
  if (infoOnly) {
    ShowHowWellUsed(item);
    return 0;
  }
  if (const char* refusal = EquipRefusal(ItemUserOf(member), kind->flags & kItemQuiver)) {
    ShowActionMessage(refusal, kSoundMessage);
    return 0;
  }
  if (kind->flags & (kItemArmour | kItemWeapon | kItemQuiver)) PutOnOrTakeOff(item, kind);
  return 0;
}

u32 CharacterScreen::ShowItemInfo() {
  if (SelectedItemShowsInfo()) ToggleEquipItem(selectedItem, 1);
  return 0;
}

u32 CharacterScreen::CheckQuaff(Character* member, Item* item) {
  (void)item;
  if (!member) return 0;
  if (const char* refusal = QuaffRefusal(ItemUserOf(member))) {
    ShowMemberRefusal(refusal, member);
    return 0;
  }
  return 1;
}

u32 CharacterScreen::QuaffPotion(Item* item) {
  Character* member = activeMember;
  ItemKind* kind = KindOf(item);
  if (!member || !kind) return 0;
  String name;
  u32 enchanted = 0, questItem = 0;
  GetItemName(kind, item, name, enchanted, questItem);
  member->Cure(item->variant);
  String tail;
  AppendPotionTail(tail, item->variant, member->hp, member->maxHp, member->sp, member->maxSp);
  String message;
  message.Format("%s quaffs %s %s%s.", ShownName(member).CStr(), Article(name.CStr()), name.CStr(), tail.CStr());
  PlayScreenSound(kSoundPotion);
  UseUpItem(item);
  DrawPartyStrip();
  DrawItemGrid();
  ShowMessage(message.CStr(), Fonts::kMedium, colours[kMessageGrey]);
  DrawSoftKeys();
  return 0;
}

u32 CharacterScreen::CheckLearnSpell(Character* member, Item* item) {
  ItemKind* kind = KindOf(item);
  if (!member || !kind) return 0;
  if (const char* refusal = LearnRefusal(ItemUserOf(member))) {
    ShowMemberRefusal(refusal, member);
    return 0;
  }
  // A book whose enchantment names no spell (0, or a bonus code a saved
  // item kept) can never be learnt and stays in the pack.
  const Spell* spell = kind->EnchantmentSpell(item->enchantment);
  const u32 learns =
      CanLearnSpell(spell ? 1 : 0, member->IsCaster() ? 1 : 0, spell ? member->GetClassValue(spell->school) : 0,
                    spell && member->KnowsSpell(spell->id) ? 1 : 0);
  if (learns) return view == kViewItems ? 1 : 0;
  ShowSelectedItemInfo();
  PlayScreenSound(kSoundMessage);
  return 0;
}

u32 CharacterScreen::LearnSpell(Item* item) {
  Character* member = activeMember;
  ItemKind* kind = KindOf(item);
  const Spell* spell = kind ? kind->EnchantmentSpell(item->enchantment) : nullptr;
  if (!member || !spell) return 0;
  member->LearnSpell(spell->id);
  String message;
  message.Format("The %s spell has been copied to the spellbook of %s.", spell->name ? spell->name : "",
                 ShownName(member).CStr());
  UseUpItem(item);
  PlayScreenSound(kSoundPage);
  DrawItemGrid();
  ShowMessage(message.CStr(), Fonts::kMedium, colours[kMessageGrey]);
  DrawSoftKeys();
  return 0;
}

// --- Helpers ---

ItemUser CharacterScreen::ItemUserOf(const Character* member) const {
  ItemUser user{};
  user.dead = member->IsDead() ? 1 : 0;
  user.paralysed = member->IsParalyzed() ? 1 : 0;
  user.roundRuns = PartyRoundRunning();
  user.mayAct = member->roundFlag ? 1 : 0;
  return user;
}

void CharacterScreen::ShowActionMessage(const char* text, u32 sound) {
  ShowMessage(text, Fonts::kMedium, colours[kMessageGrey]);
  PlayScreenSound(sound);
}

void CharacterScreen::ShowMemberRefusal(const char* refusal, const Character* member) {
  String message;
  message.Format(refusal, ShownName(member).CStr());
  ShowActionMessage(message.CStr(), kSoundMessage);
}

void CharacterScreen::ShowHowWellUsed(Item* item) {
  PlayScreenSound(kSoundClick);
  DrawItemGrid();
  if (activeMember->CanUseEffectively(item)) {
    ShowSelectedItemInfo();
    return;
  }
  // A carried item gets the sentence, which may hold the member's name; an
  // item in its slot the parenthesised remark.
  String message(activeMember->GetUseWarning(item, activeMember->IsEquipped(item) ? 0 : 1));
  message.ReplaceAll("%s", ShownName(activeMember).CStr());
  ShowMessage(message.CStr(), Fonts::kMedium, colours[kMessageGrey]);
}

void CharacterScreen::PutOnOrTakeOff(Item* item, ItemKind* kind) {
  Character* member = activeMember;
  const u32 putOn = member->IsEquipped(item) ? 0 : 1;
  if (!putOn) {
    member->Unequip(item);
  } else if (!member->Equip(item)) {
    // A kind with no slot to wear it in: nothing changed, so nothing is said to.
    PlayScreenSound(kSoundMessage);
    return;
  }
  PlayScreenSound(putOn ? kSoundWear : kSoundUnwear);
  DrawPaperDoll(kDollScreenX, 0);
  DrawItemGrid();
  String name;
  u32 enchanted = 0, questItem = 0;
  GetItemName(kind, item, name, enchanted, questItem);
  String message;
  ComposeEquipMessage(message, ShownName(member).CStr(), EquipVerb(kind->flags, kind->slot, putOn), name.CStr());
  if (putOn) message.Append(member->GetUseWarning(item, 0));
  ShowMessage(message.CStr(), Fonts::kMedium, colours[kMessageGrey]);
  DrawSoftKeys();
}

void CharacterScreen::UseUpItem(Item* item) {
  Character* member = activeMember;
  member->RemoveItem(item);
  delete item;
  BuildItemCells();
  SelectCell(CellAfterUsedUp(selectedCell, cellCount), member->inventory);
  // The cursor may have gone back to the new last cell, above the rows
  // shown: the grid scrolls back to show it.
  if (selectedItem && activeIndex >= 0 && activeIndex < 4 && gridColumns > 0 &&
      memberScroll[activeIndex] > selectedCell)
    memberScroll[activeIndex] = selectedCell - selectedCell % gridColumns;
}
