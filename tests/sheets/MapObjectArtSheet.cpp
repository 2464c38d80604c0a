// Writes docs/map-object-art.png, the sheet of every map-object picture the
// builder draws.
#include <gtest/gtest.h>

#include <string>

#include "SheetFolders.h"
#include "tools/MapObjectArt.h"

TEST(MapObjectArtSheet, Writes) {
  const std::string sheetPath = SheetPath("map-object-art.png");
  const char* path = sheetPath.c_str();
  EXPECT_EQ(WriteMapObjectContactSheet(path), 1);
}
