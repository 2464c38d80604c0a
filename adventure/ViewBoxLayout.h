#pragma once
#include "platform/Types.h"

// Where one of the boxes over the view stands, worked out from its text as
// measured (the widest wrapped line and the number of lines) and the font's
// line height. Each box has its own rule; the rules draw nothing, so that
// a table of measurements can check them.
struct ViewBoxLayout {
  i32 textWidth = 0;
  i32 lines = 0;
  i32 x = 0, y = 0, width = 0, height = 0;

  // The widths the three texts are wrapped to.
  static constexpr i32 kMessageBarWrap = 160;
  static constexpr i32 kQuestionWrap = 156;
  static constexpr i32 kMessageBoxWrap = 140;

  // The message bar: centred, standing on y 117, its top never above y 3
  // (a text too tall for that keeps a height of at most 200).
  static ViewBoxLayout MessageBar(i32 textWidth, i32 lines, i32 lineHeight);
  // The question box: at least 100 wide and centred; a short one hangs at
  // y 30, a taller one ends at y 110. The height includes the 8 pixels
  // below the text that the frame's bottom takes.
  static ViewBoxLayout Question(i32 textWidth, i32 lines, i32 lineHeight);
  // The message box: at least 140 wide and centred, in the middle of the
  // view, never above its top.
  static ViewBoxLayout MessageBox(i32 textWidth, i32 lines, i32 lineHeight);
  // The most lines a message box holds whose frame still ends above the
  // party's panel at y 120: a longer text is shown in pages of this many.
  static constexpr i32 kPartyPanelTop = 120;
  static i32 MessageBoxMostLines(i32 lineHeight);

  // The boxes of the screens over a room rather than the view (the inn,
  // the card table), both at least 100 wide and centred: a short one hangs
  // at y 70, a taller one ends at y 110. The question's height includes
  // the 8 pixels of the frame's bottom; the message box's has 16 round its
  // text.
  static constexpr i32 kRoomQuestionWrap = 156;
  static constexpr i32 kRoomMessageBoxWrap = 120;
  static ViewBoxLayout RoomQuestion(i32 textWidth, i32 lines, i32 lineHeight);
  static ViewBoxLayout RoomMessageBox(i32 textWidth, i32 lines, i32 lineHeight);
};
