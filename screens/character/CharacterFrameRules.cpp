/*
 * Turns a view number and a few plain facts into the grid size, key labels, titles and gold text
 * of the character screen. Nothing is kept between calls, so their order is free. A title takes
 * two steps: TitleSourceFor names the kind of text, then MemberPageTitle or ListAndMemberTitle
 * writes it. A view that a switch does not list gets a neutral answer: no change, null labels or
 * an empty title.
 */
#include "screens/character/CharacterFrameRules.h"

#include "content/ItemKind.h"
#include "core/Character.h"
#include "screens/character/CharacterScreen.h"

namespace CharacterFrameRules {

GridGeometry GridFor(u32 view, u32 isShop) {
  GridGeometry g;
  g.changes = 1;
  switch (view) {
    // A shop's cells are 60 pixels high to fit the price, against 40 for plain ones, so its 2 rows
    // take the same 120 pixels as 3 plain rows.
    case kViewItems: g.columns = 3; g.rows = isShop ? 2 : 3; g.rememberedPage = kViewItems; break;
    case kViewStatus:
    case kViewSpells:
    case kViewQuests: g.columns = 3; g.rows = 3; g.rememberedPage = view; break;
    // The container and shop goods views store the items page, not themselves, so a later plain
    // opening lands on the pack.
    case kViewContainer: g.columns = 4; g.rows = 3; g.rememberedPage = kViewItems; break;
    case kViewShopGoods: g.columns = 4; g.rows = 2; g.rememberedPage = kViewItems; break;
    default: g.changes = 0; break;
  }
  return g;
}

namespace {

// Weapons, quivers and shields are wielded; armour is worn; potions are
// drunk and spell books learnt. Anything else gets no centre label.
const char* ItemsCentreLabel(const SelectedItemFacts& item) {
  if (!item.present) return nullptr;
  // Shields are recognised by slot, and before the armour test, so one that also carries the
  // armour flag still says "wield" rather than "equip".
  if ((item.kindFlags & (kItemWeapon | kItemQuiver)) || item.slot == kSlotShield)
    return item.equipped ? "remove" : "wield";
  if (item.kindFlags & kItemArmour) return item.equipped ? "remove" : "equip";
  if (item.kindId == kKindPotion) return "drink";
  if (item.kindId == kKindSpellbook) return "learn";
  return nullptr;
}

SoftKeyLabels ShopLabels(u32 view, u32 selected) {
  SoftKeyLabels k;
  switch (view) {
    case kViewItems: k = {"to buy", selected ? "sell" : nullptr, 0, "exit"}; break;
    case kViewShopGoods: k = {"to sell", selected ? "buy" : nullptr, 0, "exit"}; break;
    case kViewSellAmount:
    case kViewBuyAmount: k = {nullptr, "ok", 0, "cancel"}; break;
    default: break;
  }
  return k;
}

}  // namespace

SoftKeyLabels SoftKeysFor(u32 view, u32 isShop, const SelectedItemFacts& item, u32 unsolvedOnly) {
  // The shop is settled first because the items view exists in both modes, and in a shop its
  // centre key sells instead of equipping.
  if (isShop) return ShopLabels(view, item.present);
  SoftKeyLabels k;
  switch (view) {
    case kViewItems: k = {"commands", ItemsCentreLabel(item), 10, "pages"}; break;
    case kViewStatus: k = {"commands", nullptr, 0, "pages"}; break;
    case kViewSpells: k = {"category", nullptr, 0, "pages"}; break;
    case kViewQuests: k = {unsolvedOnly ? "unsolved" : "all", "more", 0, "pages"}; break;
    case kViewGiveTo:
    case kViewReorder: k = {nullptr, nullptr, 0, "cancel"}; break;
    case kViewRename:
    case kViewGiveAmount:
    case kViewDropAmount: k = {nullptr, "ok", 0, "cancel"}; break;
    case kViewContainer: k = {"inventory", item.present ? "pick up" : nullptr, 15, "exit"}; break;
    case kViewStatusKeys: k = {nullptr, "cancel", 15, "pages"}; break;
    case kViewItemKeys: k = {nullptr, "cancel", 10, "pages"}; break;
    default: break;
  }
  return k;
}

const char* ListTitleFor(u32 view, u32 hasOwner, i32 ownerKind) {
  if (view == kViewShopGoods) return "Items in the shop";
  if (view == kViewItems) return "Items in the pack";
  if (!hasOwner) return nullptr;
  if (ownerKind >= 38 && ownerKind <= 41) return "Items on the shelf";
  if (ownerKind == 60 || ownerKind == 61) return "Items in the barrel";
  if (ownerKind == 71 || ownerKind == 72) return "Items in the vase";
  if (ownerKind == 133) return "Items on the statue";
  if (ownerKind == 145) return "Items on the stand";
  return "Items on the ground";
}

TitleSource TitleSourceFor(u32 view, u32 hasSelectedItem) {
  switch (view) {
    case kViewItems:
    case kViewStatus:
    case kViewSpells:
    case kViewQuests: return kTitleOfMember;
    case kViewContainer:
    case kViewShopGoods: return hasSelectedItem ? kTitleItemDescription : kTitleListAndMember;
    default: return kTitleEmpty;
  }
}

void MemberPageTitle(u32 view, const char* memberName, String& out) {
  const char* name = memberName ? memberName : "";
  // Clearing first makes an unlisted view yield an empty title instead of the caller's old text.
  out.Clear();
  switch (view) {
    case kViewItems: out.Format("Items of %s", name); break;
    case kViewStatus: out.Format("Status of %s", name); break;
    case kViewSpells: out.Format("Spells of %s\r(select a spell)", name); break;
    case kViewQuests: out = "Party Quests"; break;
    default: break;
  }
}

void ListAndMemberTitle(const char* listTitle, const char* memberName, String& out) {
  out.Format("%s\rActive member: %s", listTitle ? listTitle : "", memberName ? memberName : "");
}

// Relies on the four page views having consecutive values from items to quests; a view inserted
// between them would show gold too.
u32 ShowsGoldWithTitle(u32 view) { return view >= kViewItems && view <= kViewQuests ? 1 : 0; }

void GoldText(u32 gold, String& out) {
  // The larger limit is tested first, and the division drops the remainder: 9999 prints in full,
  // 10000 as 10K, 999999 as 999K and 1999999 as 1M.
  if (gold > 999999)
    out.Format("Party %c: %uM", kCoinSign, gold / 1000000);
  else if (gold > 9999)
    out.Format("Party %c: %uK", kCoinSign, gold / 1000);
  else
    out.Format("Party %c: %u", kCoinSign, gold);
}

u32 IsShownOnDoll(u32 slot, u32 kindFlags) {
  // A range test, so renumbering the slots between shield and weapon changes what the doll shows;
  // a quiver is refused whatever its slot.
  return slot >= kSlotShield && slot <= kSlotWeapon && !(kindFlags & kItemQuiver) ? 1 : 0;
}

}  // namespace CharacterFrameRules
