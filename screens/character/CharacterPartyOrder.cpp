/*
 * Runs the two prompts that act on the active member, the change of place and the new name. Both
 * work by setting view: DrawViewContent then repaints the prompt on each full redraw, and Tick
 * drives the rename dialog. ReorderCommand stores the view to return to, and FinishReorder
 * restores it before PartyOrderRules decides whether anyone moves.
 */
#include "adventure/AdventureScreen.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/String.h"
#include "screens/character/CharacterScreen.h"
#include "screens/character/PartyOrderRules.h"

namespace {

// The rename dialog's place and field.
const i32 kRenameX = 6, kRenameY = 6, kRenameFieldWidth = 120;
const u32 kRenameButtonFlags = 3;

}  // namespace

u32 CharacterScreen::ReorderCommand() {
  if (!activeMember) return 0;
  // A refusal leaves view alone, so the message appears on the current page and no prompt opens.
  if (PartyOrderRules::HasFinishedRound(activeMember, PartyRoundRunning())) {
    String text;
    text.Format("%s has finished the attack round, so cannot be replaced.", ShownName(activeMember).CStr());
    ShowMessage(text.CStr(), Fonts::kMedium, colours[kMessageGrey]);
    return 0;
  }
  // The status key popup returns to the status page as well.
  viewBeforeReorder = kViewStatus;
  view = kViewReorder;
  StartReorder();
  return 0;
}

void CharacterScreen::StartReorder() {
  ShowMessage("Please select the new place for this character, by pressing 1-4.", Fonts::kMedium,
              colours[kMessageGrey]);
}

u32 CharacterScreen::FinishReorder(i32 place) {
  // The prompt ends whatever follows, so its keys never strand the screen.
  view = viewBeforeReorder ? viewBeforeReorder : kViewStatus;
  if (activeIndex < 0 || activeIndex >= kPartySize || !party) return 0;
  const PartyOrderRules::ReorderOutcome outcome =
      PartyOrderRules::DecideReorder(party->members, activeIndex, place, PartyRoundRunning());
  // Stays null for an empty slot as well as for a place out of range.
  Character* other = place >= 0 && place < kPartySize ? party->members[place] : nullptr;
  String text;
  PartyOrderRules::ReorderMessage(outcome, ShownName(activeMember).CStr(), ShownName(other).CStr(), text);
  if (outcome == PartyOrderRules::kReorderMoved || outcome == PartyOrderRules::kReorderSwapped) {
    ExchangePlaces(activeIndex, place);
    // The index follows the member: moving from slot 0 to slot 2 makes 2 active. It must come
    // after the exchange, because it reads the member back from the slot.
    SetActiveMemberIndex(place);
    DrawPartyStrip();
  }
  // DrawPartyStrip blacks out the message area, so the text is shown after it.
  ShowMessage(text.CStr(), Fonts::kMedium, colours[kMessageGrey]);
  PlayScreenSound(kSoundMessage);
  DrawSoftKeys();
  return 0;
}

// The members and their packs' scroll positions change places together.
void CharacterScreen::ExchangePlaces(i32 a, i32 b) {
  // An empty slot's null pointer travels like a member, so a move and a swap are the same
  // exchange. The indices are not checked here; the caller must pass valid slots.
  Character* member = party->members[a];
  party->members[a] = party->members[b];
  party->members[b] = member;
  const i32 scroll = memberScroll[a];
  memberScroll[a] = memberScroll[b];
  memberScroll[b] = scroll;
}

void CharacterScreen::StartRename() {
  if (!activeMember) return;
  // Set before the drawing below, since Draw and Tick find the dialog through view.
  view = kViewRename;
  const ColourValue specialKey = NearestColourValue(canvas, 79, 232, 240);
  renameDialog.Init(game, kRenameX, kRenameY, PartyOrderRules::kMaxNameLength, kRenameFieldWidth,
                    activeMember->name ? activeMember->name : "", Fonts::kLarge, "Rename character", colours[kRed],
                    colours[kMessageGrey], colours[kTextBackground], colours[kWhite], colours[kWhite],
                    kRenameButtonFlags, colours[kMessageGrey], specialKey, colours[kTextBackground], colours[kWhite],
                    0);
  DrawRenameBox();
  Draw();
}

void CharacterScreen::DrawRenameBox() { renameDialog.Draw(); }

void CharacterScreen::TickRenameBox(u32 frame) { renameDialog.Tick(frame); }
