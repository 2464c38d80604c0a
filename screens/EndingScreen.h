#pragma once
#include "core/Screen.h"

// The ending pages.
// Its behaviour comes with its own rules; until then it takes no keys.
class EndingScreen : public PlaceholderScreen {
 public:
  void Init(GameCore* owner);
};
