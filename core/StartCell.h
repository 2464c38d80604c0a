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
