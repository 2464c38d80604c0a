#pragma once
#include "core/Screen.h"
#include "platform/String.h"
#include "platform/Types.h"

struct SaveSlotInfo;

// Where a box of wrapped text stands: the text's widest line and line
// count, and the box around them.
struct SaveLoadBox {
  i32 textWidth = 0, lines = 0;
  i32 width = 0, height = 0, x = 0, y = 0;
};

// The part of a slot's picture the list shows: at most the frame's inside,
// centred, and never more than the picture holds.
struct ThumbnailPart {
  i32 srcX = 0, srcY = 0, width = 0, height = 0;
};

// The list of the four save slots the player chooses (the automatic save's
// slot 0 is not among them): loads the game of a slot, or saves the running
// game into one after asking before a used slot is overwritten. Entered
// with arg1 0 to load, 1 to save; the screen that opens it stays kept.
class SaveLoadScreen : public Screen {
 public:
  static constexpr i32 kRows = 4;
  // The inside of a row's picture frame.
  static constexpr i32 kThumbnailWidth = 50, kThumbnailHeight = 40;

  SaveLoadScreen() = default;
  ~SaveLoadScreen() override;
  SaveLoadScreen(const SaveLoadScreen&) = delete;
  SaveLoadScreen& operator=(const SaveLoadScreen&) = delete;

  void Init(GameCore* owner);
  void Enter(uintptr_t mode, uintptr_t unused) override;
  // Frees the slots' headers; safe to call again.
  void Leave(u32 nextId) override;
  void Draw() override;
  u32 OnKey(u32 key, u32* extra) override;
  u32 OnStylus(i32, i32, u32, u32, u32*) override { return 0; }

  // The box rules, given the measured text and the line height.
  static SaveLoadBox QuestionBoxFor(i32 textWidth, i32 lines, i32 lineHeight);
  static SaveLoadBox MessageBoxFor(i32 textWidth, i32 lines, i32 lineHeight);
  static ThumbnailPart ThumbnailPartOf(i32 width, i32 height);

  u32 isLoading = 0;
  i32 selectedSlot = 0;            // the row 0..3: save slot selectedSlot + 1
  SaveSlotInfo* slotInfo[kRows] = {};  // owned; null for a slot without a readable save
  // 1 for a slot whose file is there, readable or not: a slot without info
  // but with a file is shown "- Unreadable -", can't be loaded and is
  // overwritten only after the question, like any used slot.
  u32 slotHasFile[kRows] = {};
  u32 questionOpen = 0;
  String questionText;
  SaveLoadBox questionBox;
  u32 messageBoxOpen = 0;
  String messageBoxText;
  SaveLoadBox messageBox;
  // What closing the message box leads to: back to the opener, or to the
  // title when a load failed after the running game was ended.
  u32 afterMessage = kScreenBack;

 private:
  const SaveSlotInfo* SelectedInfo() const { return slotInfo[selectedSlot]; }
  int IsSelectedUsed() const { return SelectedInfo() || slotHasFile[selectedSlot]; }
  void ReadSlot(i32 row);
  void FreeSlotInfo();
  void SelectRow(i32 row);
  u32 HandleMessageBoxKey(u32 key);
  void HandleQuestionKey(u32 key);
  u32 HandleListKey(u32 key);
  u32 LoadSelected();
  void SaveToSlot(u32 slot);
  void OpenQuestion(const char* text);
  void OpenMessageBox(const char* text, u32 then);
  SaveLoadBox MeasureBox(const char* text, SaveLoadBox (*rule)(i32, i32, i32));
  void DrawRow(i32 row);
  void DrawThumbnail(const SaveSlotInfo& info, i32 top);
  void DrawQuestion();
  void DrawMessageBox();
  void DrawSoftKeys();

  ColourValue titleColour = 0, rowBackground = 0, black = 0, white = 0;
  ColourValue rowText = 0, selectedText = 0, boxBackground = 0, softKeyColour = 0;
};
