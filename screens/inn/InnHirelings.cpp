// The party's changes at the inn: the row of hirelings waiting here, hiring
// the one under the cursor, a member shown and dismissed.
#include "adventure/AdventureScreen.h"
#include "core/Character.h"
#include "core/GameCore.h"
#include "core/HirelingRoster.h"
#include "core/Party.h"
#include "platform/Canvas.h"
#include "platform/DrawableName.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/Image.h"
#include "screens/inn/InnScreen.h"

using namespace InnRules;

namespace {

constexpr i32 kRowY = 80;
constexpr i32 kRowSpacing = 35;
constexpr i32 kPortraitPart = 30;
constexpr char kAttributeSign = 11;

i32 NonNegative(i32 n) { return n < 0 ? 0 : n; }

}  // namespace

void InnScreen::RefillHirelings() {
  for (Character*& hireling : hirelings) hireling = nullptr;
  HirelingRoster* roster = game ? game->roster : nullptr;
  hirelingCount = roster ? roster->ListAtInn(innArea, hirelings) : 0;
}

u32 InnScreen::ShowHirelings() {
  hirelingCursor = -1;
  state = kStateHirelings;
  if (adventure && adventure->activeCharacter >= 0) {
    ClearActiveCharacter();
    Draw();
  }
  if (hirelingCount > 0) {
    DrawHirelings();
    ShowMessage("Hirelings. Come back in a day or two to see others.", Fonts::kMedium, colours[kMessageText]);
    DrawSoftKeys();
  } else {
    // Back to the main state before the text, so that its area leaves the
    // gold line standing.
    state = kStateMain;
    ShowMessage("Currently there aren't hirelings in this inn. Try again later.", Fonts::kMedium,
                colours[kMessageText]);
  }
  PlayInnSound(kSoundMessage);
  return 0;
}

void InnScreen::DrawHirelings() {
  if (!canvas) return;
  for (i32 i = 0; i < hirelingCount && i < kHirelingSlots; ++i) {
    const i32 x = 1 + i * kRowSpacing;
    canvas->Blit(hirelingFrame, x, kRowY, 0);
    if (i == hirelingCursor) canvas->Frame(x + 1, kRowY + 1, 32, 32, 1, colours[kBoxText]);
    Image* portrait = hirelings[i] ? hirelings[i]->GetPortrait() : nullptr;
    if (portrait) canvas->BlitPart(portrait, x + 2, kRowY + 2, 3, 3, kPortraitPart, kPortraitPart, 0);
  }
}

void InnScreen::HandleHirelingKeys(u32 key) {
  if (hirelingCount <= 0) return;
  if (hirelingCursor >= 0 && key == kKeyAction) {
    HireSelected();
    PlayInnSound(kSoundClick);
    return;
  }
  const CursorMove move = MoveCursor(hirelingCursor, hirelingCount, key);
  if (!move.moved) return;
  const u32 firstChoice = hirelingCursor < 0;
  hirelingCursor = move.cursor;
  DrawHirelings();
  ShowCharacterSummary(hirelings[hirelingCursor], 0);
  // The first choice brings the "join" label.
  if (firstChoice) DrawSoftKeys();
  PlayInnSound(kSoundClick);
}

void InnScreen::HireSelected() {
  if (!party || hirelingCursor < 0 || hirelingCursor >= hirelingCount) return;
  if (party->CountMembers() >= kPartySize) {
    hirelingCursor = -1;
    Draw();
    ShowMessage("The party is full.", Fonts::kMedium, colours[kMessageText]);
    return;
  }
  Character* hired = hirelings[hirelingCursor];
  party->AddMember(hired);
  RefillHirelings();
  hirelingCursor = -1;
  Draw();
  String text;
  text.Format("%s joined to the party.", DrawableName::Of(hired ? hired->name : nullptr).CStr());
  ShowMessage(text.CStr(), Fonts::kMedium, colours[kMessageText]);
}

void InnScreen::SelectMember(i32 n) {
  if (!party || n < 0 || n >= kPartySize || !party->members[n]) return;
  // The member shown is the adventure screen's active one (its spell list
  // follows) and the one whose turn it is in a round.
  if (adventure) {
    adventure->SetActiveCharacter(n);
    adventure->turnMarker = n;
  }
  state = kStateMemberSelected;
  Draw();
  PlayInnSound(kSoundMessage);
  ShowCharacterSummary(party->members[n], 1);
}

