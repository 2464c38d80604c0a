#include "core/LoadedPartyPlace.h"

#include "core/Map.h"

LoadedPartyPlace::Place LoadedPartyPlace::Choose(const Found& found) {
  if (found.storedMapFound) return kStoredMap;
  if (found.storedMapGone || !found.firstMapStoodOn) return kWorldStart;
  return kFirstMapAtStoredCell;
}

int LoadedPartyPlace::PartyStoodOnStoredCell(const Map& map) { return map.IsExplored(map.partyX, map.partyY) ? 1 : 0; }
