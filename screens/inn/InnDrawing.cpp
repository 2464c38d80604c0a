// What the inn paints: the room and its bartender, the party panel, the
// text area and the gold line, the two boxes and the soft keys.
#include "adventure/AdventureScreen.h"
#include "core/GameCore.h"
#include "core/Party.h"
#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "screens/GameScreens.h"
#include "screens/character/CharacterFrameRules.h"
#include "screens/character/CharacterScreen.h"
#include "screens/inn/InnScreen.h"

using namespace InnRules;

namespace {

// Strips 44 apart put three of them at x 0, 44 and 88, so the counter at 132 follows directly.
constexpr i32 kStripSpacing = 44;
constexpr i32 kCounterX = 132;
constexpr i32 kGoldX = 43, kGoldY = 188, kGoldW = 89, kGoldH = 13;

}  // namespace

// Paints from back to front: the room comes before the hirelings, and they come before an open
// box. The remembered message goes back through ShowMessage, so a caller with a new text calls
// Draw first and ShowMessage after it.
void InnScreen::Draw() {
  if (!canvas || !game) return;
  canvas->Clear(colours[kFill]);
  DrawPartyPanel();
  DrawRoom();
  if (ShowsGoldLine(state)) DrawPartyGold();
  if (state == kStateHirelings) DrawHirelings();
  if (questionOpen) DrawQuestion();
  else if (messageBoxOpen) DrawMessageBox();
  ShowMessage(message.CStr(), Fonts::kMedium, messageColour);
  DrawSoftKeys();
}

void InnScreen::DrawRoom() {
  if (!canvas) return;
  // The remap stays on the canvas until it is reset, so it is set around the room's pictures
  // alone; otherwise later blits such as the portraits would be drawn through it.
  canvas->SetRemapFrom(remap);
  if (openRoom) {
    for (i32 i = 0; i < kWallStrips; ++i) canvas->Blit(wallStrips[i], i * kStripSpacing, 0, 0);
  } else {
    // The counter takes the place of the first strip's neighbour on the right.
    for (i32 i = 1; i < kWallStrips; ++i) canvas->Blit(wallStrips[i], (i - 1) * kStripSpacing, 0, 0);
    // Strip 0 is left out here, and the others each move one place to the left to make room for
    // the counter.
    canvas->Blit(counter, kCounterX, 0, 0);
  }
  canvas->ResetRemap();
}

// Paints one animation step without a full Draw. animationFrame is used as an index unchecked, so
// it must stay within both frame arrays.
void InnScreen::DrawBartenderFrame() {
  if (!canvas) return;
  canvas->SetRemapFrom(remap);
  if (openRoom) canvas->Blit(roomFrames[animationFrame], kRoomBartenderX, kRoomBartenderY, 0);
  else canvas->Blit(counterFrames[animationFrame], kCounterBartenderX, kCounterBartenderY, 0);
  canvas->ResetRemap();
  // The bartender stands behind what is shown over the room: the row of
  // hirelings and an open box are drawn again over the new frame, so that
  // the animation never hides them.
  if (state == kStateHirelings) DrawHirelings();
  // Boxes come after the hirelings, in the same order as in Draw, so a box stays on top of the
  // row.
  if (questionOpen) DrawQuestion();
  else if (messageBoxOpen) DrawMessageBox();
}

void InnScreen::DrawPartyPanel() {
  if (game && CharacterScreenOf(*game)) {
    CharacterScreenOf(*game)->DrawPartyStrip();
    return;
  }
  for (i32 n = 0; n < kPartySize; ++n) DrawMemberBox(n);
}

// Members 0 and 1, the front line, stand above members 2 and 3. The two columns leave the middle
// of the panel to the text area, which runs from x 43 to 133.
void InnScreen::DrawMemberBox(i32 n) {
  static constexpr i32 kBoxX[kPartySize] = {3, 137, 3, 137};
  static constexpr i32 kBoxY[kPartySize] = {124, 124, 164, 164};
  if (!adventure || n < 0 || n >= kPartySize) return;
  adventure->DrawPartyMember(n, kBoxX[n], kBoxY[n]);
}

// The state must be set before this call, because it decides how much is cleared: 64 rows end at y
// 188, where the gold line starts, while 78 rows reach 202 and wipe it. Text and colour are
// remembered for the next Draw, but the font is not: Draw repeats the message in kMedium.
void InnScreen::ShowMessage(const char* text, u32 font, ColourValue colour) {
  if (!text) text = "";
  const i32 height = TextAreaHeight(state);
  if (canvas) canvas->FillRect(kTextX, kTextY, kTextW, height, colours[kFill]);
  // Draw shows the remembered text again through here.
  if (text != message.CStr()) message.Assign(text);
  messageColour = colour;
  if (!fonts) return;
  fonts->Select(font, colour, colours[kTextBackground]);
  // A member's name wider than the area goes on by characters on the next
  // line, where the font's wrapping would run it past the area's edge.
  String laidOut;
  // The cut text is a separate copy, so the remembered message keeps its original form and each
  // redraw cuts it afresh.
  fonts->CutWideWords(message.CStr(), kTextW, laidOut);
  fonts->DrawTextBox(kTextX, kTextY, kTextX + kTextW, kTextY + height, laidOut.CStr(), 0, 0, nullptr, nullptr);
}

