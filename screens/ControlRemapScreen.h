#pragma once
#include "core/Screen.h"

// The control-remapping screen.
// Its behaviour comes with its own rules; until then it takes no keys.
class ControlRemapScreen : public PlaceholderScreen {
 public:
  void Init(GameCore* owner);
};
