#include "platform/TextButton.h"

#include "core/GameCore.h"
#include "platform/Fonts.h"

TextButton::TextButton() : owner(nullptr), fonts(nullptr), pressed(0), x(0), y(0), label(10), labelWidth(0) {}

void TextButton::Init(GameCore* game, i32 newX, i32 newY, const char* text, const char* altLabel) {
  owner = game;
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
    fonts->Select(Fonts::kMedium, fonts->foreground, fonts->background);
    labelWidth = fonts->TextWidth(label.CStr());
  }
  return labelWidth;
}
