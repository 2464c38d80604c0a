// Everything the party does to a cell goes through Interact: it finds
// what takes the action (the wall side facing the party, a monster, the
// cell's object) and runs the placement's script or the taker's handler.
#include "adventure/AdventureScreen.h"

u32 AdventureScreen::Interact(u32 action, MapCell* cell, u32 targets, u32 queryOnly, MapObject** outObject) {
  if (outObject) *outObject = nullptr;
  return 0;
}

u32 AdventureScreen::QueryInteract(u32 action, MapCell* cell, u32 targets, MapObject** outObject) {
  return Interact(action, cell, targets, 1, outObject);
}

u32 AdventureScreen::ActOnFrontCell() { return 0; }

u32 AdventureScreen::OpenFloorPile() { return 0; }
