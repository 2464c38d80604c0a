#include "platform/TextInputDialog.h"

#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/PlatformServices.h"
#include "platform/TextHelpers.h"

namespace {

const char* const kGroupLetters[8] = {"abc", "def", "ghi", "jkl", "mno", "pqrs", "tuv", "wxyz"};

char ToUpper(char c) { return (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c; }
bool IsUpper(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace

TextInputDialog::TextInputDialog()
    : text(),
      length(0),
      maxLength(0),
      fieldWidth(0),
      x(0),
      y(0),
      font(0),
      textColour(0),
      fieldColour(0),
      frameColour(0),
      fieldX(0),
      fieldY(0),
      lineHeight(0),
      prompt(nullptr),
      promptColour(0),
      caseState(0),
      game(nullptr),
      canvas(nullptr),
      fonts(nullptr),
      cursorVisible(0),
      lastBlinkFrame(0),
      pending(0),
      lastKeyFrame(0),
      letterGroups() {}

void TextInputDialog::Init(PlatformServices* owner, i32 newX, i32 newY, i32 newMaxLength, i32 newFieldWidth,
                           const char* initial, i32 fontNumber, const char* promptText, ColourValue promptCol,
                           ColourValue textCol, ColourValue fieldCol, ColourValue frameCol) {
  game = owner;
  canvas = owner ? owner->canvas : nullptr;
  fonts = owner ? owner->fonts : nullptr;
  x = newX;
  y = newY;
  // The text lives in a fixed buffer: neither the limit nor the initial
  // text may ever reach past it.
  maxLength = newMaxLength < 0 ? 0 : (newMaxLength > kBufferSize - 1 ? kBufferSize - 1 : newMaxLength);
  fieldWidth = newFieldWidth;
  length = 0;
  if (initial)
    while (length < maxLength && initial[length]) {
      text[length] = initial[length];
      ++length;
    }
  text[length] = 0;
  font = fontNumber;
  prompt = promptText;
  promptColour = promptCol;
  textColour = textCol;
  fieldColour = fieldCol;
  frameColour = frameCol;
  lineHeight = 0;
  if (fonts) {
    fonts->Select((u32)font, textColour, fieldColour);
    lineHeight = fonts->LineHeight();
  }
  fieldX = x + 10;
  fieldY = y + lineHeight + 6;
  cursorVisible = 0;
  lastBlinkFrame = 0;
  caseState = length == 0 ? 1 : 0;
  pending = 0;
  lastKeyFrame = 0;
  for (int i = 0; i < 8; ++i) letterGroups[i] = {kGroupLetters[i], StrLen(kGroupLetters[i])};
}

u32 TextInputDialog::Frame() const { return game ? game->frameCounter : 0; }

int TextInputDialog::Type(char c) {
  if (length >= maxLength) return 0;
  if (caseState == 1) c = ToUpper(c);
  text[length++] = c;
  text[length] = 0;
  DrawField();
  if (caseState == 1) caseState = 0;
  else if (c == ' ') caseState = 1;
  return 1;
}

void TextInputDialog::DeleteLast() {
  if (length == 0) return;
  text[--length] = 0;
  DrawField();
  if (length == 0) caseState = 1;
  else if (caseState == 1) caseState = 0;
}

void TextInputDialog::AcceptPending() {
  pending = 0;
  Draw();
}

void TextInputDialog::PressLetterKey(const LetterGroup& group) {
  if (pending && length > 0) {
    const char last = text[length - 1];
    const char lower = CharToLower(last);
    for (i32 i = 0; i < group.count; ++i) {
      if (group.letters[i] != lower) continue;
      const char next = group.letters[(i + 1) % group.count];
      text[length - 1] = IsUpper(last) ? ToUpper(next) : next;
      Draw();
      lastKeyFrame = Frame();
      return;
    }
  }
  // A letter of another key is accepted by this press. The new letter is
  // pending as its field is drawn, so the cursor stands before it as in a
  // whole draw. Only a letter that was typed can be pending: in a full
  // field the key types nothing and must not step the text's last
  // character later; the letter it accepted is drawn accepted.
  const u32 accepted = pending;
  pending = 1;
  if (!Type(group.letters[0])) {
    pending = 0;
    if (accepted) Draw();
  }
  lastKeyFrame = Frame();
}

i32 TextInputDialog::HandleKey(u32 key, u32* handled) {
  if (key == '0') {
    if (pending) AcceptPending();
    else Type(' ');
    return kGoOn;
  }
  if (key >= '2' && key <= '9') {
    PressLetterKey(letterGroups[key - '2']);
    return kGoOn;
  }
  if (key == kKeyBack) {
    // Nothing is pending once the last character goes: the field is drawn
    // with the cursor after what is left.
    pending = 0;
    DeleteLast();
    return kGoOn;
  }
  if (key == kKeyAction) return kDone;
  if (key == kKeySoftRight) return kCancelled;
  return kGoOn;
}

i32 TextInputDialog::Tick(u32 frame) {
  if (pending && frame - lastKeyFrame > kAcceptFrames) AcceptPending();
  if (frame - lastBlinkFrame >= kBlinkFrames) {
    lastBlinkFrame = frame;
    cursorVisible = !cursorVisible;
    DrawField();
  }
  return kGoOn;
}

void TextInputDialog::Draw() {
  if (!canvas || !fonts) return;
  canvas->BevelBox(x, y, kBoxWidth, kBoxHeight, 2, 16, fieldColour, frameColour);
  fonts->Select(Fonts::kMedium, promptColour, fieldColour);
  fonts->DrawTextBox(x + 5, y + 6, x + 308, y + 4 + lineHeight, prompt, 0, 0, nullptr, nullptr);
  for (i32 k = 0; 4 * k < fieldWidth; ++k) canvas->FillRect(fieldX + 4 * k, fieldY + lineHeight, 2, 2, textColour);
  DrawField();
}

void TextInputDialog::DrawField() {
  if (!canvas || !fonts) return;
  canvas->FillRect(fieldX, fieldY, fieldWidth, lineHeight, fieldColour);
  fonts->Select((u32)font, textColour, fieldColour);
  // A text wider than the field (fifteen wide letters are) shows its end,
  // so that the letter being typed and the cursor stay in sight.
  const i32 first = FirstShownCharacter();
  fonts->DrawTextBox(fieldX, fieldY, fieldX + fieldWidth, fieldY + lineHeight, text + first, 0, 0, nullptr, nullptr);
  if (!cursorVisible) return;
  // The cursor stands before a letter that may still change.
  char settled[kBufferSize];
  const i32 settledLength = pending && length > 0 ? length - 1 : length;
  i32 shown = 0;
  for (i32 i = first; i < settledLength; ++i) settled[shown++] = text[i];
  settled[shown] = 0;
  const i32 w = fonts->TextWidth(settled);
  canvas->FillRect(fieldX + w, fieldY, 2, lineHeight - 2, textColour);
}

i32 TextInputDialog::FirstShownCharacter() const {
  constexpr i32 kCursorWidth = 2;
  i32 first = 0;
  while (first < length) {
    const i32 w = fonts->TextWidth(text + first);
    if (w + kCursorWidth <= fieldWidth) break;
    ++first;
  }
  return first;
}

const char* TextInputDialog::TrimmedText() {
  i32 end = length;
  while (end > 0 && text[end - 1] == ' ') --end;
  text[end] = 0;
  i32 start = 0;
  while (start < end && text[start] == ' ') ++start;
  for (i32 i = start; i <= end; ++i) text[i - start] = text[i];
  length = end - start;
  return text;
}