void InnScreen::ShowCharacterSummary(Character* character, u32 isMember) {
  if (!character) return;
  if (canvas) canvas->FillRect(kTextX, kTextY, kTextW, kSummaryBottom - kTextY, colours[kFill]);
  if (!fonts) return;
  // A name wider than the area goes on by characters on the next line, as
  // in the area's messages, so that it never reaches the portraits.
  String name;
  fonts->CutWideWords(DrawableName::Of(character->name).CStr(), kTextW, name);
  String rest;
  SummaryRest(*character, rest);
  fonts->Select(Fonts::kMedium, colours[kName], colours[kSummaryBackground]);
  i32 widest = 0, nameLines = 0, restLines = 0;
  fonts->MeasureWrapped(name.CStr(), kTextW, &widest, &nameLines);
  fonts->MeasureWrapped(rest.CStr(), kTextW, &widest, &restLines);
  const SummaryPlace place = PlaceSummary(nameLines, restLines, fonts->LineHeight());
  // The pitch is set here for the summary alone and given back after it.
  fonts->SetLineGap(place.pitch - fonts->LineHeight());
  fonts->DrawTextBox(kTextX, place.nameTop, kTextX + kTextW, place.restTop, name.CStr(), 0, 0, nullptr, nullptr);
  fonts->Select(Fonts::kMedium, colours[kSummaryText], colours[kSummaryBackground]);
  fonts->DrawTextBox(kTextX, place.restTop, kTextX + kTextW, kSummaryBottom, rest.CStr(), 0, 0, nullptr, nullptr);
  fonts->ResetLineGap();
}

void InnScreen::SummaryRest(const Character& character, String& out) {
  out.Format("%s, level %u", Character::GetClassName(character.characterClass), character.level);
  GameCore::UseAltDigitsA(out);
  out.Append("\r");
  String attributes;
  attributes.Format("Str:%c%u Dex:%c%u End:%c%u Int:%c%u", kAttributeSign, (u32)NonNegative(character.str),
                    kAttributeSign, (u32)NonNegative(character.dex), kAttributeSign, (u32)NonNegative(character.end),
                    kAttributeSign, (u32)NonNegative(character.intelligence));
  GameCore::UseAltDigitsA(attributes);
  out.Append(attributes.CStr());
}

void InnScreen::HandleDismissKey(u32 key) {
  if (!adventure || adventure->activeCharacter < 0 || key != kKeyAction) return;
  DismissMember();
  PlayInnSound(kSoundClick);
}

void InnScreen::DismissMember() {
  const i32 slot = adventure ? adventure->activeCharacter : -1;
  if (!party || slot < 0 || slot >= kPartySize || !party->members[slot]) return;
  Character* member = party->members[slot];
  u32 occupied[kPartySize] = {};
  for (i32 i = 0; i < kPartySize; ++i) occupied[i] = party->members[i] ? 1 : 0;
  const DismissOutcome outcome = Dismiss(occupied, slot, member->IsDead() ? 1 : 0);
  if (outcome.kind == kDismissRefused) {
    ClearActiveCharacter();
    Draw();
    ShowMessage("The party cannot be empty.", Fonts::kMedium, colours[kMessageText]);
    return;
  }
  party->RemoveMember(member);
  String text;
  if (outcome.kind == kDismissLeaves) {
    text.Format("%s left the party.\r", DrawableName::Of(member->name).CStr());
    // The member waits here from now on, as a hireling placed today.
    if (game && game->roster) game->roster->SetPlacement(innArea, member);
  } else {
    text.Format("Rest in peace, %s.\r", DrawableName::Of(member->name).CStr());
  }
  if (outcome.backLineMovesUp) {
    party->members[0] = party->members[2];
    party->members[1] = party->members[3];
    party->members[2] = nullptr;
    party->members[3] = nullptr;
    text.Append("The first line can't be empty.");
  }
  // The adventure screen puts its active member right when it comes back.
  RefillHirelings();
  state = kStateMain;
  hirelingCursor = -1;
  Draw();
  ShowMessage(text.CStr(), Fonts::kMedium, colours[kMessageText]);
}
