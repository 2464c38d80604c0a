// The adventure screen's calls into parts that are still to come: each
// answers as that part would with nothing to do (no box open, no turn
// pending ...). Later parts replace these bodies with their own files.
#include "adventure/AdventureScreen.h"

// The status area and the party spells.
void AdventureScreen::AnimatePartySpell() {}

// Casting.
u32 AdventureScreen::CastCommand() { return 0; }
void AdventureScreen::CastOnTargetCharacter(Character* member, i32 slot) {}
void AdventureScreen::PaySpellCost() { spellCostPending = 0; }
