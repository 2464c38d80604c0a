#pragma once
#include "platform/Types.h"

class Map;

// Where a loaded party stands in its world: the world it was in, or the
// main world standing in for a missing one. The rule takes what the load
// found and draws nothing.
class LoadedPartyPlace {
 public:
  enum Place {
    kStoredMapAtStoredCell,         // the world's stored current map, at its stored cell
    kStoredMapAtItsStartOffTheMap,  // that map's start place: its stored cell lay off the map
    kStoredMapAtItsStartWalledUp,   // that map's start place: no party can stand on its stored cell
    kFirstMapAtStoredCell,          // the world's first map, where the party last stood on it
    kWorldStart,                    // the world's start place, as a new game stands there
  };
  struct Found {
    int storedMapFound;    // the world's stored current map is one it has
    int storedCellOffIt;   // that map's stored cell lay off it (the map's load stood the party on its start)
    int storedCellStands;  // a party can stand on that map's stored cell (for one off it, that start)
    int firstMapStoodOn;   // the cell the world's first map stores is one the party stood on
    int firstCellStands;   // a party can stand on that cell
    int standingIn;        // the world stands in for the party's missing one
  };
  struct Answer {
    Place place;
    int moved;  // the party stands elsewhere than the save had it
  };

  // A world the party left stores no current map, and neither does one
  // whose map the party stood on is gone (an update renamed or dropped
  // it): its first map's cell is then where the party last stood there. A
  // map the party never entered stores a cell it never stood on (a wall's
  // corner, often): the party then stands where a new game would. A stored
  // cell an update walled up (or moved off a smaller map) is lost as that
  // map's place: the party stands on the map's start, or, on a first map
  // it only returns to, on the world's start.
  static Answer Choose(const Found& found);
  // Whether the party stood on the cell the map stores for it. The view
  // marks the cell the party stands on explored at every step and turn, and
  // a map the party never entered has nothing explored; a save's explored
  // cells that no longer fit the map (an update changed its size) are
  // dropped, and so is this answer.
  static int PartyStoodOnStoredCell(const Map& map);
};
