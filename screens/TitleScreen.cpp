#include "screens/TitleScreen.h"

void TitleScreen::Init(GameCore* owner) { game = owner; }
