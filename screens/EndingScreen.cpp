#include "screens/EndingScreen.h"

void EndingScreen::Init(GameCore* owner) { game = owner; }
