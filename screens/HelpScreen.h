#pragma once
#include "core/Screen.h"

// The help pages.
// Its behaviour comes with its own rules; until then it takes no keys.
class HelpScreen : public PlaceholderScreen {
 public:
  void Init(GameCore* owner);
};
