#include "core/LoadedPartyPlace.h"

#include <gtest/gtest.h>

namespace {

using Place = LoadedPartyPlace::Place;

// What a load may find: the stored map wins wherever it is found, at its
// cell when a party can stand there, else at its start (which says whether
// the cell lay off the map or is walled up); a world without
// one (a world the party left, or whose map is gone) puts the party on
// its first map's cell where it stood there and still can, else on the
// world's start. The party stays where the save had it only on the stored
// map's cell in its own world.
TEST(LoadedPartyPlace, TheStoredCellThenTheFirstMapsCellWhereThePartyStoodElseAStart) {
  const struct {
    const char* what;
    LoadedPartyPlace::Found found;  // stored map found, its cell off it, its cell stands; first map stood on,
                                    // its cell stands; standing in
    Place place;
    int moved;
  } cases[] = {
      {"the stored map", {1, 0, 1, 0, 0, 0}, LoadedPartyPlace::kStoredMapAtStoredCell, 0},
      {"the stored map, the first map stood on", {1, 0, 1, 1, 1, 0}, LoadedPartyPlace::kStoredMapAtStoredCell, 0},
      {"the stand-in world's own stored map", {1, 0, 1, 0, 0, 1}, LoadedPartyPlace::kStoredMapAtStoredCell, 1},
      {"the stored map's cell walled up", {1, 0, 0, 0, 0, 0}, LoadedPartyPlace::kStoredMapAtItsStartWalledUp, 1},
      {"the stored map's cell walled up, the first map stood on", {1, 0, 0, 1, 1, 0},
       LoadedPartyPlace::kStoredMapAtItsStartWalledUp, 1},
      // The map's load moved the party onto its start, where it stands.
      {"the stored map's cell off it", {1, 1, 1, 0, 0, 0}, LoadedPartyPlace::kStoredMapAtItsStartOffTheMap, 1},
      {"the stored map's cell off it, the first map stood on", {1, 1, 1, 1, 1, 0},
       LoadedPartyPlace::kStoredMapAtItsStartOffTheMap, 1},
      {"a world without a stored map, its first map stood on", {0, 0, 0, 1, 1, 0},
       LoadedPartyPlace::kFirstMapAtStoredCell, 1},
      {"the missing world's stand-in, its first map stood on", {0, 0, 0, 1, 1, 1},
       LoadedPartyPlace::kFirstMapAtStoredCell, 1},
      {"a first map never entered", {0, 0, 0, 0, 0, 0}, LoadedPartyPlace::kWorldStart, 1},
      {"a first map never entered, its stored cell open", {0, 0, 0, 0, 1, 0}, LoadedPartyPlace::kWorldStart, 1},
      {"the first map's cell stood on and walled up since", {0, 0, 0, 1, 0, 0}, LoadedPartyPlace::kWorldStart, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const LoadedPartyPlace::Answer answer = LoadedPartyPlace::Choose(c.found);
    EXPECT_EQ(answer.place, c.place);
    EXPECT_EQ(answer.moved, c.moved);
  }
}

}  // namespace
