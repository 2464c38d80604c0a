/*
 * Shows a window of rows, starting at top, over an array of texts that stays the caller's. Init or
 * SetItems supplies the items, HandleKey moves the selection and scrolls, and Draw or DrawRow
 * paints through the shared Canvas and Fonts. RowOf is the one source of row geometry, so a full
 * draw and a two-row redraw land on the same places. Whenever top or the item count changes,
 * LayoutArrows must run again to pick the matching arrow pictures.
 */
#include "platform/ListBox.h"

#include "platform/Canvas.h"
#include "platform/Fonts.h"
#include "platform/GameKey.h"
#include "platform/PlatformServices.h"
#include "platform/TextHelpers.h"

ListBox::ListBox()
    : game(nullptr),
      canvas(nullptr),
      fonts(nullptr),
      x(0),
      y(0),
      width(0),
      visibleRows(0),
      bgColour(0),
      drawFrame(0),
      font(0),
      lineHeight(0),
      textColour(0),
      selBarColour(0),
      selTextColour(0),
      bevelWidth(0),
      bevelColour(0),
      count(0),
      texts(nullptr),
      itemColourIndex(nullptr),
      colourTable(nullptr),
      top(0),
      selection(0),
      typeAheadColumn(0),
      arrows(0),
      twoColumns(0),
      typeAhead(1) {}

void ListBox::Init(PlatformServices* owner, i32 newX, i32 newY, i32 newWidth, i32 rows, i32 itemCount,
                   const char* const* itemTexts, ColourValue background, i32 fontNumber, ColourValue text,
                   ColourValue selText, ColourValue selBar, i32 bevel, ColourValue bevelEdge, u32 withArrows,
                   u32 columns, u32 frame) {
  game = owner;
  canvas = owner ? owner->canvas : nullptr;
  fonts = owner ? owner->fonts : nullptr;
  x = newX;
  y = newY;
  width = newWidth;
  visibleRows = rows;
  count = itemCount < 0 ? 0 : itemCount;
  // Only the pointer is kept, so the array and its strings must stay alive while the list uses
  // them.
  texts = itemTexts;
  bgColour = background;
  font = fontNumber;
  textColour = text;
  selTextColour = selText;
  selBarColour = selBar;
  bevelWidth = bevel;
  bevelColour = bevelEdge;
  arrows = withArrows;
  twoColumns = columns;
  drawFrame = frame;
  top = 0;
  selection = 0;
  // Item colours are dropped here, so SetItemColours has to be called after Init.
  itemColourIndex = nullptr;
  colourTable = nullptr;
  lineHeight = 0;
  if (fonts) {
    fonts->Select((u32)font, textColour, bgColour);
    // Read after Select, since the height is that of the current font; LayoutArrows below depends
    // on it.
    lineHeight = fonts->LineHeight();
  }
  ClampSelection();  // an empty list has no row to select: -1, not 0
  if (arrows && game) {
    upArrow.Init(game, 0, 0, game->listUp, game->listUp);
    downArrow.Init(game, 0, 0, game->listDown, game->listDown);
    upArrow.SetTransparent(1);
    downArrow.SetTransparent(1);
    LayoutArrows();
  }
}

void ListBox::SetItems(i32 itemCount, const char* const* itemTexts) {
  count = itemCount < 0 ? 0 : itemCount;
  texts = itemTexts;
  top = 0;
  // A kept selection past the new end would point at no item: the last
  // item takes it (none when the list is empty).
  ClampSelection();
  if (arrows) LayoutArrows();
}

// Keeps the selection between -1 and count - 1, where -1 means no row. With 3 items left, a
// selection of 5 becomes 2.
void ListBox::ClampSelection() {
  if (selection >= count) selection = count - 1;
  if (selection < -1) selection = -1;
}

void ListBox::SetItemColours(const u32* colourIndexPerItem, const ColourEntry* table) {
  itemColourIndex = colourIndexPerItem;
  colourTable = table;
}

const char* ListBox::TextOf(i32 item) const {
  if (!texts || item < 0 || item >= count || !texts[item]) return "";
  return texts[item];
}

ColourValue ListBox::ItemColour(i32 item, int selected) const {
  // A colour table overrides both text colours, so a selected item then differs only by its bar.
  // The index array needs an entry for each item drawn.
  if (itemColourIndex && colourTable) return colourTable[itemColourIndex[item]].Value();
  return selected ? selTextColour : textColour;
}

int ListBox::IsVisible(i32 item) const {
  return item >= 0 && item < count && item >= top && item < top + visibleRows;
}

ListBox::Row ListBox::RowOf(i32 item) const {
  Row row;
  // Rows are lineHeight + 1 apart. With y 10, bevel 2, line height 11, top 3 and item 5, rowTop is
  // 10 + 2 + 2 * 12 = 36.
  i32 rowTop = y + bevelWidth + (item - top) * (lineHeight + 1);
  i32 shiftX = 0, narrower = 0;
  if (twoColumns) {
    const i32 shown = count < visibleRows ? count : visibleRows;
    // The left column takes the smaller half: of 7 shown items, 0 to 2 go left and 3 to 6 go
    // right, moved up by 3 rows.
    const i32 half = shown / 2;
    narrower = width / 2;
    if (item >= half) {
      shiftX = width / 2;
      rowTop -= half * (lineHeight + 1);
    }
  }
  row.barX = x + bevelWidth + 1 + shiftX;
  row.barY = rowTop + 2;
  row.barW = width - 2 * bevelWidth - 19 - narrower;
  row.barH = lineHeight + 2;
  row.textX1 = x + bevelWidth + 2 + shiftX;
  row.textY1 = rowTop + 3;
  row.textX2 = x + width - 2 * bevelWidth - 17 + shiftX - narrower;
  row.textY2 = rowTop + 1 + lineHeight;
  return row;
}

