// The spell book: an overlay on the view listing the active member's
// spells of one school, or the member's magic items, with the school icons
// beside the list. Which rows a school lists and where the school key
// leads are SpellBookRules' decisions; this file keeps the list, its keys
// and its drawing.
#include "adventure/AdventureScreen.h"
#include "content/ItemList.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "platform/Canvas.h"
#include "platform/DrawableName.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/Image.h"

namespace {

const i32 kBookX = 18, kBookY = 20;
const i32 kBookWidth = 140, kBookHeight = 100;
const i32 kListX = 22, kListY = 25, kListWidth = 120, kListRows = 7;
// The empty page's words stand in this box, from the list's corner.
const i32 kNoteLeft = 10, kNoteTop = 10, kNoteRight = 100, kNoteBottom = 60;
// The school icons' column, one row a school 1..5.
const i32 kIconX = 126;
const i32 kIconY[SpellBookRules::kMagicItems] = {36, 53, 70, 87, 104};
// The page arrows, shown from this many rows on.
const i32 kArrowX = 142, kUpArrowY = 90, kDownArrowY = 105;
const i32 kPagedRows = 8;

ColourValue Rgb(GameCore* game, u8 red, u8 green, u8 blue) {
  const u8 index = game && game->canvas ? game->canvas->NearestColour(red, green, blue) : 0;
  return MakeColourValue(red, green, blue, index);
}

}  // namespace

void AdventureScreen::InitSpellBook() {
  spellBookPaper = Rgb(game, 139, 107, 83);
  spellBookInk = Rgb(game, 67, 39, 27);
  spellBookNote = Rgb(game, 51, 51, 51);
  // The selection bar in the paper's own colour, with the same ink, would
  // leave the chosen row unseen: it is a lighter stripe of the paper.
  const ColourValue bar = Rgb(game, 187, 151, 115);
  spellBookList.Init(game, kListX, kListY, kListWidth, kListRows, 0, nullptr, spellBookPaper, Fonts::kMedium,
                     spellBookInk, spellBookInk, bar, 0, spellBookPaper, 0, 0, 0);
  spellBookList.SetTypeAhead(1);
  // The rows stand one pixel closer than a list's own pitch.
  if (spellBookList.lineHeight > 0) --spellBookList.lineHeight;
}

Character* AdventureScreen::SpellBookMember() const {
  Party* party = game ? game->party : nullptr;
  if (!party || activeCharacter < 0 || activeCharacter >= kPartySize) return nullptr;
  return party->members[activeCharacter];
}

// ---- Opening, closing and the rows

void AdventureScreen::OpenSpellBook() {
  Character* member = SpellBookMember();
  if (!member) return;
  overlay = kOverlaySpellBook;
  BuildSpellList(member);
  PlaySound(kSoundPage);
  DrawSpellBook(kBookX, kBookY);
  DrawSoftKeys();
}

void AdventureScreen::CloseSpellBook() {
  overlay = kOverlayNone;
  DrawSoftKeys();
  PlaySound(kSoundMessage);
  Draw();
}

void AdventureScreen::ForgetSpellBook() {
  spellBookRows.count = 0;
  spellBookList.SetItems(0, spellBookRows.texts);
  spellBookItem = nullptr;
}

void AdventureScreen::BuildSpellList(Character* member) {
  spellBookRows.count = 0;
  if (member && game && game->spells && game->items) {
    if (member->firstSchool == SpellBookRules::kMagicItems) member->readySpell = -1;
    SpellBookRules::BuildList(*member, *game->spells, *game->items, spellBookRows);
  }
  spellBookList.SetItems(spellBookRows.count, spellBookRows.texts);
  i32 row = member ? spellBookRows.RowOfEntry(member->readySpell) : -1;
  if (row < 0 && spellBookRows.count > 0) row = 0;
  spellBookList.selection = row;
  if (member) ChooseSpellBookRow(member, row);
}

void AdventureScreen::ChooseSpellBookRow(Character* member, i32 row) {
  member->readySpell = row >= 0 && row < spellBookRows.count ? spellBookRows.entries[row] : -1;
  const u32 itemsPage = member->firstSchool == SpellBookRules::kMagicItems;
  spellBookItem = itemsPage && member->inventory && member->readySpell >= 0 ? member->inventory->At(member->readySpell)
                                                                            : nullptr;
}

