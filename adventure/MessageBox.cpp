// The message box: a text in the middle of the view that the player must
// acknowledge with the action key (a level reached, the choice of a
// spell's target member, what a loaded save could not bring back). While
// it is up the game stands still. A text taller than the box holds above
// the party's panel comes in pages, the action key going from one to the
// next; while pages are left, the keys that would open something over the
// box wait. A box that opens while one is up waits behind its pages and
// comes after its last page's "ok". A level-up's pages carry what they
// tell: each member reaches the level as the line that tells it is first
// seen, and the level's sound plays with its first page.
#include "adventure/AdventureScreen.h"

#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "platform/DrawableName.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/RecordIds.h"
#include "platform/StringList.h"

namespace {

// A bar's message ends with the line end that parts it from the next one;
// in a box the pieces after it bring their own.
String WithoutTrailingBreaks(const char* text) {
  i32 length = text ? StrLen(text) : 0;
  while (length > 0 && (text[length - 1] == '\r' || text[length - 1] == '\n' || text[length - 1] == ' ')) --length;
  String kept;
  if (length > 0) kept.AppendN(text, length);
  return kept;
}

}  // namespace

void AdventureScreen::ShowMessageBox(const char* text) {
  messageBoxPages.ShowWhole(text);
  LayOutMessageBox(messageBoxPages.Shown());
}

void AdventureScreen::ShowMessageBoxPages(const StringList& pieces) {
  ShowMessageBoxPages(PagedText::Unmarked(pieces));
}

void AdventureScreen::ShowMessageBoxPages(const PagedText::MarkedPieces& pieces) {
  Fonts* fonts = game ? game->fonts : nullptr;
  if (fonts) fonts->Select(Fonts::kMedium, defaultMessageColour, textShadowColour);
  const i32 mostLines = ViewBoxLayout::MessageBoxMostLines(fonts ? fonts->LineHeight() : 0);
  // With a box up, these pages go after its last one, so that no page the
  // player has not read is lost: a level-up told as a loaded game first
  // stands, or on the return under a load notice's first page, comes after
  // the notice's last page.
  if (messageBoxUp) {
    messageBoxPages.Follow(pieces, fonts, ViewBoxLayout::kMessageBoxWrap, mostLines);
    return;
  }
  messageBoxPages.Paginate(pieces, fonts, ViewBoxLayout::kMessageBoxWrap, mostLines);
  LayOutMessageBox(messageBoxPages.Shown());
  ActOnShownPageMarks();
}

void AdventureScreen::ActOnShownPageMarks() {
  const u32 marks = messageBoxPages.ShownMarks();
  Party* party = game ? game->party : nullptr;
  for (i32 slot = 0; slot < kPartySize && party; ++slot)
    if ((marks & (1u << slot)) && party->members[slot]) party->members[slot]->LevelUp();
  if (marks & kLevelSoundMark) PlaySound(kSoundLevelAdvance);
}

void AdventureScreen::LayOutMessageBox(const char* text) {
  messageBoxUp = 1;
  messageBoxText.Assign(text ? text : "");
  i32 width = 0, lines = 0;
  Fonts* fonts = game ? game->fonts : nullptr;
  if (fonts) {
    fonts->Select(Fonts::kMedium, defaultMessageColour, textShadowColour);
    fonts->MeasureWrapped(messageBoxText.CStr(), ViewBoxLayout::kMessageBoxWrap, &width, &lines);
  }
  messageBox = ViewBoxLayout::MessageBox(width, lines, fonts ? fonts->LineHeight() : 0);
}

void AdventureScreen::DrawMessageBox() {
  if (!game) return;
  const ViewBoxLayout& box = messageBox;
  messageBoxOverSpellBook = overlay == kOverlaySpellBook;
  game->DrawFramedBox(box.x, box.y, box.width, box.height + 5, 1);
  Fonts* fonts = game->fonts;
  if (!fonts) return;
  // The lines are centred on the widest one, which sits in the box's
  // middle.
  const i32 left = box.x + (box.width - box.textWidth) / 2;
  fonts->Select(Fonts::kMedium, defaultMessageColour, textShadowColour);
  fonts->DrawCentred(left, box.y + 11, left + box.textWidth + 1, box.y + box.height - 4, messageBoxText.CStr(), 0,
                     nullptr, nullptr);
}

u32 AdventureScreen::ShowLevelUpMessage(u32 slotBits, const char* report) {
  Party* party = game ? game->party : nullptr;
  if (!party) return 0;
  // A line a member, then the advice after an empty line, each a piece:
  // a text the box holds is one page, and a taller one breaks between
  // whole lines. The pieces after the first begin with the line ends that
  // part them from the one before ("\r" before a member's line, "\r\r"
  // before the advice) and count on `TextPages`' join rule: a piece is
  // joined to its page by the line ends it starts with, and a page starts
  // after them. Any other join would run the lines on one space apart.
  // Each member's line carries the member's slot, raised as it shows.
  PagedText::MarkedPieces pieces;
  const String lead = WithoutTrailingBreaks(report);
  if (!lead.IsEmpty()) pieces.push_back({lead, 0});
  i32 named = 0;
  for (i32 slot = 0; slot < kPartySize; ++slot) {
    const Character* member = party->members[slot];
    if (!(slotBits & (1u << slot)) || !member) continue;
    String line;
    const char* joint = named > 0 ? "\r" : !pieces.empty() ? "\r\r" : "";
    line.Format("%s%s reached level %u.", joint, DrawableName::Of(member->name).CStr(), member->level + 1);
    GameCore::UseAltDigitsA(line);
    pieces.push_back({line, 1u << slot});
    ++named;
  }
  // A flag of an empty slot names nobody: no box for nobody.
  if (named == 0) return 0;
  String advice("\r\rFor spending the advancement points, review the status of ");
  advice.Append(named == 1 ? "this character." : "these characters.");
  pieces.push_back({advice, 0});
  // The level's sound goes with its box's first page: at once, or when the
  // box turns to it after the pages of one that was up.
  pieces.front().marks |= kLevelSoundMark;
  ShowMessageBoxPages(pieces);
  return 1;
}

u32 AdventureScreen::LevelsDueUntold() const {
  const Party* party = game ? game->party : nullptr;
  if (!party) return 0;
  const u32 waiting = messageBoxUp ? messageBoxPages.MarksStillToShow() & kMemberMarks : 0;
  return party->MembersDueALevel() & ~waiting;
}


u32 AdventureScreen::HandleMessageBoxKey(u32 key) {
  if (!messageBoxUp) return 0;
  DrawMessageBox();
  // The member who receives a spell is chosen by the spell casting, which
  // the box holds every key for.
  if (overlay == kOverlayChooseMember) return 1;
  // While pages are left only the action key acts: any other key could
  // open something over the box (the spell book, a round's blow or arrow,
  // a member's page; the arrows wait for any box), under which the action
  // key would turn the pages unseen.
  if (key != kKeyAction) return messageBoxPages.HasPagesLeft() ? 1 : 0;
  if (messageBoxPages.TurnPage()) {
    LayOutMessageBox(messageBoxPages.Shown());
    ActOnShownPageMarks();
    Draw();
    return 1;
  }
  messageBoxUp = 0;
  messageBoxPages.Clear();
  if (game) game->tickHold = 0;
  Draw();
  return 1;
}
