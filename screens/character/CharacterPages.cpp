/*
 * Switches the character screen between its views and paints the one in force. SetView is the way
 * in for a change: it sets the grid geometry, lets EnterViewState prepare the cells, spell list or
 * quest pages, and then paints. DrawView only paints, choosing by view and isShop, so a plain
 * redraw through Draw keeps the cursor and pages as they were. Soft-key labels and list titles
 * come from CharacterFrameRules, which is handed the same state.
 */
#include "adventure/AdventureScreen.h"
#include "content/Item.h"
#include "content/ItemCatalogue.h"
#include "content/ItemKind.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "mapobjects/MapObject.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/ListBox.h"
#include "platform/RecordIds.h"
#include "screens/GameScreens.h"
#include "screens/character/CharacterFrameRules.h"
#include "screens/character/CharacterScreen.h"

void CharacterScreen::DrawView() {
  DrawSideStrip();
  // In a shop the doll stands beside the plain items page alone; elsewhere it also stays up for
  // the give prompts and the item key popup.
  const u32 showsDoll = isShop ? view == kViewItems
                               : view == kViewItems || view == kViewGiveTo || view == kViewGiveAmount ||
                                     view == kViewItemKeys;
  if (showsDoll) DrawPaperDoll(kDollScreenX, 0);
  DrawSoftKeys();
  DrawViewContent();
}

void CharacterScreen::DrawSideStrip() {
  if (!canvas || (view != kViewShopGoods && view != kViewContainer)) return;
  for (i32 i = 0; i < kSideStripTiles; ++i) {
    if (sideStripTile) canvas->BlitPart(sideStripTile, kSideStripX, kSideStripTileH * i, 0, 0, kSideStripTileW,
                                        kSideStripTileH, 0);
    // One black column just left of the tiles, drawn in tile-high pieces that join into a full
    // line. It does not depend on the tile picture having loaded.
    if (view == kViewShopGoods) canvas->FillRect(kSideStripX - 1, kSideStripTileH * i, 1, kSideStripTileH, colours[kBlack]);
  }
}

void CharacterScreen::DrawViewContent() {
  switch (view) {
    case kViewItems:
    case kViewItemKeys:
      if (isShop) DrawShopGrid();
      else DrawPackGrid();
      if (view == kViewItemKeys) {
        // Draw leaves out its own message for this view and for kViewStatusKeys, so the text has
        // to be shown here or a full redraw would lose it.
        ShowMessage(messageText.CStr(), Fonts::kMedium, messageColour);
        DrawItemKeyHints();
      }
      break;
    case kViewContainer: DrawItemGrid(); break;
    case kViewStatus:
    case kViewStatusKeys:
      DrawStatus();
      if (view == kViewStatusKeys) {
        ShowMessage(messageText.CStr(), Fonts::kMedium, messageColour);
        DrawStatusKeyHints();
      }
      break;
    case kViewSpells: DrawSpells(); break;
    case kViewQuests: DrawQuests(); break;
    case kViewGiveTo:
    case kViewGiveAmount:
      DrawItemGrid();
      StartGive();
      break;
    case kViewReorder:
      DrawStatus();
      StartReorder();
      break;
    case kViewShopGoods: DrawShopGrid(); break;
    case kViewRename:
      DrawStatus();
      DrawRenameBox();
      break;
    default: break;  // the quantity prompts draw themselves
  }
}

void CharacterScreen::SetView(u32 newView) {
  // Enter sets view to kViewNone before calling this, so the opening page is not taken for the
  // page already shown.
  if (newView == view) return;
  SetGridGeometry(newView);
  // Reads view, not newView, as does everything after it, so the geometry call has to come first
  // and leave view at the new value.
  EnterViewState();
  DrawView();
  const i32 row = spellListBox ? spellListBox->selection : -1;
  // An empty spell list has no selected row and falls through to DrawTitle, while the three grid
  // views named below get no title.
  if (view == kViewSpells && row >= 0) ShowSpellInfo(row);
  else if (view != kViewItems && view != kViewContainer && view != kViewShopGoods) DrawTitle();
  AdventureScreen* adventure = game ? AdventureScreenOf(*game) : nullptr;
  if (adventure) adventure->PlaySound(kSoundMessage);
}