u32 AdventureScreen::ConfirmMagicItemEntry(Character* member) {
  if (!member || member->firstSchool != SpellBookRules::kMagicItems) return 1;
  // The monsters' turn runs with the book open, and a thief takes from the
  // inventory the rows point into: the chosen item is found again by itself.
  const i32 place = spellBookItem && member->inventory ? member->inventory->IndexOf(spellBookItem) : -1;
  if (place >= 0) {
    member->readySpell = place;
    return 1;
  }
  if (member->readySpell < 0) return 1;
  BuildSpellList(member);
  DrawSpellBook(kBookX, kBookY);
  return 0;
}

// ---- Keys

u32 AdventureScreen::SpellBookOnKey(u32 key) {
  if (key == kKeyAction) return ConfirmMagicItemEntry(SpellBookMember()) ? CastCommand() : 0;
  if (key == kKeySoftRight) {
    CloseSpellBook();
    return 0;
  }
  return SpellBookListKey(key);
}

u32 AdventureScreen::SpellBookListKey(u32 key) {
  Character* member = SpellBookMember();
  if (!member) return 0;
  u32 handled = 0;
  if (spellBookList.HandleKey(key, &handled) == ListBox::kMoved) {
    DrawSpellBook(kBookX, kBookY);
    ChooseSpellBookRow(member, spellBookList.selection);
    return 0;
  }
  if (key == kKeySoftLeft) {
    NextSpellSchool();
    return 0;
  }
  if (key >= kKeyDigit0 + 1 && key <= kKeyDigit0 + kPartySize) {
    const u32 result = SelectCharacter((i32)(key - kKeyDigit0 - 1), 1);
    OpenSpellBook();
    return result;
  }
  return 0;
}

void AdventureScreen::NextSpellSchool() {
  Character* member = SpellBookMember();
  if (!member) return;
  const u32 next = SpellBookRules::NextSchool(*member);
  if (next != member->firstSchool) {
    member->firstSchool = next;
    BuildSpellList(member);
    DrawSpellBook(kBookX, kBookY);
  }
  PlaySound(kSoundPage);
}

// ---- Drawing

void AdventureScreen::DrawSpellBook(i32 x, i32 y) {
  Canvas* canvas = game ? game->canvas : nullptr;
  if (!canvas) return;
  messageBoxOverSpellBook = 0;
  const i32 headerHeight = spellBookHeader ? spellBookHeader->height : 0;
  if (spellBookHeader) canvas->BlitTransparent(spellBookHeader, x, y, WhiteKey(), 0);
  if (spellBookTile) canvas->TileFill(x, y + headerHeight, kBookWidth, kBookHeight - headerHeight, spellBookTile);
  Character* member = SpellBookMember();
  if (!member) return;
  DrawSpellPageButtons();
  if (spellBookRows.count > 0) {
    spellBookList.Draw();
  } else if (game->fonts) {
    String note, laidOut;
    SpellBookRules::EmptyPageText(DrawableName::Of(member->name).CStr(), member->firstSchool, note);
    game->fonts->Select(Fonts::kMedium, spellBookNote, spellBookPaper);
    // The member's name may be wider than the note's line.
    game->fonts->CutWideWords(note.CStr(), kNoteRight - kNoteLeft, laidOut);
    game->fonts->DrawTextBox(spellBookList.x + kNoteLeft, spellBookList.y + kNoteTop, spellBookList.x + kNoteRight,
                             spellBookList.y + kNoteBottom, laidOut.CStr(), 0, 0, nullptr, nullptr);
  }
  DrawSchoolIcons(member);
}

void AdventureScreen::DrawSchoolIcons(const Character* member) {
  Canvas* canvas = game->canvas;
  for (u32 school = 1; school <= SpellBookRules::kMagicItems; ++school) {
    if (!SpellBookRules::UsesSchool(*member, school)) continue;
    // Each school has its plain and its selected icon, in that order.
    const Image* icon = game->schoolIcons[(school - 1) * 2 + (school == member->firstSchool ? 1 : 0)];
    if (icon) canvas->BlitTransparent(icon, kIconX, kIconY[school - 1], WhiteKey(), 0);
  }
}

void AdventureScreen::DrawSpellPageButtons() {
  if (!game || !game->canvas || !spellBookRows.magicItems || spellBookRows.count < kPagedRows) return;
  const i32 top = spellBookList.top;
  const Image* up = top != 0 ? game->listUp : game->listUpOff;
  const Image* down = top + kListRows < spellBookRows.count ? game->listDown : game->listDownOff;
  if (up) game->canvas->BlitTransparent(up, kArrowX, kUpArrowY, WhiteKey(), 0);
  if (down) game->canvas->BlitTransparent(down, kArrowX, kDownArrowY, WhiteKey(), 0);
}
