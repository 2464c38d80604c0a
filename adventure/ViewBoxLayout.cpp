/*
 * Turns the measured size of a wrapped text into the rectangle of the box around it. Each box
 * fixes its width, minimum included, before centring x, and works out y from a height that may
 * still grow afterwards. No state is kept between calls.
 */
#include "adventure/ViewBoxLayout.h"

#include "platform/TextPages.h"

namespace {

// The boxes are centred on the screen's width; the bar's height limit
// keeps it off the soft-key bar.
constexpr i32 kScreenWidth = 176;
constexpr i32 kTallestMessageBar = 220 - 20;

ViewBoxLayout Measured(i32 textWidth, i32 lines) {
  ViewBoxLayout box;
  box.textWidth = textWidth;
  box.lines = lines;
  return box;
}

i32 Centred(i32 width) { return (kScreenWidth - width) / 2; }

}  // namespace

ViewBoxLayout ViewBoxLayout::MessageBar(i32 textWidth, i32 lines, i32 lineHeight) {
  ViewBoxLayout box = Measured(textWidth, lines);
  box.width = textWidth + 12;
  box.height = lines * (lineHeight + 1) + 3;
  box.y = 117 - box.height;
  box.x = Centred(box.width);
  // Ten lines of height 12 make 133, so y would be -16: the bar moves to 3 and ends at 136, below
  // its usual 117.
  if (box.y < 3) {
    box.y = 3;
    if (box.height > kTallestMessageBar) box.height = kTallestMessageBar;
  }
  return box;
}

ViewBoxLayout ViewBoxLayout::Question(i32 textWidth, i32 lines, i32 lineHeight) {
  ViewBoxLayout box = Measured(textWidth, lines);
  box.width = textWidth + 20;
  if (box.width < 100) box.width = 100;
  box.height = lines * lineHeight + 3;
  box.x = Centred(box.width);
  box.y = box.height < 30 ? 30 : 110 - box.height;
  // Added after y is chosen, so the 30 test and the 110 edge count the text part alone: a height
  // of 39 gives y 71 and a box ending at 118.
  box.height += 8;
  return box;
}

ViewBoxLayout ViewBoxLayout::MessageBox(i32 textWidth, i32 lines, i32 lineHeight) {
  ViewBoxLayout box = Measured(textWidth, lines);
  const i32 textHeight = lines * lineHeight;
  box.width = textWidth + 20;
  if (box.width < 140) box.width = 140;
  box.height = textHeight + 16;
  box.x = Centred(box.width);
  // Both halves cancel the text height, which centres the box on y 55: text 34 high gives y 30 and
  // height 50.
  box.y = box.height >= 30 ? (94 - textHeight) / 2 : 30;
  if (box.y < 0) box.y = 0;
  return box;
}

i32 ViewBoxLayout::MessageBoxMostLines(i32 lineHeight) {
  // The frame is drawn 5 pixels taller than the box.
  return TextPages::MostLines(kPartyPanelTop, [lineHeight](i32 lines) {
    // Width affects neither y nor height, so 0 will do.
    const ViewBoxLayout box = MessageBox(0, lines, lineHeight);
    return box.y + box.height + 5;
  });
}

namespace {

ViewBoxLayout RoomBox(i32 textWidth, i32 lines, i32 height) {
  ViewBoxLayout box = Measured(textWidth, lines);
  box.width = textWidth + 20;
  if (box.width < 100) box.width = 100;
  box.height = height;
  box.x = Centred(box.width);
  box.y = height < 30 ? 70 : 110 - height;
  return box;
}

}  // namespace

ViewBoxLayout ViewBoxLayout::RoomQuestion(i32 textWidth, i32 lines, i32 lineHeight) {
  ViewBoxLayout box = RoomBox(textWidth, lines, lines * lineHeight + 3);
  box.height += 8;
  return box;
}

ViewBoxLayout ViewBoxLayout::RoomMessageBox(i32 textWidth, i32 lines, i32 lineHeight) {
  return RoomBox(textWidth, lines, lines * lineHeight + 16);
}
