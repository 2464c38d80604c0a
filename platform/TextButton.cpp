/*
 * Stores a button's state and measures its label. Init sets fonts before calling SetLabel, which
 * measures with them; without fonts the label width is 0.
 */
#include "platform/TextButton.h"

#include "platform/Fonts.h"
#include "platform/PlatformServices.h"

TextButton::TextButton() : fonts(nullptr), pressed(0), x(0), y(0), label(10), labelWidth(0) {}

void TextButton::Init(PlatformServices* game, i32 newX, i32 newY, const char* text, const char* altLabel) {
  fonts = game ? game->fonts : nullptr;
  x = newX;
  y = newY;
  SetLabel(text);
  pressed = 0;
}

i32 TextButton::SetLabel(const char* text) {
  label.Assign(text ? text : "");
  labelWidth = 0;
  if (fonts) {
    // The width depends on the selected font, so the selection must come before TextWidth.
    fonts->Select(Fonts::kMedium, fonts->foreground, fonts->background);
    labelWidth = fonts->TextWidth(label.CStr());
  }
  return labelWidth;
}
