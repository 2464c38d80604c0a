#pragma once
#include "core/Screen.h"

// The intro pages.
// Its behaviour comes with its own rules; until then it takes no keys.
class IntroScreen : public PlaceholderScreen {
 public:
  void Init(GameCore* owner);
};
