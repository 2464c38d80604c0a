// The message box: a text in the middle of the view that the player must
// acknowledge with the action key (a level reached, the choice of a
// spell's target member, what a loaded save could not bring back). While
// it is up the game stands still. A text taller than the box holds above
// the party's panel comes in pages, the action key going from one to the
// next; while pages are left, the keys that would open something over the
// box wait. A box that opens while one is up waits behind its pages and
// comes after its last page's "ok".
#include "adventure/AdventureScreen.h"

#include <algorithm>

#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "platform/DrawableName.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/RecordIds.h"
#include "platform/StringList.h"

void AdventureScreen::ShowMessageBox(const char* text) {
  messageBoxPages.ShowWhole(text);
  levelUpSoundPages.clear();
  LayOutMessageBox(messageBoxPages.Shown());
}

i32 AdventureScreen::ShowMessageBoxPages(const StringList& pieces) {
  Fonts* fonts = game ? game->fonts : nullptr;
  if (fonts) fonts->Select(Fonts::kMedium, defaultMessageColour, textShadowColour);
  const i32 mostLines = ViewBoxLayout::MessageBoxMostLines(fonts ? fonts->LineHeight() : 0);
  // With a box up, these pages go after its last one, so that no page the
  // player has not read is lost: a level-up told as a loaded game first
  // stands, or on the return under a load notice's first page, comes after
  // the notice's last page.
  if (messageBoxUp) return messageBoxPages.Follow(pieces, fonts, ViewBoxLayout::kMessageBoxWrap, mostLines);
  messageBoxPages.Paginate(pieces, fonts, ViewBoxLayout::kMessageBoxWrap, mostLines);
  levelUpSoundPages.clear();
  LayOutMessageBox(messageBoxPages.Shown());
  return 0;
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

void AdventureScreen::ShowLevelUpMessage(u32 slotBits) {
  Party* party = game ? game->party : nullptr;
  if (!party) return;
  // A line a member, then the advice after an empty line, each a piece:
  // a text the box holds is one page, and a taller one breaks between
  // whole lines. The pieces after the first begin with the line ends that
  // part them from the one before ("\r" before a member's line, "\r\r"
  // before the advice) and count on `TextPages`' join rule: a piece is
  // joined to its page by the line ends it starts with, and a page starts
  // after them. Any other join would run the lines on one space apart.
  StringList pieces;
  i32 named = 0;
  for (i32 slot = 0; slot < kPartySize; ++slot) {
    const Character* member = party->members[slot];
    if (!(slotBits & (1u << slot)) || !member) continue;
    String line;
    line.Format("%s%s reached level %u.", named > 0 ? "\r" : "", DrawableName::Of(member->name).CStr(), member->level);
    GameCore::UseAltDigitsA(line);
    pieces.Add(line);
    ++named;
  }
  // A flag of an empty slot names nobody: no box for nobody.
  if (named == 0) return;
  String advice("\r\rFor spending the advancement points, review the status of ");
  advice.Append(named == 1 ? "this character." : "these characters.");
  pieces.Add(advice);
  // The level's sound goes with its box: at once, or when the box turns
  // to it after the pages of one that was up.
  const i32 firstPage = ShowMessageBoxPages(pieces);
  if (firstPage == messageBoxPages.ShownPage()) PlaySound(kSoundLevelAdvance);
  else levelUpSoundPages.push_back(firstPage);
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
    Draw();
    if (std::ranges::find(levelUpSoundPages, messageBoxPages.ShownPage()) != levelUpSoundPages.end())
      PlaySound(kSoundLevelAdvance);
    return 1;
  }
  messageBoxUp = 0;
  messageBoxPages.Clear();
  levelUpSoundPages.clear();
  if (game) game->tickHold = 0;
  Draw();
  return 1;
}
