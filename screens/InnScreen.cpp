/*
 * Gives the inn screen its GameCore pointer and nothing more.
 */
#include "screens/InnScreen.h"

void InnScreen::Init(GameCore* owner) { game = owner; }
