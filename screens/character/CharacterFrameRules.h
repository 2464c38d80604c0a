#pragma once
#include "platform/String.h"
#include "platform/Types.h"

// The character screen's frame decisions: grid sizes, soft-key labels, the
// list's name, the title line, the gold line and which worn items the
// paper doll shows. They take plain values and draw nothing.
namespace CharacterFrameRules {

// The grid of a view and the page the party remembers for the next plain
// opening. Views without a grid of their own keep what was set before.
struct GridGeometry {
  u32 changes = 0;  // 0: columns, rows and the remembered page stay as they were
  i32 columns = 0;
  i32 rows = 0;
  u32 rememberedPage = 0;
};
GridGeometry GridFor(u32 view, u32 isShop);

// What the soft-key labels depend on in the selected item.
struct SelectedItemFacts {
  u32 present = 0;    // an item is selected
  u32 kindFlags = 0;  // ItemKindFlags of its kind
  u32 slot = 0;       // its kind's equipment slot
  u32 kindId = 0;
  u32 equipped = 0;   // the shown member wears or wields it
};

// The three labels of a view; null where none is shown. The centre label
// is shifted right by centreOffset pixels.
struct SoftKeyLabels {
  const char* left = nullptr;
  const char* centre = nullptr;
  i32 centreOffset = 0;
  const char* right = nullptr;
};
SoftKeyLabels SoftKeysFor(u32 view, u32 isShop, const SelectedItemFacts& item, u32 unsolvedOnly);

// The name of the list being shown: by view first, then by the owner's
// map-object kind; null for a view other than items or goods without an
// owner.
const char* ListTitleFor(u32 view, u32 hasOwner, i32 ownerKind);

// Where the title line's text comes from.
enum TitleSource : u32 {
  kTitleEmpty,            // the message line keeps what it shows
  kTitleOfMember,         // a page title naming the member (MemberPageTitle)
  kTitleItemDescription,  // the selected item's description
  kTitleListAndMember,    // the list's name and the active member (ListAndMemberTitle)
};
TitleSource TitleSourceFor(u32 view, u32 hasSelectedItem);
// "Items of NAME" and the like for views 1 to 4; empty for other views.
void MemberPageTitle(u32 view, const char* memberName, String& out);
void ListAndMemberTitle(const char* listTitle, const char* memberName, String& out);
// Views 1 to 4 show the party's gold under the title.
u32 ShowsGoldWithTitle(u32 view);

// "Party <coin>: 1234", shortened to thousands ("K") above 9999 and to
// millions ("M") above 999999; plain digits.
constexpr char kCoinSign = 9;
void GoldText(u32 gold, String& out);

// Whether the paper doll shows an item worn in the slot: slots 1 to 9,
// never a quiver.
u32 IsShownOnDoll(u32 slot, u32 kindFlags);

}  // namespace CharacterFrameRules
