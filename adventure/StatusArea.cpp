// The status area over the bottom of the view: the names and health bars
// of the monsters straight ahead.
#include "adventure/AdventureScreen.h"

void AdventureScreen::DrawStatusArea() {}
