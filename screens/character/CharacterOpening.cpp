/*
 * Answers questions for the rest of the screen from the arguments alone, holding no state: Enter
 * takes the shop terms, the first member and the first view from here, and ShowMessage takes the
 * gold line and the text's top.
 */
#include "screens/character/CharacterOpening.h"

#include "content/ItemKind.h"
#include "screens/character/CharacterScreen.h"

namespace {

const u8 kClassMask = 0xE0;
const u8 kKindMask = 7;
// The shop kinds of a door and the goods each buys back.
const u8 kArmsShop = 4, kGoodsShop = 5, kArmourShop = 6;

}  // namespace

u32 CharacterOpening::FirstView(u32 withItems, u32 isShop, u32 rememberedPage) {
  if (withItems) return isShop ? kViewShopGoods : kViewContainer;
  // The range test relies on the remembered pages having consecutive view numbers.
  return rememberedPage >= kViewItems && rememberedPage <= kViewQuests ? rememberedPage : (u32)kViewItems;
}

CharacterOpening::ShopTerms CharacterOpening::ShopTermsOf(u8 state) {
  // Bits 3 and 4 fall outside both masks and change nothing. State 0x85 splits into class 0x80 and
  // kind 5, giving factor 4 and the magic shop's goods.
  ShopTerms terms = {2, 0};
  switch (state & kClassMask) {
    case 0x40: terms.priceFactor = 3; break;
    case 0x80:
    case 0xA0: terms.priceFactor = 4; break;
    default: break;
  }
  switch (state & kKindMask) {
    case kArmsShop: terms.buyMask = kItemSoldToBlacksmith; break;
    case kGoodsShop: terms.buyMask = kItemSoldToMagicShop; break;
    case kArmourShop: terms.buyMask = kItemSoldToArmoury; break;
    default: break;
  }
  return terms;
}

i32 CharacterOpening::FirstShownMember(i32 requested, const u32 occupied[kPartySlots]) {
  if (requested >= 0 && requested < kPartySlots && occupied[requested]) return requested;
  for (i32 slot = 0; slot < kPartySlots; ++slot)
    if (occupied[slot]) return slot;
  return -1;
}

u32 CharacterOpening::ShowsGoldLine(u32 view, u32 isShop) {
  // Tested before isShop, otherwise a shop would put gold over the spells.
  if (view == kViewSpells) return 0;
  if (isShop) return 1;
  return view == kViewItems || view == kViewGiveTo || view == kViewGiveAmount || view == kViewItemKeys ? 1 : 0;
}

i32 CharacterOpening::MessageTop(i32 lines) { return lines <= 2 ? 132 : 124; }
