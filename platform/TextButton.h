#pragma once
#include "platform/String.h"
#include "platform/Types.h"

class Fonts;
class PlatformServices;

// A labelled button's label, position, width and pressed state. The
// keypad layout acts on the soft keys instead, so these buttons are
// configured by the screens but never drawn or pressed.
class TextButton {
 public:
  static constexpr i32 kFrameWidth = 27;

  TextButton();

  void Init(PlatformServices* game, i32 x, i32 y, const char* label, const char* altLabel);
  // The label's width in the medium font.
  i32 SetLabel(const char* text);
  void SetPos(i32 newX, i32 newY) { x = newX; y = newY; }
  void Move(i32 dx, i32 dy) { x += dx; y += dy; }
  i32 Width() const { return labelWidth + kFrameWidth; }
  void SetPressed(u32 flag) { pressed = flag; }
  u32 IsPressed() const { return pressed; }

  Fonts* fonts;
  u32 pressed;
  i32 x, y;
  String label;
  i32 labelWidth;
};
