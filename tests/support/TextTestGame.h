#pragma once
#include "support/TestGame.h"
#include "support/TextScene.h"

// A TestGame that can draw text and widgets without game data, as
// TextScene says, with plain frame and soft-key images in known colours too.
class TextTestGame : public TestGame, public TextScene {
 public:
  TextTestGame();
};
