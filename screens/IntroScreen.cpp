#include "screens/IntroScreen.h"

void IntroScreen::Init(GameCore* owner) { game = owner; }
