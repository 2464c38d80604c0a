#pragma once
#include "platform/Types.h"

class Map;

// Where a loaded party stands in its world: the world it was in, or the
// main world standing in for a missing one. The rule takes what the load
// found and draws nothing.
class LoadedPartyPlace {
 public:
  enum Place {
    kStoredMap,             // the world's stored current map, at its stored cell
    kFirstMapAtStoredCell,  // the world's first map, where the party last stood on it
    kWorldStart,            // the world's start place, as a new game stands there
  };
  struct Found {
    int storedMapFound;   // the world's stored current map is one it has
    int storedMapGone;    // the stored current map names a map the world no longer has
    int firstMapStoodOn;  // the cell the world's first map stores is one the party stood on
  };

  // A world the party left stores no current map; its first map's cell is
  // then where the party last stood there. A map the party never entered
  // stores a cell it never stood on (a wall's corner, often), and the cell
  // of a map that is gone names a place that no longer exists: the party
  // then stands where a new game would.
  static Place Choose(const Found& found);
  // Whether the party stood on the cell the map stores for it. The view
  // marks the cell the party stands on explored at every step and turn, and
  // a map the party never entered has nothing explored; a save's explored
  // cells that no longer fit the map (an update changed its size) are
  // dropped, and so is this answer.
  static int PartyStoodOnStoredCell(const Map& map);
};
