#pragma once
#include "core/Screen.h"

// The title menu.
// Its behaviour comes with its own rules; until then it takes no keys.
class TitleScreen : public PlaceholderScreen {
 public:
  void Init(GameCore* owner);
};
