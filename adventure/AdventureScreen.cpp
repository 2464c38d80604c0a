#include "adventure/AdventureScreen.h"

void AdventureScreen::Init(GameCore* owner) { game = owner; }
