#pragma once
#include "core/Screen.h"

// The save and load screen.
// Its behaviour comes with its own rules; until then it takes no keys.
class SaveLoadScreen : public PlaceholderScreen {
 public:
  void Init(GameCore* owner);
};
