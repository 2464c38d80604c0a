// The floor trap's blades, the web, the wall of force and the spider egg
// drawn by the real game on the built data, held by golden frames: the town
// square north of its south wall, with the kinds put into the cells.
#include <gtest/gtest.h>

#include <string>

#include "adventure/AdventureScreen.h"
#include "core/MapCell.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/TrapObject.h"
#include "platform/Canvas.h"
#include "platform/RandomGenerator.h"
#include "support/GoldenFrame.h"
#include "support/ViewTourScene.h"

namespace {

const char kSuite[] = "traps";

constexpr i32 kWeb02 = 69, kWallTrap = 124, kTrap01 = 137, kSpiderEgg01 = 149, kWallOfForce = 158;

// An open stretch of the square: the cells x 10..12 from y 11 to 7.
const ViewTourStop kSquare = {"traps", "city01", 11, 12, view_tour::kNorth, view_tour::kNoon, 0, 0, 1, nullptr, 0};

class TrapFrames : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(scene.Init()) << "the built data and world in " << VARNOK_BIN_DIR; }

  MapArea* AreaWithState(const char* name, u8 state) {
    MapArea* area = scene.map->FindAreaByName(name);
    if (area) {
      area->state = state;
      area->flags |= MapArea::kVisible;
    }
    return area;
  }
  // The kind as the main thing of the cell at (column, depth).
  MapCell* Put(i32 column, i32 depth, i32 kind, const MapArea* area) {
    MapCell* cell = scene.Adventure()->GetViewCell(column, depth);
    if (!cell) return nullptr;
    cell->kind = (u8)kind;
    cell->variant = cell->option = cell->overlayKind = cell->pile = 0;
    cell->area = area ? area->id : 0;
    return cell;
  }
  // A wall block in that column at depth d with the kind on the side it
  // shows the party.
  void PutOnWall(i32 column, i32 depth, i32 kind, const MapArea* area) {
    AdventureScreen* adventure = scene.Adventure();
    MapCell* cell = Put(column, depth, adventure->wallKind, nullptr);
    ASSERT_NE(cell, nullptr);
    const i32 side = column == 2   ? adventure->backDirection
                     : column < 2 ? adventure->rightDirection
                                   : adventure->leftDirection;
    cell->sideKind[side] = (u8)kind;
    cell->sideArea[side] = area ? area->id : 0;
  }
  void Paint(std::initializer_list<i32> kinds) {
    AdventureScreen* adventure = scene.Adventure();
    for (i32 kind : kinds) scene.game.registry->GetKind(kind)->MarkNeeded();
    MapObject* backdrop = adventure->backgroundObject;
    scene.game.registry->LoadNeeded(backdrop ? backdrop->shadeSet : nullptr, backdrop ? backdrop->secondSet : nullptr);
    SeedRandom(17);  // the sparks' places
    scene.game.canvas->Clear(scene.game.colours[0].Value());
    adventure->DrawView(0);
  }
  ::testing::AssertionResult Matches(const std::string& what) {
    return golden::MatchesGolden(kSuite, what, *scene.game.canvas);
  }

  ViewTourScene scene;
};

TEST_F(TrapFrames, TheBladesRiseOverTheViewOnTheTrapsOwnCell) {
  struct Case {
    u8 frame;
    const char* name;
  } cases[] = {{2, "blades_rising"}, {7, "blades_up"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(scene.SetUp(kSquare));
    MapArea* trapArea = AreaWithState("towngate", 0);
    ASSERT_NE(trapArea, nullptr);
    ASSERT_NE(Put(2, 0, kTrap01, trapArea), nullptr);
    // A second trap lies still two cells ahead.
    ASSERT_NE(Put(2, 2, kTrap01, nullptr), nullptr);
    auto* state = static_cast<TrapState*>(
        scene.map->AddObjectState(TrapObject::kClassCode, trapArea->id, sizeof(TrapState)));
    ASSERT_NE(state, nullptr);
    state->frame = c.frame;
    state->wait = 2;
    state->running = 1;
    Paint({kTrap01});
    EXPECT_TRUE(Matches(c.name));
  }
}

TEST_F(TrapFrames, AWebIsWholeUntilTornToShredsAtItsEdges) {
  for (i32 d = 1; d <= 2; ++d) {
    for (u8 torn : {0, 1}) {
      SCOPED_TRACE(testing::Message() << d << (torn ? " torn" : " whole"));
      ASSERT_TRUE(scene.SetUp(kSquare));
      const MapArea* web = AreaWithState("towngate", torn);
      ASSERT_NE(web, nullptr);
      ASSERT_NE(Put(2, d, kWeb02, web), nullptr);
      Paint({kWeb02});
      EXPECT_TRUE(Matches(std::string(torn ? "web_torn_d" : "web_whole_d") + std::to_string(d)));
    }
  }
}

TEST_F(TrapFrames, AWallOfForceSparklesOnTheFarFaceOfItsCell) {
  for (i32 d = 1; d <= 2; ++d) {
    SCOPED_TRACE(d);
    ASSERT_TRUE(scene.SetUp(kSquare));
    const MapArea* on = AreaWithState("towngate", 1);
    ASSERT_NE(on, nullptr);
    ASSERT_NE(Put(2, d, kWallOfForce, on), nullptr);
    Paint({kWallOfForce});
    EXPECT_TRUE(Matches("wall_of_force_d" + std::to_string(d)));
  }
}

TEST_F(TrapFrames, EggsAndAWallTrapHangOnTheWalls) {
  for (i32 d = 1; d <= 2; ++d) {
    SCOPED_TRACE(d);
    ASSERT_TRUE(scene.SetUp(kSquare));
    const MapArea* whole = AreaWithState("towngate", 0);
    const MapArea* broken = AreaWithState("loosewall", 1);
    ASSERT_TRUE(whole && broken);
    PutOnWall(1, d, kSpiderEgg01, whole);
    PutOnWall(3, d, kSpiderEgg01, broken);
    PutOnWall(2, d + 1, kWallTrap, nullptr);
    Paint({kSpiderEgg01, kWallTrap});
    EXPECT_TRUE(Matches("walls_d" + std::to_string(d)));
  }
}

}  // namespace
