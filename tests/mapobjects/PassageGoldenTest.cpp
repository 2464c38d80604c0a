// The passages drawn by the real game on the built data, at each depth of
// the view, held by golden frames: the town square north of its south
// wall, with the kinds put into the cells ahead.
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

const char kSuite[] = "passages";

constexpr i32 kHole01 = 28, kHole03 = 30, kStairDown = 43, kTeleport = 47, kPassageTree = 105, kExitHole = 123,
              kHole01Up = 143, kLadder = 159;

// An open stretch of the square: the cells x 10..12 from y 11 to 7.
const ViewTourStop kSquare = {"passages", "city01", 11, 12, view_tour::kNorth, view_tour::kNoon, 0, 0, 1, nullptr, 0};

// What one cell of a frame holds: the kind, and the state of its area
// (none: -1).
struct Placed {
  i32 column;
  i32 kind;
  i32 state;
  const char* areaName;
};

class PassageFrames : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(scene.Init()) << "the built data and world in " << VARNOK_BIN_DIR; }

  // The kinds put at depth d, their pictures loaded as a map change would,
  // and the view painted (with its first animation) on a cleared frame.
  void DrawWith(i32 depth, std::initializer_list<Placed> placed) {
    ASSERT_TRUE(scene.SetUp(kSquare));
    AdventureScreen* adventure = scene.Adventure();
    for (const Placed& p : placed) {
      MapCell* cell = adventure->GetViewCell(p.column, depth);
      ASSERT_NE(cell, nullptr);
      cell->kind = (u8)p.kind;
      cell->variant = cell->option = cell->overlayKind = cell->pile = 0;
      cell->area = 0;
      if (p.areaName) {
        MapArea* area = scene.map->FindAreaByName(p.areaName);
        ASSERT_NE(area, nullptr) << p.areaName;
        area->state = (u8)p.state;
        cell->area = area->id;
      }
      scene.game.registry->GetKind(p.kind)->MarkNeeded();
    }
    MapObject* backdrop = adventure->backgroundObject;
    scene.game.registry->LoadNeeded(backdrop ? backdrop->shadeSet : nullptr, backdrop ? backdrop->secondSet : nullptr);
    SeedRandom(17);  // the sparkles' places
    scene.game.canvas->Clear(scene.game.colours[0].Value());
    adventure->DrawView(0);
  }
  // An opening in the south face of a wall block standing at depth d.
  void DrawOpening(i32 depth) {
    ASSERT_TRUE(scene.SetUp(kSquare));
    AdventureScreen* adventure = scene.Adventure();
    MapCell* cell = adventure->GetViewCell(2, depth);
    cell->kind = (u8)adventure->wallKind;
    cell->overlayKind = 0;
    cell->area = 0;
    cell->sideKind[adventure->backDirection] = (u8)kExitHole;
    cell->sideArea[adventure->backDirection] = 0;
    scene.game.registry->GetKind(kExitHole)->MarkNeeded();
    MapObject* backdrop = adventure->backgroundObject;
    scene.game.registry->LoadNeeded(backdrop ? backdrop->shadeSet : nullptr, backdrop ? backdrop->secondSet : nullptr);
    scene.game.canvas->Clear(scene.game.colours[0].Value());
    adventure->DrawView(0);
  }
  ::testing::AssertionResult Matches(const char* what, i32 depth) {
    return golden::MatchesGolden(kSuite, std::string(what) + "_d" + std::to_string(depth), *scene.game.canvas);
  }

  ViewTourScene scene;
};

TEST_F(PassageFrames, TreesAndHolesStandOnTheFloor) {
  for (i32 d = 1; d <= 5; ++d) {
    SCOPED_TRACE(d);
    // A passage tree, a covered hole and an open one without an area.
    DrawWith(d, {{1, kPassageTree, -1, nullptr}, {2, kHole01, 0x3F, "towngate"}, {3, kHole03, -1, nullptr}});
    EXPECT_TRUE(Matches("floor", d));
  }
}

TEST_F(PassageFrames, CirclesSparkleWhileActive) {
  for (i32 d = 1; d <= 5; ++d) {
    SCOPED_TRACE(d);
    // A hole in the ceiling, an active circle, an inactive one.
    DrawWith(d, {{1, kHole01Up, -1, nullptr}, {2, kTeleport, 1, "towngate"}, {3, kTeleport, 0, "loosewall"}});
    EXPECT_TRUE(Matches("circles", d));
  }
}

TEST_F(PassageFrames, StairsLaddersAndOpeningsStandInTheLine) {
  for (i32 d = 1; d <= 5; ++d) {
    SCOPED_TRACE(d);
    DrawWith(d, {{2, kStairDown, -1, nullptr}});
    EXPECT_TRUE(Matches("stairs", d));
    DrawWith(d, {{2, kLadder, -1, nullptr}});
    EXPECT_TRUE(Matches("ladder", d));
    DrawOpening(d);
    EXPECT_TRUE(Matches("opening", d));
  }
}

}  // namespace
