// With VARNOK_MAP_OBJECT_ART_PNG set to a path, writes the sheet of every
// map-object picture the builder draws there (the one kept in docs/).
#include <gtest/gtest.h>

#include <cstdlib>

#include "tools/MapObjectArt.h"

TEST(MapObjectArtSheet, WritesTheContactSheetWhenAsked) {
  const char* path = std::getenv("VARNOK_MAP_OBJECT_ART_PNG");
  if (!path || !*path) GTEST_SKIP() << "VARNOK_MAP_OBJECT_ART_PNG not set";
  EXPECT_EQ(WriteMapObjectContactSheet(path), 1);
}
