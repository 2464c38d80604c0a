/*
 * Fetches the hint lines from PartyOrderRules and hands them to the game's soft-key menu, with
 * SelectedItemShowsInfo also deciding whether ShowItemInfo acts, so hint and key rest on the same
 * test.
 */
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "screens/character/CharacterScreen.h"
#include "screens/character/PartyOrderRules.h"

// The popups the left soft key opens over the items and status pages: the
// keys that work there, as a list above the soft key.

u32 CharacterScreen::SelectedItemShowsInfo() const {
  // Missing any of these counts as no info, so the items popup can be drawn with nothing selected.
  if (!selectedItem || !activeMember || !catalogue) return 0;
  const ItemKind* kind = catalogue->GetKind(selectedItem->kind);
  if (!kind) return 0;
  return PartyOrderRules::ShowsItemInfo(kind->flags, kind->IsUsableBySex(activeMember->IsMale() ? 1 : 0),
                                        activeMember->CanUseEffectively(selectedItem) ? 1 : 0);
}

void CharacterScreen::DrawItemKeyHints() {
  if (!game) return;
  const char* lines[PartyOrderRules::kMaxHintLines] = {};
  const i32 n = PartyOrderRules::ItemKeyHintLines(selectedItem ? 1 : 0, SelectedItemShowsInfo(), lines);
  game->DrawSoftKeyMenu(colours[kSoftKeyTan], lines, n);
}

void CharacterScreen::DrawStatusKeyHints() {
  if (!game || !activeMember) return;
  // The order must match HandleStatusKeys, where '5' to '8' become indexes 0 to 3 of the same
  // list; swapping two entries here would hint at a raise under the wrong key.
  const i32 allowances[4] = {activeMember->strAllowance, activeMember->dexAllowance, activeMember->endAllowance,
                             activeMember->intAllowance};
  const char* lines[PartyOrderRules::kMaxHintLines] = {};
  const i32 n = PartyOrderRules::StatusKeyHintLines(allowances, lines);
  game->DrawSoftKeyMenu(colours[kSoftKeyTan], lines, n);
}
