#include "screens/ControlRemapScreen.h"

void ControlRemapScreen::Init(GameCore* owner) { game = owner; }
