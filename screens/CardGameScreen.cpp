/*
 * Init only stores the game pointer; it loads and draws nothing.
 */
#include "screens/CardGameScreen.h"

void CardGameScreen::Init(GameCore* owner) { game = owner; }
