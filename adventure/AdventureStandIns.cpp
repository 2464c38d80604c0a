// The adventure screen's calls into parts that are still to come: each
// answers as that part would with nothing to do (no pile, no monster, no
// box open ...). Later parts replace these bodies with their own files.
#include "adventure/AdventureScreen.h"

ItemList* AdventureScreen::FindPile(u8 pileId) { return nullptr; }
