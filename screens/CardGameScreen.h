#pragma once
#include "core/Screen.h"

// The card game.
// Its behaviour comes with its own rules; until then it takes no keys.
class CardGameScreen : public PlaceholderScreen {
 public:
  void Init(GameCore* owner);
};
