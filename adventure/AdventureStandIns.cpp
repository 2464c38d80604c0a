// The adventure screen's calls into parts that are still to come: each
// answers as that part would with nothing to do (no box open, no turn
// pending ...). Later parts replace these bodies with their own files.
#include "adventure/AdventureScreen.h"

// The spell book: opening it only puts its overlay up, so that the cast
// command's next press casts the member's selected entry.
void AdventureScreen::OpenSpellBook() {
  if (activeCharacter < 0) return;
  overlay = kOverlaySpellBook;
  DrawSoftKeys();
}
void AdventureScreen::DrawSpellBook(i32 x, i32 y) {}
u32 AdventureScreen::SpellBookOnKey(u32 key) { return 0; }
