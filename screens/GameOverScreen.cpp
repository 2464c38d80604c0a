#include "screens/GameOverScreen.h"

void GameOverScreen::Init(GameCore* owner) { game = owner; }
