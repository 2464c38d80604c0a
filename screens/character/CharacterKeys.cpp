#include "adventure/AdventureScreen.h"
#include "adventure/ConversationScreen.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "platform/GameKey.h"
#include "platform/RecordIds.h"
#include "platform/TextHelpers.h"
#include "screens/GameScreens.h"
#include "screens/character/CharacterScreen.h"
#include "screens/character/PartyOrderRules.h"

namespace {

// The party slot a digit key names, -1 for any other key.
i32 SlotOfDigit(u32 key) { return key >= '1' && key <= '4' ? (i32)(key - '1') : -1; }

}  // namespace

// The rules are tried in order; the first that applies decides.
u32 CharacterScreen::HandleSoftKeyLayoutKeys(u32 key, u32* extra) {
  if (view == kViewRename) return HandleRenameKey(key, extra);
  if (key == kKeyStar) return Close();
  if (key == kKeyPound) return HandlePound();
  const i32 slot = SlotOfDigit(key);
  if (view == kViewGiveTo) {
    if (slot >= 0) return FinishGive(slot);
    return key == kKeySoftRight ? FinishGive(activeIndex) : 0;
  }
  if (view >= kViewGiveAmount && view <= kViewBuyAmount) return HandleQuantityKeys(key, extra);
  if ((view == kViewStatus || (view == kViewItems && !isShop)) && key == kKeySoftLeft) {
    view = view == kViewStatus ? kViewStatusKeys : kViewItemKeys;
    PlayScreenSound(kSoundMessage);
    Draw();
    return 0;
  }
  if (view == kViewReorder) {
    if (slot >= 0) return FinishReorder(slot);
    return key == kKeySoftRight ? FinishReorder(-1) : 0;
  }
  if (slot >= 0) {
    // The shown member's digit closes the screen; another's switches to
    // them, and the key goes on through the page's own rules.
    if (slot == activeIndex) return Close();
    // A key popup has no member of its own: the digit closes it first, so
    // the page under it takes the new member as its own digit would (the
    // items page its cells, its cursor and the line under the grid, the
    // status page its title).
    if (ShownMemberAt(slot)) CloseKeyPopup();
    SelectActiveMember(slot, 1);
  }
  if (isShop) return HandleShopKeys(key, extra);
  switch (view) {
    case kViewItemKeys:
    case kViewItems: return HandleItemsKeys(key, extra);
    case kViewStatusKeys:
      view = kViewStatus;
      Draw();
      if (key == kKeyAction || key == kKeySoftLeft) {
        PlayScreenSound(kSoundMessage);
        return 0;
      }
      return HandleStatusKeys(key, extra);
    case kViewStatus:
      if (key != kKeySoftRight) return HandleStatusKeys(key, extra);
      SetView(kViewSpells);
      Draw();
      return 0;
    case kViewSpells:
      if (key != kKeySoftRight) return HandleSpellKeys(key, extra);
      SetView(kViewQuests);
      return 0;
    case kViewQuests:
      if (key != kKeySoftRight) return HandleQuestKeys(key, extra);
      SetView(kViewItems);
      return 0;
    case kViewContainer: return HandleContainerKeys(key, extra);
    default: return 0;
  }
}

void CharacterScreen::CloseKeyPopup() {
  if (view == kViewItemKeys) view = kViewItems;
  else if (view == kViewStatusKeys) view = kViewStatus;
}

u32 CharacterScreen::HandleRenameKey(u32 key, u32* extra) {
  const i32 result = renameDialog.HandleKey(key, extra);
  if (result != TextInputDialog::kDone && result != TextInputDialog::kCancelled) return 0;
  const char* typed = result == TextInputDialog::kDone ? renameDialog.TrimmedText() : nullptr;
  // A blank name would leave the member nameless: the old one stays.
  if (activeMember && PartyOrderRules::AcceptsName(typed)) {
    delete[] activeMember->name;
    activeMember->name = StrDup(typed);
  }
  view = kViewStatus;
  PlayScreenSound(kSoundMessage);
  Draw();
  DrawTitle();
  return 0;
}

