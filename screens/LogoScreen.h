#pragma once
#include "core/Screen.h"

// The logo shown at start, which leads to the title menu.
// Its behaviour comes with its own rules; until then it takes no keys.
class LogoScreen : public PlaceholderScreen {
 public:
  void Init(GameCore* owner);
};
