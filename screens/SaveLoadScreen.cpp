#include "screens/SaveLoadScreen.h"

void SaveLoadScreen::Init(GameCore* owner) { game = owner; }