void CharacterScreen::EnterViewState() {
  // Handed to the cursor moves as the key's extra value; kSilent selects a cell without the click.
  u32 silent = kSilent, audible = 0;
  switch (view) {
    case kViewItems:
    case kViewShopGoods:
      BuildItemCells();
      // The old selection belongs to the previous view's cells, so it is dropped before the
      // key-down move picks one of the new cells.
      selectedItem = nullptr;
      if (view == kViewItems) MoveItemCursor(kKeyDown, &silent);
      else MoveShopCursor(kKeyDown, &silent);
      break;
    case kViewContainer: MoveContainerCursor(kKeyDown, &audible); break;
    case kViewSpells: BuildSpellList(activeMember); break;
    case kViewQuests:
      // Draw prints messageText again, so the previous view's text would otherwise return under
      // the quests.
      messageText.Clear();
      // Built afresh at every visit: the quests may have changed since.
      FreeQuestPages();
      // Does nothing while questPagesBuilt is set, which is why the pages are freed first.
      PaginateQuests();
      break;
    default: break;
  }
}

void CharacterScreen::DrawPartyStrip() {
  AdventureScreen* adventure = game ? AdventureScreenOf(*game) : nullptr;
  if (canvas && adventure && adventure->panelImage) canvas->Blit(adventure->panelImage, 0, kStripTop, 0);
  // Blacks out the message area with one pixel more on the left, right and top. It follows the
  // panel picture, which would otherwise cover it.
  if (canvas) canvas->FillRect(kMessageX - 1, kMessageY - 1, kMessageW + 2, kMessageH + 1, colours[kBlack]);
  for (i32 n = 0; n < kPartySize; ++n) DrawMemberBox(n);
}

void CharacterScreen::DrawMemberBox(i32 n) {
  static constexpr i32 kBoxX[kPartySize] = {3, 137, 3, 137};
  static constexpr i32 kBoxY[kPartySize] = {124, 124, 164, 164};
  AdventureScreen* adventure = game ? AdventureScreenOf(*game) : nullptr;
  if (!adventure) return;
  // Keeps an index outside the party from reading past the two tables; such a call gets position
  // 0, 0.
  const u32 known = n >= 0 && n < kPartySize;
  adventure->DrawPartyMember(n, known ? kBoxX[n] : 0, known ? kBoxY[n] : 0);
}

namespace {

// The selected item as the soft-key labels see it.
CharacterFrameRules::SelectedItemFacts LabelFacts(Item* selected, Character* member, ItemCatalogue* catalogue) {
  CharacterFrameRules::SelectedItemFacts facts;
  if (!selected) return facts;
  facts.present = 1;
  // Without a catalogue entry the kind's flags, slot and id keep their defaults, but the item
  // still counts as present.
  ItemKind* kind = catalogue ? catalogue->GetKind(selected->kind) : nullptr;
  if (kind) {
    facts.kindFlags = kind->flags;
    facts.slot = kind->slot;
    facts.kindId = kind->id;
  }
  facts.equipped = member && member->IsEquipped(selected) ? 1 : 0;
  return facts;
}

}  // namespace

void CharacterScreen::DrawSoftKeys() {
  if (!game) return;
  softKeysFromBeforeTrade = 0;
  game->DrawSoftKeyBar();
  const CharacterFrameRules::SoftKeyLabels labels =
      CharacterFrameRules::SoftKeysFor(view, isShop, LabelFacts(selectedItem, activeMember, catalogue), questUnsolvedOnly);
  const ColourValue tan = colours[kSoftKeyTan];
  // A null label leaves its key blank, since the whole bar was drawn afresh above.
  if (labels.left) game->DrawSoftKey(tan, labels.left, kSoftKeyLeft, 0, 1);
  if (labels.centre) game->DrawSoftKey(tan, labels.centre, kSoftKeyCentre, labels.centreOffset, 1);
  if (labels.right) game->DrawSoftKey(tan, labels.right, kSoftKeyRight, 0, 1);
  // Comes last so that the bar is kept with its labels on it.
  softKeysAsDrawn.Keep(game->canvas);
}


void CharacterScreen::GetItemListTitle(String& title, String& prefix, Character*, Item*) {
  const char* text = CharacterFrameRules::ListTitleFor(view, owner ? 1 : 0, owner ? owner->kindId : 0);
  // A view without a title leaves both strings untouched. Otherwise the text is added to whatever
  // title already holds, and prefix is emptied.
  if (!text) return;
  title.Append(text);
  prefix.Clear();
}
