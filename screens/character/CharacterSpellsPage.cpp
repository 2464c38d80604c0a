// The spells page: one page per school the member's class uses and one of
// magic items, the selected entry's description, the page keys.
#include <cstring>

#include "adventure/AdventureScreen.h"
#include "content/Item.h"
#include "content/ItemList.h"
#include "content/Spell.h"
#include "content/SpellTable.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/ListBox.h"
#include "platform/RecordIds.h"
#include "screens/character/CharacterScreen.h"
#include "screens/character/SpellPageRules.h"

namespace {

// The page ends where the party strip begins, at kStripTop.
constexpr i32 kPageBottom = 120;
constexpr i32 kIconX = 159;
// One place per page, indexed by the page number less one.
constexpr i32 kIconY[SpellPageRules::kMagicItemsPage] = {30, 48, 66, 84, 102};

// Returns new[] memory that the caller owns. BuildSpellList needs copies because it deletes the
// rows, and their strings, before the list box is given the texts.
char* CopyText(const String& text) {
  const i32 length = text.Length();
  char* copy = new char[length + 1];
  std::memcpy(copy, text.CStr(), (size_t)length);
  copy[length] = 0;
  return copy;
}

}  // namespace

void CharacterScreen::BuildSpellList(Character* member) {
  FreeSpellEntries();
  // Runs before readySpell is read below: on the magic items page that is an inventory index,
  // which may have shifted since the item was remembered.
  SettleSpellItem();
  if (!member || !spellTable) {
    HandOverSpellRows(member, 0, -1);
    return;
  }
  // The clamped page is stored back, so the rows and the later reads of firstSchool agree on it.
  member->firstSchool = SpellPageRules::ClampPage(*member, member->firstSchool);
  SpellPageRows* rows = new SpellPageRows;
  i32 selected = -1;
  if (member->firstSchool == SpellPageRules::kMagicItemsPage) {
    if (catalogue) SpellPageRules::BuildItemRows(*member, *spellTable, *catalogue, *rows);
    if (member->inventory && member->readySpell >= 0)
      selected = SpellPageRules::RowOfItem(*rows, *member->inventory, member->readySpell);
  } else {
    SpellPageRules::BuildSchoolRows(*member, *spellTable, member->firstSchool, *rows);
    // On a school page the row values are spell ids, so the member's ready spell is looked up
    // directly; on the magic items page they are inventory indices.
    selected = rows->RowOfValue(member->readySpell);
  }
  for (i32 row = 0; row < rows->count; ++row) {
    spellTexts[row] = CopyText(rows->texts[row]);
    spellValues[row] = rows->values[row];
  }
  spellTextsOwned = 1;
  const i32 count = rows->count;
  delete rows;
  // If the ready spell is not among the rows, the first row is chosen; -1 is left for an empty
  // page.
  HandOverSpellRows(member, count, selected < 0 && count > 0 ? 0 : selected);
}

void CharacterScreen::HandOverSpellRows(Character* member, i32 count, i32 selected) {
  if (spellListBox) {
    spellListBox->SetItems(count, spellTexts);
    spellListBox->selection = selected;
    // The selected row in sight.
    const i32 rows = spellListBox->visibleRows > 0 ? spellListBox->visibleRows : 1;
    // Scrolls just far enough to put the selection on the bottom row: with 5 visible rows and row
    // 7 selected, the top is 3 and rows 3 to 7 show.
    spellListBox->top = selected >= rows ? selected - rows + 1 : 0;
  }
  if (!member) return;
  // Writes the choice back, so a fallback to the first row becomes the member's ready spell, and
  // an empty list clears it to -1.
  member->readySpell = selected >= 0 ? spellValues[selected] : -1;
  RememberSpellItem(member);
}

// Must follow each change of readySpell, as it looks the item up by that index. On a school page
// it stores null, which makes SettleSpellItem do nothing.
void CharacterScreen::RememberSpellItem(Character* member) {
  spellItemOwner = member;
  const u32 itemsPage = member && member->firstSchool == SpellPageRules::kMagicItemsPage;
  spellSelectedItem = itemsPage && member->inventory && member->readySpell >= 0
                          ? member->inventory->At(member->readySpell)
                          : nullptr;
}

void CharacterScreen::SettleSpellItem() {
  Character* owner = spellItemOwner;
  Item* item = spellSelectedItem;
  // Forgotten before any of the returns below, so the same pointers are never used a second time.
  spellItemOwner = nullptr;
  spellSelectedItem = nullptr;
  if (!owner || !item || !party) return;
  // Only a member still in the party is read: nobody else is sure to exist.
  u32 inParty = 0;
  // Only pointers are compared here; the owner is not read until it has been found in the party.
  for (Character* member : party->members) inParty |= member == owner ? 1 : 0;
  // On a school page readySpell is a spell id, and writing an inventory index over it would select
  // some other spell.
  if (!inParty || owner->firstSchool != SpellPageRules::kMagicItemsPage) return;
  owner->readySpell = owner->inventory ? owner->inventory->IndexOf(item) : -1;
}

Spell* CharacterScreen::SelectedSpellOf(Character* member) {
  if (!member || !spellTable || member->readySpell < 0) return nullptr;
  if (member->firstSchool != SpellPageRules::kMagicItemsPage) return spellTable->GetSpell((u32)member->readySpell);
  const Item* item = member->inventory ? member->inventory->At(member->readySpell) : nullptr;
  // An enchantment of 0, or one past the table, names no spell.
  if (!item || item->enchantment == 0 || item->enchantment >= SpellTable::kSpellCount) return nullptr;
  return spellTable->GetSpell(item->enchantment);
}

