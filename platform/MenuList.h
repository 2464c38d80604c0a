#pragma once
#include "platform/PointerStack.h"
#include "platform/Types.h"
#include "platform/U32List.h"

class Canvas;
class Fonts;
class PlatformServices;

// The vertical text menu of the title and help screens: items of a text
// and an id, one highlighted, moved round and round by up and down and
// chosen by the action key. The caller presents the Canvas.
class MenuList {
 public:
  static constexpr u32 kCentred = 1;
  static constexpr i32 kChosen = 2;

  MenuList();

  void Init(PlatformServices* game, i32 font, i32 x, i32 y, i32 width, i32 rowStep, ColourValue textColour,
            ColourValue rowColour, ColourValue selRowColour, u32 flags);
  // Pairs of (text, id) up to a null text; the texts are not copied and
  // must outlive the menu.
  void SetItems(const char* text, ...);
  void SetRect(i32 newX, i32 newY, i32 newWidth, i32 newRowStep);
  void SetFont(i32 newFont) { font = newFont; }
  void Select(i32 index);
  u32 SelectedId() const;
  i32 HandleKey(u32 key, u32* handled = nullptr);
  void Draw(u32 fillBackground);
  void DrawRows(i32 oldIndex, i32 newIndex);

  Canvas* canvas;
  Fonts* fonts;
  PointerStack<const char> texts;
  U32List ids;
  i32 count;
  i32 selection;
  i32 font;
  i32 x, y, width, rowStep;
  ColourValue textColour, rowColour, selRowColour;
  u32 flags;
  ColourValue shadeColour;

 private:
  void DrawRow(i32 index, int selected);
};
