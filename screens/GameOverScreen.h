#pragma once
#include "core/Screen.h"

// The game-over screen.
// Its behaviour comes with its own rules; until then it takes no keys.
class GameOverScreen : public PlaceholderScreen {
 public:
  void Init(GameCore* owner);
};
