// The lever and the fruit bush drawn by the real game on the built data,
// held by golden frames: the town square north of its south wall, with
// the kinds put into the cells ahead.
#include <gtest/gtest.h>

#include <string>

#include "adventure/AdventureScreen.h"
#include "core/MapCell.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Canvas.h"
#include "platform/RandomGenerator.h"
#include "support/GoldenFrame.h"
#include "support/ViewTourScene.h"

namespace {

const char kSuite[] = "switches";

constexpr i32 kBush01 = 31, kLever01 = 45;

// An open stretch of the square: the cells x 10..12 from y 11 to 7.
const ViewTourStop kSquare = {"switches", "city01", 11, 12, view_tour::kNorth, view_tour::kNoon, 0, 0, 1, nullptr, 0};

class SwitchFrames : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(scene.Init()) << "the built data and world in " << VARNOK_BIN_DIR; }

  MapArea* AreaWithState(const char* name, u8 state) {
    MapArea* area = scene.map->FindAreaByName(name);
    if (area) area->state = state;
    return area;
  }
  // A wall block in that column at depth d, with a lever on the side it
  // shows the party: its front in the middle column, its inner side in the
  // columns beside (seen past an open middle cell).
  void PutLeverBlock(i32 column, i32 depth, const MapArea* lever) {
    AdventureScreen* adventure = scene.Adventure();
    MapCell* cell = adventure->GetViewCell(column, depth);
    ASSERT_NE(cell, nullptr);
    cell->kind = (u8)adventure->wallKind;
    cell->overlayKind = 0;
    cell->area = 0;
    const i32 side = column == 2   ? adventure->backDirection
                     : column < 2 ? adventure->rightDirection
                                   : adventure->leftDirection;
    cell->sideKind[side] = (u8)kLever01;
    cell->sideArea[side] = lever ? lever->id : 0;
  }
  void Paint(i32 kind) {
    AdventureScreen* adventure = scene.Adventure();
    scene.game.registry->GetKind(kind)->MarkNeeded();
    MapObject* backdrop = adventure->backgroundObject;
    scene.game.registry->LoadNeeded(backdrop ? backdrop->shadeSet : nullptr, backdrop ? backdrop->secondSet : nullptr);
    SeedRandom(17);
    scene.game.canvas->Clear(scene.game.colours[0].Value());
    adventure->DrawView(0);
  }
  // Levers on the side walls at depth d and on the front wall behind them.
  void DrawLevers(i32 depth, u8 state) {
    ASSERT_TRUE(scene.SetUp(kSquare));
    const MapArea* lever = AreaWithState("lever", state);
    ASSERT_NE(lever, nullptr);
    PutLeverBlock(1, depth, lever);
    PutLeverBlock(3, depth, lever);
    PutLeverBlock(2, depth + 1, lever);
    Paint(kLever01);
  }
  // A bush bearing fruits in the middle, a bare one on the left.
  void DrawBushes(i32 depth) {
    ASSERT_TRUE(scene.SetUp(kSquare));
    const MapArea* bare = AreaWithState("towngate", 0);
    const MapArea* bearing = AreaWithState("loosewall", 1);
    ASSERT_TRUE(bare && bearing);
    const std::pair<i32, const MapArea*> placed[] = {{1, bare}, {2, bearing}};
    for (const auto& [column, area] : placed) {
      MapCell* cell = scene.Adventure()->GetViewCell(column, depth);
      ASSERT_NE(cell, nullptr);
      cell->kind = (u8)kBush01;
      cell->variant = cell->option = cell->overlayKind = cell->pile = 0;
      cell->area = area->id;
    }
    Paint(kBush01);
  }
  ::testing::AssertionResult Matches(const std::string& what, i32 depth) {
    return golden::MatchesGolden(kSuite, what + "_d" + std::to_string(depth), *scene.game.canvas);
  }

  ViewTourScene scene;
};

TEST_F(SwitchFrames, LeversShowWhetherTheyArePulled) {
  // Farther off a lever is a speck.
  for (i32 d = 1; d <= 2; ++d) {
    SCOPED_TRACE(d);
    DrawLevers(d, 0);
    EXPECT_TRUE(Matches("lever_off", d));
    DrawLevers(d, 1);
    EXPECT_TRUE(Matches("lever_on", d));
  }
}

TEST_F(SwitchFrames, ABushShowsItsFruitsOnlyWhileItBears) {
  for (i32 d = 1; d <= 3; ++d) {
    SCOPED_TRACE(d);
    DrawBushes(d);
    EXPECT_TRUE(Matches("bush", d));
  }
}

}  // namespace
