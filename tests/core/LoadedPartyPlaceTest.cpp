#include "core/LoadedPartyPlace.h"

#include <gtest/gtest.h>

namespace {

using Place = LoadedPartyPlace::Place;

// What a load may find: the stored map wins wherever it
// is found; a gone map, or a first map whose cell the party never stood
// on, sends the party to the world's start.
TEST(LoadedPartyPlace, TheStoredMapThenTheFirstMapsCellWhereThePartyStoodElseTheStart) {
  const struct {
    const char* what;
    LoadedPartyPlace::Found found;
    Place place;
  } cases[] = {
      {"the stored map", {1, 0, 0}, LoadedPartyPlace::kStoredMap},
      {"the stored map, the first map stood on", {1, 0, 1}, LoadedPartyPlace::kStoredMap},
      {"a world the party left, its first map stood on", {0, 0, 1}, LoadedPartyPlace::kFirstMapAtStoredCell},
      {"a world whose first map the party never entered", {0, 0, 0}, LoadedPartyPlace::kWorldStart},
      {"the party's map gone", {0, 1, 0}, LoadedPartyPlace::kWorldStart},
      {"the party's map gone, the first map stood on", {0, 1, 1}, LoadedPartyPlace::kWorldStart},
  };
  for (const auto& c : cases) EXPECT_EQ(LoadedPartyPlace::Choose(c.found), c.place) << c.what;
}

}  // namespace