void InnScreen::DrawPartyGold() {
  if (!canvas) return;
  // Clearing first removes the digits of an earlier, longer sum. With no party the line shows 0.
  canvas->FillRect(kGoldX, kGoldY, kGoldW, kGoldH, colours[kFill]);
  if (!fonts) return;
  String text;
  CharacterFrameRules::GoldText(party ? party->gold : 0, text);
  GameCore::UseAltDigitsA(text);
  fonts->Select(Fonts::kMedium, colours[kMessageText], colours[kTextBackground]);
  fonts->DrawTextBox(kGoldX, kGoldY, kGoldX + kGoldW, kGoldY + 15, text.CStr(), Fonts::kSingleLine, 0, nullptr,
                     nullptr);
}

// Measures the text once and stores the box, which DrawQuestion then reuses at each redraw. Only
// the soft keys are painted here; the box itself appears with DrawQuestion or Draw.
void InnScreen::OpenQuestion(const char* text) {
  questionOpen = 1;
  question.Assign(text ? text : "");
  i32 width = 0, lines = 0;
  if (fonts) {
    // The font has to be selected before measuring, since the wrapped width and line count depend
    // on it.
    fonts->Select(Fonts::kMedium, colours[kBoxText], colours[kBoxBackground]);
    fonts->MeasureWrapped(question.CStr(), ViewBoxLayout::kRoomQuestionWrap, &width, &lines);
  }
  questionBox = ViewBoxLayout::RoomQuestion(width, lines, fonts ? fonts->LineHeight() : 0);
  DrawSoftKeys();
}

void InnScreen::DrawQuestion() {
  if (!game) return;
  const ViewBoxLayout& box = questionBox;
  // The frame is drawn 5 taller than the layout's height, so the text area's bottom, 4 above that
  // height, ends 9 above the frame's lower edge.
  game->DrawFramedBox(box.x, box.y, box.width, box.height + 5, 1);
  if (!fonts) return;
  fonts->Select(Fonts::kMedium, colours[kBoxText], colours[kBoxBackground]);
  fonts->DrawCentred(box.x + 8, box.y + 8, box.x + box.width - 8, box.y + box.height - 4, question.CStr(), 0, nullptr,
                     nullptr);
}

// Stores text and box as OpenQuestion does, but leaves the soft keys alone: the "ok" label comes
// with the next DrawSoftKeys.
void InnScreen::OpenMessageBox(const char* text) {
  messageBoxOpen = 1;
  messageBoxText.Assign(text ? text : "");
  i32 width = 0, lines = 0;
  if (fonts) {
    fonts->Select(Fonts::kMedium, colours[kBoxText], colours[kBoxBackground]);
    fonts->MeasureWrapped(messageBoxText.CStr(), ViewBoxLayout::kRoomMessageBoxWrap, &width, &lines);
  }
  messageBox = ViewBoxLayout::RoomMessageBox(width, lines, fonts ? fonts->LineHeight() : 0);
}

void InnScreen::DrawMessageBox() {
  if (!game) return;
  const ViewBoxLayout& box = messageBox;
  game->DrawFramedBox(box.x, box.y, box.width, box.height + 5, 1);
  if (!fonts) return;
  fonts->Select(Fonts::kMedium, colours[kBoxText], colours[kBoxBackground]);
  // Centres the measured text width in the box: a width of 120 with text 100 wide starts 10 in.
  // The right edge below gets one extra pixel.
  const i32 left = box.x + (box.width - box.textWidth) / 2;
  fonts->DrawCentred(left, box.y + 11, left + box.textWidth + 1, box.y + box.height - 4, messageBoxText.CStr(), 0,
                     nullptr, nullptr);
}

void InnScreen::DrawSoftKeys() {
  if (!game) return;
  game->DrawSoftKeyBar();
  // A cursor of -1 means no hireling is chosen, which keeps the "join" label away.
  const u32 hirelingUnderCursor = hirelingCursor >= 0 && hirelingCursor < hirelingCount ? 1 : 0;
  const u32 memberActive = adventure && adventure->activeCharacter >= 0 ? 1 : 0;
  const SoftKeyLabels labels = SoftKeysFor(state, questionOpen, messageBoxOpen, hirelingUnderCursor, memberActive);
  const ColourValue tan = colours[kSoftKeys];
  if (labels.left) game->DrawSoftKey(tan, labels.left, kSoftKeyLeft, 0, 1);
  if (labels.right) game->DrawSoftKey(tan, labels.right, kSoftKeyRight, 0, 1);
  // The popup is drawn before the centre label, so that label is painted last.
  if (labels.popup) DrawCommandPopup();
  if (labels.centre) game->DrawSoftKey(tan, labels.centre, kSoftKeyCentre, labels.centreOffset, 1);
}

void InnScreen::DrawCommandPopup() {
  // The digits in these texts must match the keys CommandInMain accepts, and the count passed
  // below must match the number of entries.
  static const char* const kCommands[] = {"5- bartender", "6- hire", "7- play cards", "8- sleep"};
  if (game) game->DrawSoftKeyMenu(colours[kSoftKeys], kCommands, 4, 1);
}
