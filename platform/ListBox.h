#pragma once
#include "platform/ImageButton.h"
#include "platform/Types.h"

class Canvas;
class Fonts;
class PlatformServices;
struct ColourEntry;

// A scrolling window of text rows over the caller's array of texts, with a
// selection moved by the up and down keys, a jump by initial letter and
// optional scroll arrows. The caller decides what choosing means and
// presents the Canvas.
class ListBox {
 public:
  // What HandleKey reports.
  static constexpr i32 kUnchanged = 0;
  static constexpr i32 kMoved = 1;
  static constexpr i32 kArrowColumn = 17;

  ListBox();

  void Init(PlatformServices* owner, i32 x, i32 y, i32 width, i32 visibleRows, i32 count, const char* const* texts,
            ColourValue bgColour, i32 font, ColourValue textColour, ColourValue selTextColour,
            ColourValue selBarColour, i32 bevelWidth, ColourValue bevelColour, u32 arrows, u32 twoColumns,
            u32 drawFrame);
  void SetItems(i32 count, const char* const* texts);
  void SetItemColours(const u32* colourIndexPerItem, const ColourEntry* table);
  void SetTypeAhead(u32 flag) { typeAhead = flag; }
  void SetPos(i32 newX, i32 newY) { x = newX; y = newY; }
  i32 HandleKey(u32 key, u32* handled);
  void RedrawSelection(i32 oldIndex, i32 newIndex);
  void Draw();
  void LayoutArrows();

  PlatformServices* game;
  Canvas* canvas;
  Fonts* fonts;
  i32 x, y, width, visibleRows;
  ColourValue bgColour;
  u32 drawFrame;
  i32 font;
  i32 lineHeight;
  ColourValue textColour, selBarColour, selTextColour;
  i32 bevelWidth;
  ColourValue bevelColour;
  i32 count;
  const char* const* texts;
  const u32* itemColourIndex;
  const ColourEntry* colourTable;
  i32 top;
  i32 selection;
  i32 typeAheadColumn;
  u32 arrows;
  ImageButton upArrow, downArrow;
  u32 twoColumns;
  u32 typeAhead;

 private:
  struct Row {
    i32 barX, barY, barW, barH;
    i32 textX1, textY1, textX2, textY2;
  };
  Row RowOf(i32 item) const;
  int IsVisible(i32 item) const;
  const char* TextOf(i32 item) const;
  ColourValue ItemColour(i32 item, int selected) const;
  void DrawRow(i32 item, int selected);
  i32 JumpToLetter(u32 key);
  void ClampSelection();
};
