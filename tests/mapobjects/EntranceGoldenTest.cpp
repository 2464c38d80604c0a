// The town's shop door drawn by the real game on the built data, held by
// golden frames: seen from the front across the road, and on the wall
// beside the road as the party walks along it.
#include <gtest/gtest.h>

#include "adventure/AdventureScreen.h"
#include "platform/Canvas.h"
#include "support/GoldenFrame.h"
#include "support/ViewTourScene.h"

namespace {

const char kSuite[] = "entrances";

class EntranceFrames : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(scene.Init()) << "the built data and world in " << VARNOK_BIN_DIR; }

  void DrawStop(const ViewTourStop& stop) {
    ASSERT_TRUE(scene.SetUp(stop)) << stop.map;
    scene.game.canvas->Clear(scene.game.colours[0].Value());
    scene.Adventure()->DrawView(0);
  }

  ViewTourScene scene;
};

TEST_F(EntranceFrames, TheShopDoorFromTheFrontAndOnASideWall) {
  // The door is on the south face of the house cell (4, 4).
  const ViewTourStop stops[] = {
      {"door_front", "city01", 4, 5, view_tour::kNorth, view_tour::kNoon, 0, 0, 1, nullptr, 0},
      {"door_front_far", "city01", 4, 7, view_tour::kNorth, view_tour::kNoon, 0, 0, 1, nullptr, 0},
      {"door_left_wall", "city01", 2, 5, view_tour::kEast, view_tour::kNoon, 0, 0, 1, nullptr, 0},
      {"door_right_wall", "city01", 6, 5, view_tour::kWest, view_tour::kNoon, 0, 0, 1, nullptr, 0},
  };
  for (const ViewTourStop& stop : stops) {
    SCOPED_TRACE(stop.name);
    DrawStop(stop);
    EXPECT_TRUE(golden::MatchesGolden(kSuite, stop.name, *scene.game.canvas));
  }
}

}  // namespace
