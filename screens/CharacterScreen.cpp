#include "screens/CharacterScreen.h"

void CharacterScreen::Init(GameCore* owner) { game = owner; }
