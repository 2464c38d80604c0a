// The save and load screen. A slot's header is all it reads until the
// player chooses: the game itself is written and read by GameCore. Every
// save ends in a box that says what happened; a load that fails before the
// running game is ended leaves the player in the list with the game intact,
// one that fails after it leaves for the title, since there is no world to
// return to.
#include "screens/SaveLoadScreen.h"

#include "core/GameCore.h"
#include "core/SaveSlotInfo.h"
#include "platform/Canvas.h"
#include "platform/FileSystem.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/Image.h"
#include "platform/PalmDatabase.h"

namespace {

// The shared colours this screen borrows.
constexpr int kSharedBlack = 0, kSharedWhite = 1, kSharedTitle = 9, kSharedDarkGrey = 10;
// Row tops step down the screen from under the title.
constexpr i32 kFirstRowTop = 25, kRowPitch = 44;
// Text of the boxes wraps at this width.
constexpr i32 kBoxWrap = 120;
constexpr i32 kScreenWidth = 176, kScreenHeight = 220;

const char* const kSaved = "Game saved.";
const char* const kNotSaved = "The game could not be saved.";
const char* const kNotLoaded = "The game could not be loaded.";

i32 AtLeast(i32 value, i32 least) { return value < least ? least : value; }

}  // namespace

SaveLoadScreen::~SaveLoadScreen() {
  // Only what the screen owns: the game may be half taken down by now, so
  // no Leave.
  FreeSlotInfo();
}

void SaveLoadScreen::Init(GameCore* owner) {
  game = owner;
  if (!game) return;
  titleColour = game->colours[kSharedTitle].Value();
  rowBackground = game->colours[kSharedDarkGrey].Value();
  black = game->colours[kSharedBlack].Value();
  white = game->colours[kSharedWhite].Value();
  rowText = NearestColourValue(game->canvas, 159, 159, 159);
  selectedText = NearestColourValue(game->canvas, 51, 51, 51);
  boxBackground = NearestColourValue(game->canvas, 63, 63, 63);
  softKeyColour = NearestColourValue(game->canvas, 183, 123, 63);
}

void SaveLoadScreen::FreeSlotInfo() {
  for (SaveSlotInfo*& info : slotInfo) {
    delete info;  // frees its thumbnail and texts
    info = nullptr;
  }
  for (u32& hasFile : slotHasFile) hasFile = 0;
}

// The row's header and whether its file is there, read afresh.
void SaveLoadScreen::ReadSlot(i32 row) {
  const u32 slot = (u32)row + 1;
  delete slotInfo[row];
  slotInfo[row] = game ? game->ReadSaveSlotInfo(slot) : nullptr;
  slotHasFile[row] = game && game->fileSystem
                         ? (u32)game->fileSystem->Exists(PalmDatabase::FileNameFor(game->SaveName(slot).CStr()).CStr())
                         : 0;
}

void SaveLoadScreen::Enter(uintptr_t mode, uintptr_t unused) {
  Screen::Enter(mode, unused);
  questionOpen = 0;
  isLoading = mode == 0 ? 1 : 0;
  FreeSlotInfo();
  for (i32 row = 0; row < kRows; ++row) ReadSlot(row);
  selectedSlot = 0;
  messageBoxOpen = 0;
  afterMessage = kScreenBack;
  Draw();
  if (game) game->tickHold = 0;
  MarkFrame();
}

void SaveLoadScreen::Leave(u32 nextId) {
  Screen::Leave(nextId);
  FreeSlotInfo();
}

// --- Keys ---

u32 SaveLoadScreen::OnKey(u32 key, u32* extra) {
  if (IsSameFrame()) return kScreenNone;
  if (messageBoxOpen) return HandleMessageBoxKey(key);
  if (questionOpen) {
    HandleQuestionKey(key);
    return kScreenNone;
  }
  return HandleListKey(key);
}

u32 SaveLoadScreen::HandleMessageBoxKey(u32 key) {
  DrawMessageBox();
  if (key != kKeyAction) return kScreenNone;
  messageBoxOpen = 0;
  if (game) game->tickHold = 0;
  Draw();
  arg1 = arg2 = 0;
  kept = 0;
  return afterMessage;
}

void SaveLoadScreen::HandleQuestionKey(u32 key) {
  DrawQuestion();
  if (key == kKeySoftLeft) {
    questionOpen = 0;
    SaveToSlot((u32)selectedSlot + 1);
  } else if (key == kKeySoftRight) {
    questionOpen = 0;
    Draw();
  }
}

