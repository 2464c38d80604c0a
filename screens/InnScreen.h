#pragma once
#include "core/Screen.h"

// The inn: hirelings, sleeping and the card game.
// Its behaviour comes with its own rules; until then it takes no keys.
class InnScreen : public PlaceholderScreen {
 public:
  void Init(GameCore* owner);
};
