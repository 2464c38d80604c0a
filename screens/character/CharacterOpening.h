#pragma once
#include "platform/Types.h"

// The character screen's own decisions about how it opens and frames a
// page: the first view, a shop's terms, the member shown first and where
// the message line stands. Plain rules over their inputs; nothing here
// draws or reads the game.
class CharacterOpening {
 public:
  static constexpr i32 kPartySlots = 4;

  // The view Enter opens on: a shop's goods (9), a container's or the
  // ground's items (7), or the page the party last looked at. A remembered
  // page that is not one of the four pages (a damaged save) opens the
  // items page.
  static u32 FirstView(u32 withItems, u32 isShop, u32 rememberedPage);

  // What a shop door's state byte says about its trade: bits 5-7 are its
  // class (0x40 prices at 3/2, 0x80 and 0xA0 at 4/2, anything else at 2/2),
  // bits 0-2 its kind, which names the goods it buys back.
  struct ShopTerms {
    u32 priceFactor;
    u32 buyMask;  // the item-kind flag of the goods bought, 0 for none
  };
  static ShopTerms ShopTermsOf(u8 state);

  // The slot shown first: the requested one when it holds a member, else
  // the first occupied slot (a request may name -1 or a slot left empty);
  // -1 for a party without members.
  static i32 FirstShownMember(i32 requested, const u32 occupied[kPartySlots]);

  // The party's gold goes with the message on the pages that trade or give
  // (items, receiver, give amount, the items popup) and in a shop, never
  // over the spell list.
  static u32 ShowsGoldLine(u32 view, u32 isShop);
  // A short message (at most two lines) stands lower in its box.
  static i32 MessageTop(i32 lines);
};
