// The party's steps and turns on the grid, and the three cell events a
// step sends: leaving a cell, entering one, bumping into the cell ahead.
#include "adventure/AdventureScreen.h"

u32 AdventureScreen::MoveParty(u32 direction) { return 0; }
u32 AdventureScreen::EnterCell() { return 0; }
u32 AdventureScreen::LeaveCell(i32 x, i32 y) { return 0; }
u32 AdventureScreen::BumpFrontCell() { return 0; }
void AdventureScreen::PlayStepSound() {}
u32 AdventureScreen::ChooseStepSound(i32 cellKind, i32 backdropKind, u32 parityC) { return 0; }