u32 CharacterScreen::HandlePound() {
  // A conversation the closing opened will not be shown now: it ends here,
  // or it would open, stale, at the next talk.
  if (Close() == kScreenConversation && game && ConversationScreenOf(*game))
    ConversationScreenOf(*game)->Leave(kScreenTitle);
  arg1 = 1;  // tells the title menu a game is in progress
  arg2 = 0;
  kept = 0;
  return kScreenTitle;
}

u32 CharacterScreen::HandleShopKeys(u32 key, u32* extra) {
  if (key == kKeySoftRight) return Close();
  if (view == kViewItems) {
    if (key == kKeyAction && selectedItem) return SellItem();
    if (key == kKeySoftLeft) return BuyItem();
  } else if (view == kViewShopGoods) {
    if (key == kKeyAction && selectedItem) return BuyItem();
    if (key == kKeySoftLeft) return SellItem();
  } else {
    return 0;
  }
  MoveShopCursor(key, extra);
  return 0;
}

u32 CharacterScreen::HandleItemsKeys(u32 key, u32* extra) {
  if (view == kViewItemKeys) {
    // Any key closes the popup; the action and left keys do nothing more.
    view = kViewItems;
    Draw();
    if (key == kKeyAction || key == kKeySoftLeft) {
      PlayScreenSound(kSoundMessage);
      return 0;
    }
  }
  if (key == kKeyAction && selectedItem) return HandleItemAction(key, extra);
  if (key == '7') return ShowItemInfo();
  if (key == kKeySoftRight) {
    SetView(kViewStatus);
    return 0;
  }
  if (selectedItem && (key == '5' || key == '6')) {
    PlayScreenSound(kSoundMessage);
    return key == '5' ? GiveCommand() : DropItem();
  }
  MoveItemCursor(key, extra);
  return 0;
}

u32 CharacterScreen::HandleItemAction(u32 key, u32* extra) {
  ItemKind* kind = catalogue ? catalogue->GetKind(selectedItem->kind) : nullptr;
  const u32 flags = kind ? kind->flags : 0;
  if (flags & (kItemArmour | kItemWeapon | kItemQuiver)) return ToggleEquipItem(selectedItem, 0);
  if (selectedItem->kind == kKindPotion) return CheckQuaff(activeMember, selectedItem) ? QuaffPotion(selectedItem) : 0;
  if (selectedItem->kind == kKindSpellbook)
    return CheckLearnSpell(activeMember, selectedItem) ? LearnSpell(selectedItem) : 0;
  MoveItemCursor(key, extra);
  return 0;
}

u32 CharacterScreen::HandleContainerKeys(u32 key, u32* extra) {
  if (key == kKeyAction && selectedItem) return TakeItem(1);
  if (key == kKeySoftLeft) {
    SetView(kViewItems);
    Draw();
    return 0;
  }
  if (key == kKeySoftRight) return Close();
  MoveContainerCursor(key, extra);
  return 0;
}

// The digits of the status page: '5'-'8' spend a raise on Str, Dex, End or
// Int, '9' renames, '0' reorders the party.
u32 CharacterScreen::HandleStatusKeys(u32 key, u32* extra) {
  (void)extra;
  if (key >= '5' && key <= '8' && activeMember) {
    const u32 attribute = key - '5';
    const i32 allowances[4] = {activeMember->strAllowance, activeMember->dexAllowance, activeMember->endAllowance,
                               activeMember->intAllowance};
    if (allowances[attribute] <= 0) return 0;
    activeMember->RaiseAttribute(attribute);
    PlayScreenSound(kSoundMessage);
    Draw();
  } else if (key == '0') {
    ReorderCommand();
    PlayScreenSound(kSoundMessage);
    Draw();
  } else if (key == '9') {
    StartRename();
    PlayScreenSound(kSoundMessage);
  }
  return 0;
}
