#include "screens/LogoScreen.h"

void LogoScreen::Init(GameCore* owner) { game = owner; }
