#pragma once
#include "platform/Types.h"

class Map;
class World;

// Where the party stands on a map of the world whose saved place for it
// lies off it: the cell of the map's STARTGAME area when it has one a party
// can stand on, else its first cell, row by row, that blocks nobody;
// (0, 0) when it has neither. The map's grid is read from the world's
// database just long enough to find it: the map is not loaded.
void PlaceOnStartCell(World& world, Map& map, i32& x, i32& y);
// Whether a party can stand on the cell the map stores for it: one on the
// map that blocks nobody, as its area now stands (a step is refused into a
// wall, a tree or a closed door, and so is a stored place there). The grid
// is read as PlaceOnStartCell reads it; the areas are the map's own.
int APartyCanStandOnItsCell(World& world, Map& map);
