/*
 * Keeps a menu's texts and ids in two parallel lists with one selection index, -1 meaning none,
 * and paints the rows on the Canvas. Init has to come first, as it supplies the canvas and fonts
 * and empties the list, so SetItems follows it. Draw paints the whole menu; after that Select and
 * HandleKey repaint just the row losing the highlight and the row gaining it.
 */
#include "platform/MenuList.h"

#include <cstdarg>

#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/PlatformServices.h"

MenuList::MenuList()
    :       canvas(nullptr),
      fonts(nullptr),
      texts(10),
      ids(10),
      count(0),
      selection(-1),
      font(0),
      x(0),
      y(0),
      width(0),
      rowStep(0),
      textColour(0),
      rowColour(0),
      selRowColour(0),
      flags(0),
      shadeColour(0) {
  texts.owns = 0;  // the caller's texts, usually literals
}

void MenuList::Init(PlatformServices* game, i32 fontNumber, i32 newX, i32 newY, i32 newWidth, i32 newRowStep,
                    ColourValue text, ColourValue row, ColourValue selRow, u32 newFlags) {
  canvas = game ? game->canvas : nullptr;
  fonts = game ? game->fonts : nullptr;
  font = fontNumber;
  SetRect(newX, newY, newWidth, newRowStep);
  textColour = text;
  rowColour = row;
  selRowColour = selRow;
  flags = newFlags;
  // Unselected texts are shaded against a slightly lighter row colour.
  auto lighter = [](u8 channel) { return (u8)(channel > 245 ? 255 : channel + 10); };
  const u8 r = lighter(ColourRed(row)), g = lighter(ColourGreen(row)), b = lighter(ColourBlue(row));
  // The lightening stops at 255 so that a bright channel can't wrap round to dark: 240 gives 250,
  // 250 gives 255.
  shadeColour = MakeColourValue(r, g, b, canvas ? canvas->NearestColour(r, g, b) : 0);
  texts.Reset();
  ids.Reset();
  count = 0;
  selection = -1;
}

void MenuList::SetItems(const char* text, ...) {
  texts.Reset();
  ids.Reset();
  va_list args;
  va_start(args, text);
  // The id is taken only after its text proved non-null, so the closing null needs no id.
  // Arguments are read by type: each id must be passed as a 32-bit integer and the end as a null
  // pointer.
  for (const char* item = text; item; item = va_arg(args, const char*)) {
    texts.Push(item);
    ids.Push(va_arg(args, u32));
  }
  va_end(args);
  // With no items the count is 0, and a selection of 0 then becomes -1.
  count = texts.Count();
  // The selection is kept, but never past the last item.
  if (selection >= count) selection = count - 1;
}

void MenuList::SetRect(i32 newX, i32 newY, i32 newWidth, i32 newRowStep) {
  x = newX;
  y = newY;
  width = newWidth;
  rowStep = newRowStep;
}

void MenuList::Select(i32 index) {
  if (index != -1 && (index < 0 || index >= count)) return;
  if (index == selection) return;
  const i32 old = selection;
  selection = index;
  DrawRows(old, index);
}

// An item whose id is 0 reads the same as no selection.
u32 MenuList::SelectedId() const { return selection >= 0 ? ids.Get(selection) : 0; }

i32 MenuList::HandleKey(u32 key, u32* handled) {
  if (key == kKeyAction) return kChosen;
  if (count <= 0) return 0;
  const i32 old = selection;
  // Both directions wrap: with three items, up from 0 or from -1 gives 2, and down from 2 or from
  // -1 gives 0.
  if (key == kKeyUp) selection = (selection <= 0) ? count - 1 : selection - 1;
  else if (key == kKeyDown) selection = (selection < 0 || selection >= count - 1) ? 0 : selection + 1;
  if (selection != old) DrawRows(old, selection);
  return 0;
}

void MenuList::DrawRow(i32 index, int selected) {
  if (!canvas || !fonts || index < 0 || index >= count) return;
  fonts->Select((u32)font, textColour, selected ? selRowColour : shadeColour);
  const i32 lineHeight = fonts->LineHeight();
  const i32 rowY = y + 1 + index * rowStep;
  // The bar is filled before the text, which wipes the row's earlier highlight. With y 20 and
  // rowStep 16, row 2 has rowY 53, its bar starts at 54 and its text at 57.
  canvas->FillRect(x + 2, rowY + 1, width - 4, lineHeight + 2, selected ? selRowColour : rowColour);
  const int centred = (flags & kCentred) != 0;
  fonts->DrawTextBox(centred ? x : x + 8, rowY + 4, x + width, rowY + 4 + lineHeight, texts.Get(index),
                     centred ? Fonts::kCentred : Fonts::kSingleLine, 0, nullptr, nullptr);
}

void MenuList::Draw(u32 fillBackground) {
  if (!canvas || !fonts) return;
  if (fillBackground) canvas->FillRect(x + 2, y + 2, width - 4, rowStep * count - 4, rowColour);
  for (i32 i = 0; i < count; ++i) {
    const int selected = i == selection;
    if (selected) {
      DrawRow(i, 1);
      continue;
    }
    // Unselected rows get text without a bar here, so they rely on the background fill or on what
    // the canvas already holds.
    fonts->Select((u32)font, textColour, shadeColour);
    const i32 lineHeight = fonts->LineHeight();
    const i32 rowY = y + 1 + i * rowStep;
    const int centred = (flags & kCentred) != 0;
    fonts->DrawTextBox(centred ? x : x + 8, rowY + 4, x + width, rowY + 4 + lineHeight, texts.Get(i),
                       centred ? Fonts::kCentred : Fonts::kSingleLine, 0, nullptr, nullptr);
  }
}

void MenuList::DrawRows(i32 oldIndex, i32 newIndex) {
  if (oldIndex != -1) DrawRow(oldIndex, 0);
  if (newIndex != -1) DrawRow(newIndex, 1);
}
