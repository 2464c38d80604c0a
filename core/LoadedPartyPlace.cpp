/*
 * Picks a loaded party's place by falling through the candidates from best to last resort, with
 * explored marks proving a real stay.
 */
#include "core/LoadedPartyPlace.h"

#include "core/Map.h"

LoadedPartyPlace::Answer LoadedPartyPlace::Choose(const Found& found) {
  // Tested first because storedCellStands then speaks of the start.
  if (found.storedMapFound && found.storedCellOffIt) return {kStoredMapAtItsStartOffTheMap, 1};
  if (found.storedMapFound && found.storedCellStands) return {kStoredMapAtStoredCell, found.standingIn};
  if (found.storedMapFound) return {kStoredMapAtItsStartWalledUp, 1};
  if (found.firstMapStoodOn && found.firstCellStands) return {kFirstMapAtStoredCell, 1};
  return {kWorldStart, 1};
}

int LoadedPartyPlace::PartyStoodOnStoredCell(const Map& map) { return map.IsExplored(map.partyX, map.partyY) ? 1 : 0; }
