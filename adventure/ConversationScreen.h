#pragma once
#include "core/Screen.h"

// The conversation screen: what scripts, persons and dying monsters say.
// Its behaviour comes with its own rules; until then it takes no keys.
class ConversationScreen : public PlaceholderScreen {
 public:
  void Init(GameCore* owner);
};