void CharacterScreen::DrawSpells() {
  if (!canvas) return;
  // Without a member the magic items page supplies the title and the empty text.
  const u32 page = activeMember ? SpellPageRules::ClampPage(*activeMember, activeMember->firstSchool)
                                : SpellPageRules::kMagicItemsPage;
  const i32 headerHeight = spellsPageHeader ? spellsPageHeader->height : 0;
  if (spellsPageHeader) canvas->Blit(spellsPageHeader, 0, 0, 0);
  if (spellsPageTile && headerHeight < kPageBottom)
    canvas->TileFill(0, headerHeight, canvas->width, kPageBottom - headerHeight, spellsPageTile);
  if (fonts) {
    fonts->Select(Fonts::kMedium, colours[kDarkRed], colours[kSpellListBrown]);
    fonts->DrawTextBox(30, 7, 200, 29, SpellPageRules::PageTitle(page), Fonts::kSingleLine, 0, nullptr, nullptr);
  }
  if (spellListBox && spellListBox->count > 0) {
    spellListBox->Draw();
  } else if (fonts) {
    String empty, laidOut;
    SpellPageRules::EmptyPageText(ShownName(activeMember).CStr(), page, empty);
    fonts->Select(Fonts::kMedium, colours[kSpellListText], colours[kSpellListBrown]);
    // The member's name may be wider than the line.
    fonts->CutWideWords(empty.CStr(), 141 - 11, laidOut);
    // The box runs from x 11 to 141, the same 130 the words were cut to.
    fonts->DrawTextBox(11, 33, 141, 83, laidOut.CStr(), 0, 0, nullptr, nullptr);
  }
  DrawSpellIcons(page);
}

void CharacterScreen::DrawSpellIcons(u32 page) {
  if (!game || !activeMember) return;
  for (u32 each = SpellPageRules::kFirstSchool; each <= SpellPageRules::kMagicItemsPage; ++each) {
    // A page outside the member's cycle leaves a gap, since each icon's height depends on its page
    // and not on how many were drawn.
    if (!SpellPageRules::IsInCycle(*activeMember, each)) continue;
    // The icons lie in pairs, plain then highlighted: page 3 uses index 4, or 5 while it is the
    // page shown.
    const Image* icon = game->schoolIcons[(each - 1) * 2 + (each == page ? 1 : 0)];
    if (icon) canvas->BlitTransparent(icon, kIconX, kIconY[each - 1], colours[kWhite], 0);
  }
}

// The row is ignored: the spell comes from the member's readySpell, which callers must have
// brought up to date first.
void CharacterScreen::ShowSpellInfo(i32) {
  ShowMessage("", Fonts::kMedium, colours[kMessageGrey]);
  const Spell* spell = SelectedSpellOf(activeMember);
  if (!spell || !fonts) return;
  // The closer line gap is for the description only; it goes back to 1 before the info line and
  // before the return for an empty one.
  fonts->SetLineGap(0);
  fonts->DrawTextBox(kMessageX, kMessageY, kMessageX + kMessageW, 188, spell->text ? spell->text : "", 0, 0, nullptr,
                     nullptr);
  fonts->SetLineGap(1);
  String line;
  SpellPageRules::InfoLine(*spell, activeMember->intelligence, line);
  if (line.IsEmpty()) return;
  GameCore::UseAltDigitsA(line);
  fonts->DrawTextBox(kMessageX, 189, kMessageX + kMessageW, 188, line.CStr(), Fonts::kSingleLine, 0, nullptr,
                     nullptr);
}

u32 CharacterScreen::HandleSpellKeys(u32 key, u32* extra) {
  if (!activeMember || !spellListBox) return 0;
  // With nothing selected, either arrow picks the first row instead of going to the list box.
  if ((key == kKeyUp || key == kKeyDown) && spellListBox->count > 0 && spellListBox->selection < 0) {
    spellListBox->selection = 0;
    AfterSpellMove();
    return 0;
  }
  // The list box has first claim on a key; only one that did not move the selection can turn the
  // page.
  if (spellListBox->HandleKey(key, extra) == ListBox::kMoved) {
    AfterSpellMove();
    return 0;
  }
  const u32 page = SpellPageRules::ClampPage(*activeMember, activeMember->firstSchool);
  u32 next = page;
  if (key == kKeyBack && SpellPageRules::IsInCycle(*activeMember, SpellPageRules::kFirstSchool))
    next = SpellPageRules::kFirstSchool;
  else if (key == kKeySoftLeft)
    next = SpellPageRules::NextPage(*activeMember, page);
  // Covers other keys, Back on the first school and a cycle of one page: no rebuild and no sound.
  if (next == page) return 0;
  // Set before the rebuild, which picks its rows by it. On leaving the magic items page this also
  // makes SettleSpellItem drop the remembered item without writing an index.
  activeMember->firstSchool = next;
  BuildSpellList(activeMember);
  DrawSpells();
  // BuildSpellList selects a row whenever there is one, so no selection means an empty page, which
  // gets the title line instead.
  if (spellListBox->selection >= 0) ShowSpellInfo(spellListBox->selection);
  else DrawTitle();
  PlayScreenSound(kSoundPage);
  return 0;
}

void CharacterScreen::AfterSpellMove() {
  DrawSpells();
  const i32 row = spellListBox->selection;
  // Copies the list box's selection into the member before the next two calls, which both read
  // readySpell.
  activeMember->readySpell = row >= 0 && row < spellListBox->count ? spellValues[row] : -1;
  RememberSpellItem(activeMember);
  ShowSpellInfo(row);
  PlayScreenSound(kSoundClick);
}
