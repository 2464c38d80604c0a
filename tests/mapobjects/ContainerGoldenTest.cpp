// The containers and the well drawn by the real game on the built data,
// held by golden frames: the cellar's shelf with its items on it, and the
// town's well with its water before and after it moves.
#include <gtest/gtest.h>

#include <string>

#include "adventure/AdventureScreen.h"
#include "platform/Canvas.h"
#include "support/GoldenFrame.h"
#include "support/ViewTourScene.h"

namespace {

const char kSuite[] = "containers";

// One cell in front of the shelf in the cellar's locked room.
const ViewTourStop kBeforeTheShelf = {"shelf", "dungeon01", 3, 3, view_tour::kNorth, view_tour::kNoon, 0, 0, 1,
                                      nullptr, 0};
// One cell south of the town's well.
const ViewTourStop kBeforeTheWell = {"well", "city01", 8, 8, view_tour::kNorth, view_tour::kNoon, 0, 0, 1, nullptr, 0};

class ContainerFrames : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(scene.Init()) << "the built data and world in " << VARNOK_BIN_DIR; }

  void DrawStop(const ViewTourStop& stop) {
    ASSERT_TRUE(scene.SetUp(stop)) << stop.map;
    scene.game.canvas->Clear(scene.game.colours[0].Value());
    scene.Adventure()->DrawView(0);
  }
  void RunTicks(int ticks) {
    for (int i = 0; i < ticks; ++i) {
      scene.AdvanceTicks(20, 1000);
      scene.Adventure()->UpdateView(0, 0);
    }
  }
  ::testing::AssertionResult Matches(const char* name) {
    return golden::MatchesGolden(kSuite, name, *scene.game.canvas);
  }

  ViewTourScene scene;
};

TEST_F(ContainerFrames, TheShelfShowsItsItems) {
  DrawStop(kBeforeTheShelf);
  EXPECT_TRUE(Matches("shelf_items"));
}

TEST_F(ContainerFrames, TheWellsWaterMovesEveryFourthTick) {
  DrawStop(kBeforeTheWell);
  RunTicks(1);
  EXPECT_TRUE(Matches("well_water_first"));
  RunTicks(4);
  EXPECT_TRUE(Matches("well_water_next"));
}

}  // namespace