void ListBox::DrawRow(i32 item, int selected) {
  if (!canvas || !fonts) return;
  const Row row = RowOf(item);
  const ColourValue bar = selected ? selBarColour : bgColour;
  canvas->FillRect(row.barX, row.barY, row.barW, row.barH, bar);
  fonts->Select((u32)font, ItemColour(item, selected), bar);
  fonts->DrawTextBox(row.textX1, row.textY1, row.textX2, row.textY2, TextOf(item), 0, 0, nullptr, nullptr);
}

void ListBox::Draw() {
  if (!canvas || !fonts) return;
  if (drawFrame) {
    const i32 rows = twoColumns ? visibleRows / 2 : visibleRows;
    const i32 height = (lineHeight + 1) * rows + 2 * (bevelWidth + 3);
    canvas->BevelBox(x, y, width, height, bevelWidth, 16, bgColour, bevelColour);
  }
  fonts->Select((u32)font, textColour, bgColour);
  const i32 shown = count < visibleRows ? count : visibleRows;
  for (i32 item = top; item < top + shown && item < count; ++item) {
    const int selected = item == selection;
    // Only the selection gets a bar here; the other rows lie on the frame's
    // fill (or on whatever the caller drew).
    if (selected) {
      DrawRow(item, 1);
    } else {
      const Row row = RowOf(item);
      fonts->Select((u32)font, ItemColour(item, 0), bgColour);
      fonts->DrawTextBox(row.textX1, row.textY1, row.textX2, row.textY2, TextOf(item), 0, 0, nullptr, nullptr);
    }
  }
  if (arrows && !twoColumns) {
    upArrow.Draw();
    downArrow.Draw();
  }
}

// Repaints just the two rows involved, which is enough only while top is unchanged. The new row
// comes last because a bar is one taller than the row step and would otherwise lose its edge to
// the old row's fill.
void ListBox::RedrawSelection(i32 oldIndex, i32 newIndex) {
  if (oldIndex != -1 && IsVisible(oldIndex)) DrawRow(oldIndex, 0);
  if (newIndex != -1 && IsVisible(newIndex)) DrawRow(newIndex, 1);
}

void ListBox::LayoutArrows() {
  if (!arrows || !game) return;
  const i32 arrowX = x + width - kArrowColumn;
  upArrow.SetPos(arrowX, y + bevelWidth + 2);
  downArrow.SetPos(arrowX, y + bevelWidth + 2 + (lineHeight + 1) * (visibleRows - 1));
  Image* up = game->listUpOff;
  Image* down = game->listDownOff;
  // Each arrow shows its active picture only if items lie beyond that end. With 10 items, 4 rows
  // and top 6, up is active and down is off, as 6 + 4 reaches the count.
  if (count > visibleRows) {
    if (top > 0) up = game->listUp;
    if (top + visibleRows < count) down = game->listDown;
  }
  upArrow.SetImages(up, up);
  downArrow.SetImages(down, down);
}

i32 ListBox::JumpToLetter(u32 key) {
  const char letter = CharToLower((char)key);
  if (count <= 0) return kUnchanged;
  const int hasSelection = selection >= 0 && selection < count;
  const i32 start = (hasSelection && selection + 1 < count) ? selection + 1 : 0;
  // The search starts after the selection, wraps round and leaves the selected item out: with 5
  // items and 3 selected it tries 4, 0, 1, 2. Pressing a letter again thus steps through its
  // matches.
  const i32 looks = hasSelection ? count - 1 : count;
  for (i32 n = 0, item = start; n < looks; ++n, item = (item + 1) % count) {
    if (item == selection) break;
    if (CharToLower(TextOf(item)[typeAheadColumn]) != letter) continue;
    selection = item;
    const i32 oldTop = top;
    // Scrolls just far enough to show the match: item 9 in a window of 4 rows gives top 6.
    if (item - top >= visibleRows) top = item - visibleRows + 1;
    if (item < top) top = item;
    if (top != oldTop) LayoutArrows();
    Draw();
    return kMoved;
  }
  return kUnchanged;
}

i32 ListBox::HandleKey(u32 key, u32* handled) {
  // The Back key's code is the letter c: with the jump on it finds items
  // beginning with c.
  if (typeAhead && ((key >= 'A' && key <= 'Z') || (key >= 'a' && key <= 'z'))) return JumpToLetter(key);
  const i32 oldSelection = selection, oldTop = top;
  if (key == kKeyUp) {
    // On the first visible row the window scrolls up with the selection; at top 0 there is nowhere
    // to go.
    if (selection - 1 < top) {
      if (top <= 0) return kUnchanged;
      --top;
      --selection;
    } else {
      --selection;
    }
  } else if (key == kKeyDown) {
    if (selection + 1 >= count) return kUnchanged;
    ++selection;
    // With 4 rows and top 0, moving from item 3 to 4 makes top 1, so the selection stays on the
    // last row.
    if (selection - top >= visibleRows) ++top;
  } else {
    return kUnchanged;
  }
  // Without scrolling two rows suffice; a scroll shifts every row and may change the arrows, so
  // everything is drawn again.
  if (top == oldTop) {
    RedrawSelection(oldSelection, selection);
  } else {
    LayoutArrows();
    Draw();
  }
  return kMoved;
}
