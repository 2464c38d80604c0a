#include "screens/HelpScreen.h"

void HelpScreen::Init(GameCore* owner) { game = owner; }
