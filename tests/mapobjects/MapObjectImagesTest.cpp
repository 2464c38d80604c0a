#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameCore.h"
#include "mapobjects/MapObjectImageRecords.h"
#include "mapobjects/MapObjectKinds.h"
#include "platform/Blob.h"
#include "platform/FileSystem.h"
#include "platform/PalmDatabase.h"
#include "platform/RecordIds.h"

namespace {

TEST(MapObjectImageRecords, ListEveryPictureOnceAndNoneForIdZero) {
  std::vector<ImageRecordNeed> needs;
  ListMapObjectImageRecords(needs);
  std::set<u16> ids;
  for (const ImageRecordNeed& need : needs) {
    EXPECT_NE(need.recordId, 0);
    EXPECT_TRUE(ids.insert(need.recordId).second) << need.recordId;
    EXPECT_GE(need.suggestedWidth, need.minWidth) << need.recordId;
    EXPECT_GE(need.suggestedHeight, need.minHeight) << need.recordId;
  }
  // Each kind with a picture of its own lists it.
  const MapObjectKindInfo* table = MapObjectKindTable();
  for (int i = 0; i < kMapObjectKindCount; ++i) {
    if (table[i].imageId) {
      EXPECT_TRUE(ids.count((u16)table[i].imageId)) << (int)table[i].id;
    }
  }
  // A wall kind's six pictures and its switch; a brick door's torches, handle
  // and lock; the night pictures of option-1 windows and the city backdrop.
  const u16 expected[] = {7900, 7905, kBlueBrickSwitchRecord, kBlueBrickSwitchRecord + 1, kTorchFlameFirstRecord,
                          kTorchFlameFirstRecord + kTorchFlameCount - 1, 7301, 7310, 7173, 7175, 7323,
                          kRoadMaskFirstRecord, kRoadMaskFirstRecord + kRoadMaskCount - 1, kTeleportSparkleRecord,
                          kPoolSparkleRecord, kRuneTrapSparkleRecord};
  for (u16 id : expected) EXPECT_TRUE(ids.count(id)) << id;
  // The prisoner (options 1) has its front only; a window without option 1
  // no night pictures.
  EXPECT_FALSE(ids.count(7222));
  EXPECT_FALSE(ids.count(7183));
}

TEST(MapObjectImageRecords, ListTheRegistrysRemapRecords) {
  std::vector<u16> ids;
  ListMapObjectRemapRecords(ids);
  EXPECT_EQ(ids.size(), 7u * 5 + 172 + 3);
  std::set<u16> unique(ids.begin(), ids.end());
  EXPECT_EQ(unique.size(), ids.size());
  const u16 expected[] = {5300, 5339, 4870, 5750, kRainStreakFirstRecord, kRainStreakFirstRecord + kRainStreakCount - 1};
  for (u16 id : expected) EXPECT_TRUE(unique.count(id)) << id;
}

// The art of the map-object kinds comes with its own drawing stage of the
// data builder. Enable this once it has landed: every picture a kind
// loads must be in the built game data and at least as large as its need.
TEST(MapObjectArt, EveryKindsPicturesAreInTheGameData) {
  GameCore* game = new GameCore;
  game->fileSystem = new FileSystem;
  game->fileSystem->Init(game);
  PalmDatabase database;
  database.Init(game);
  const std::string file = std::string(VARNOK_BIN_DIR) + "/VarnokData.pdb";
  ASSERT_EQ(database.Open(file.c_str()), 1) << file;

  std::vector<ImageRecordNeed> needs;
  ListMapObjectImageRecords(needs);
  std::ostringstream problems;
  for (const ImageRecordNeed& need : needs) {
    Blob* record = database.GetRecord(need.recordId);
    if (!record || record->size < 4) {
      problems << "missing " << need.recordId << " (kind " << (int)need.kindId << ", " << need.what << ")\n";
    } else {
      // Image records begin with width and height, little-endian.
      i32 w = record->data[0] | (record->data[1] << 8);
      i32 h = record->data[2] | (record->data[3] << 8);
      if (w < need.minWidth || h < need.minHeight) {
        problems << "undersized " << need.recordId << ": " << w << "x" << h << ", needs " << need.minWidth << "x"
                 << need.minHeight << " (kind " << (int)need.kindId << ", " << need.what << ")\n";
      }
    }
    delete record;
  }
  std::vector<u16> remaps;
  ListMapObjectRemapRecords(remaps);
  for (u16 id : remaps) {
    Blob* record = database.GetRecord(id);
    if (!record || record->size < 256) problems << "missing remap table " << id << "\n";
    delete record;
  }
  EXPECT_EQ(problems.str(), "");
  database.Close();
  delete game;
}

}  // namespace