u32 SaveLoadScreen::HandleListKey(u32 key) {
  if (key >= '1' && key < '1' + (u32)kRows) {
    SelectRow((i32)(key - '1'));
    return kScreenNone;
  }
  switch (key) {
    case kKeyUp:
    case kKeyLeft:
      SelectRow((selectedSlot + kRows - 1) % kRows);
      return kScreenNone;
    case kKeyDown:
    case kKeyRight:
      SelectRow((selectedSlot + 1) % kRows);
      return kScreenNone;
    case kKeyAction:
      if (isLoading) return SelectedInfo() ? LoadSelected() : kScreenNone;
      if (IsSelectedUsed())
        OpenQuestion("Overwrite?");
      else
        SaveToSlot((u32)selectedSlot + 1);
      return kScreenNone;
    case kKeySoftRight:
    case kKeyBack:
      arg1 = arg2 = 0;
      return kScreenBack;
    default:
      return kScreenNone;
  }
}

void SaveLoadScreen::SelectRow(i32 row) {
  selectedSlot = row;
  Draw();
}

// The slot is read again first: a file gone or damaged since the list was
// read is refused while the running game still stands. Only a fault the
// header does not show can fail after the game has been ended.
u32 SaveLoadScreen::LoadSelected() {
  if (!game) return kScreenNone;
  const u32 slot = (u32)selectedSlot + 1;
  ReadSlot(selectedSlot);
  if (!SelectedInfo()) {
    OpenMessageBox(kNotLoaded, kScreenNone);
    return kScreenNone;
  }
  game->EndGame();
  if (!game->LoadGame(slot)) {
    game->EndProgress();
    OpenMessageBox(kNotLoaded, kScreenTitle);
    return kScreenNone;
  }
  arg1 = 1;
  arg2 = 0;
  kept = 0;
  return kScreenAdventure;
}

// A failed save leaves the slot's old file, and so its header, as it was.
// Without a game in progress there is nothing to save: writing would put a
// save that can't be loaded over the slot's game.
void SaveLoadScreen::SaveToSlot(u32 slot) {
  if (!game || slot < 1 || slot > (u32)kRows) return;
  const i32 saved = game->IsGameInProgress() ? game->SaveGame(slot) : 0;
  if (saved) ReadSlot((i32)slot - 1);
  OpenMessageBox(saved ? kSaved : kNotSaved, kScreenBack);
}

// --- Boxes ---

SaveLoadBox SaveLoadScreen::QuestionBoxFor(i32 textWidth, i32 lines, i32 lineHeight) {
  SaveLoadBox box;
  box.textWidth = textWidth;
  box.lines = lines;
  box.width = AtLeast(textWidth + 20, 100);
  box.height = lines * lineHeight + 16;
  box.x = (kScreenWidth - box.width) / 2;
  box.y = box.height < 70 ? 100 : 144 - lines * lineHeight;
  return box;
}

SaveLoadBox SaveLoadScreen::MessageBoxFor(i32 textWidth, i32 lines, i32 lineHeight) {
  SaveLoadBox box;
  box.textWidth = textWidth;
  box.lines = lines;
  box.width = AtLeast(textWidth + 20, 100);
  box.height = lines * lineHeight + 16;
  box.x = (kScreenWidth - box.width) / 2;
  box.y = box.height < 30 ? 70 : 94 - lines * lineHeight;
  return box;
}

SaveLoadBox SaveLoadScreen::MeasureBox(const char* text, SaveLoadBox (*rule)(i32, i32, i32)) {
  i32 width = 0, lines = 0, lineHeight = 0;
  Fonts* fonts = game ? game->fonts : nullptr;
  if (fonts) {
    fonts->Select(Fonts::kMedium, white, boxBackground);
    fonts->MeasureWrapped(text, kBoxWrap, &width, &lines);
    lineHeight = fonts->LineHeight();
  }
  return rule(width, lines, lineHeight);
}

void SaveLoadScreen::OpenQuestion(const char* text) {
  questionText.Assign(text);
  questionOpen = 1;
  questionBox = MeasureBox(questionText.CStr(), QuestionBoxFor);
  Draw();
}

void SaveLoadScreen::OpenMessageBox(const char* text, u32 then) {
  messageBoxOpen = 1;
  messageBoxText.Assign(text);
  afterMessage = then;
  messageBox = MeasureBox(messageBoxText.CStr(), MessageBoxFor);
  Draw();
}

void SaveLoadScreen::DrawQuestion() {
  if (!game || !game->fonts) return;
  const SaveLoadBox& box = questionBox;
  game->DrawFramedBox(box.x, box.y, box.width, box.height + 5, 1);
  game->fonts->Select(Fonts::kMedium, white, boxBackground);
  game->fonts->DrawCentred(box.x + 10, box.y + 11, box.x + 20 + box.textWidth, box.y + box.height - 4,
                           questionText.CStr(), 0, nullptr, nullptr);
}

void SaveLoadScreen::DrawMessageBox() {
  if (!game || !game->fonts) return;
  const SaveLoadBox& box = messageBox;
  game->DrawFramedBox(box.x, box.y, box.width, box.height + 5, 1);
  // The lines centre on the widest one, which sits in the box's middle.
  const i32 left = box.x + (box.width - box.textWidth) / 2;
  game->fonts->Select(Fonts::kMedium, white, boxBackground);
  game->fonts->DrawCentred(left, box.y + 11, left + box.textWidth + 1, box.y + box.height - 4, messageBoxText.CStr(),
                           0, nullptr, nullptr);
}

// --- Drawing ---

ThumbnailPart SaveLoadScreen::ThumbnailPartOf(i32 width, i32 height) {
  ThumbnailPart part;
  if (width <= 0 || height <= 0) return part;
  part.srcX = AtLeast((width - kThumbnailWidth) / 2, 0);
  part.srcY = AtLeast((height - kThumbnailHeight) / 2, 0);
  part.width = width < kThumbnailWidth ? width : kThumbnailWidth;
  part.height = height < kThumbnailHeight ? height : kThumbnailHeight;
  return part;
}

void SaveLoadScreen::Draw() {
  if (!game || !game->canvas || !game->fonts) return;
  Canvas* canvas = game->canvas;
  if (game->frameFill) canvas->TileFill(0, 0, kScreenWidth, kScreenHeight, game->frameFill);
  game->fonts->Select(Fonts::kMedium, titleColour, rowBackground);
  game->fonts->DrawTextBox(5, 5, 205, 25, isLoading ? "Load a game" : "Save the game", Fonts::kSingleLine, 0, nullptr,
                           nullptr);
  for (i32 row = 0; row < kRows; ++row) DrawRow(row);
  if (messageBoxOpen)
    DrawMessageBox();
  else if (questionOpen)
    DrawQuestion();
  DrawSoftKeys();
}

void SaveLoadScreen::DrawRow(i32 row) {
  Canvas* canvas = game->canvas;
  Fonts* fonts = game->fonts;
  const i32 top = kFirstRowTop + kRowPitch * row;
  const int selected = row == selectedSlot;
  if (selected) canvas->FillRect(3, top - 2, 170, 46, rowText);
  canvas->BevelBox(5, top, 52, 42, 1, 30, black, rowText);
  fonts->Select(Fonts::kMedium, selected ? selectedText : rowText, selected ? rowText : rowBackground);
  const SaveSlotInfo* info = slotInfo[row];
  if (!info) {
    const char* text = slotHasFile[row] ? "- Unreadable -" : "- Empty slot -";
    fonts->DrawTextBox(62, top + 20, 262, top + 40, text, Fonts::kSingleLine, 0, nullptr, nullptr);
    return;
  }
  if (info->thumbnail) DrawThumbnail(*info, top);
  fonts->DrawTextBox(62, top + 10, 174, top + 30, info->mapTitle.CStr(), Fonts::kSingleLine, 0, nullptr, nullptr);
  fonts->DrawTextBox(62, top + 25, 174, top + 45, info->description.CStr(), Fonts::kSingleLine, 0, nullptr, nullptr);
}

void SaveLoadScreen::DrawThumbnail(const SaveSlotInfo& info, i32 top) {
  const Image* picture = info.thumbnail;
  const ThumbnailPart part = ThumbnailPartOf(picture->width, picture->height);
  if (!picture->pixels || part.width == 0) return;
  game->canvas->BlitPart(picture, 6, top + 1, part.srcX, part.srcY, part.width, part.height, 0);
}

void SaveLoadScreen::DrawSoftKeys() {
  if (messageBoxOpen) {
    game->DrawSoftKey(softKeyColour, "ok", kSoftKeyCentre, 0, 1);
    return;
  }
  if (questionOpen) {
    game->DrawSoftKey(softKeyColour, "yes", kSoftKeyLeft, 0, 1);
    game->DrawSoftKey(softKeyColour, "no", kSoftKeyRight, 0, 1);
    return;
  }
  if (!isLoading || SelectedInfo()) game->DrawSoftKey(softKeyColour, "select", kSoftKeyCentre, 0, 1);
  game->DrawSoftKey(softKeyColour, "back", kSoftKeyRight, 0, 1);
}
