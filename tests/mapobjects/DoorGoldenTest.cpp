// The brick doors drawn by the real game on the built data, held by golden
// frames: the town's cellar door closed at each depth in each frame, the
// cellar's cell door in its map's leaf colour, the four leaves part way
// open, a fall seen from afar, and the doorway from inside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/AdventureScreen.h"
#include "core/MapCell.h"
#include "mapobjects/BrickDoorObject.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Canvas.h"
#include "support/GoldenFrame.h"
#include "support/ViewTourScene.h"

namespace {

const char kSuite[] = "doors";

constexpr i32 kDoorX = 4, kDoorY = 11;
constexpr i32 kFrames[5] = {52, 53, 54, 55, 164};  // monster head, circle, sun, gate, grate

class DoorFrames : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(scene.Init()) << "the built data and world in " << VARNOK_BIN_DIR; }

  // The party depth cells north of the door facing it (0: in the door
  // facing west), the door set up and the view painted on a cleared frame.
  void Show(i32 depth, i32 frameKind, u8 style, u8 lock, u8 state) {
    const i32 facing = depth == 0 ? view_tour::kWest : view_tour::kSouth;
    const ViewTourStop stop = {"doors", "city01", kDoorX, kDoorY - depth, facing, view_tour::kNoon, 0, 0, 1,
                               nullptr, 0};
    ASSERT_TRUE(scene.SetUp(stop));
    cell = scene.map->GetCell(kDoorX, kDoorY);
    ASSERT_NE(cell, nullptr);
    cell->overlayKind = (u8)frameKind;
    cell->overlayOption = style;
    cell->option = lock;
    door = scene.map->FindAreaByName("dungeondoor");
    ASSERT_NE(door, nullptr);
    door->state = state;
    object = static_cast<BrickDoorObject*>(scene.game.registry->GetKind(cell->kind));
    scene.game.registry->GetKind(frameKind)->MarkNeeded();
    MapObject* backdrop = scene.Adventure()->backgroundObject;
    scene.game.registry->LoadNeeded(backdrop ? backdrop->shadeSet : nullptr, backdrop ? backdrop->secondSet : nullptr);
    Repaint();
  }
  void Repaint() {
    scene.game.canvas->Clear(scene.game.colours[0].Value());
    scene.Adventure()->DrawView(0);
  }
  void Tick(int n) {
    for (int i = 0; i < n; ++i) scene.Adventure()->UpdateView(0, 0);
  }
  std::vector<u8> ViewPixels() const {
    const Canvas& canvas = *scene.game.canvas;
    return std::vector<u8>(canvas.frameBuffer, canvas.frameBuffer + canvas.width * AdventureScreen::kViewBottom);
  }
  ::testing::AssertionResult Matches(const std::string& name) {
    return golden::MatchesGolden(kSuite, name, *scene.game.canvas);
  }

  ViewTourScene scene;
  MapCell* cell = nullptr;
  MapArea* door = nullptr;
  BrickDoorObject* object = nullptr;
};

TEST_F(DoorFrames, ClosedDoorsStandAtEveryDepth) {
  for (i32 d = 1; d <= 5; ++d) {
    SCOPED_TRACE(d);
    // A handle on the unlocked ones, a lock on the others.
    Show(d, kFrames[d - 1], 0, (u8)(d % 2 == 0), 0);
    Tick(1);
    EXPECT_TRUE(Matches("closed_d" + std::to_string(d)));
  }
}

// The cellar's cell door as the demo world builds it: never moved since
// its map was loaded, its leaf in the cell's overlay colour (gold).
TEST_F(DoorFrames, AClosedLeafStandsInItsCellsColourBeforeItEverMoves) {
  const ViewTourStop stop = {"doors", "dungeon01", 6, 4, view_tour::kWest, view_tour::kNoon, 0, 0, 1, nullptr, 0};
  ASSERT_TRUE(scene.SetUp(stop));
  const MapCell* door = scene.map->GetCell(5, 4);
  ASSERT_NE(door, nullptr);
  ASSERT_NE(door->overlayVariant, 0) << "the demo world gives the cell door a leaf colour";
  Repaint();
  Tick(1);
  EXPECT_TRUE(Matches("cell_door_coloured"));
}

TEST_F(DoorFrames, ADoorWithoutAnAreaStandsAsAClosedOne) {
  // Nothing keeps its state, so it is painted with the view, not animated;
  // the view shows it as it shows the closed door of an area.
  Show(1, kFrames[0], 0, 0, 0);
  Tick(1);
  const std::vector<u8> withArea = ViewPixels();
  cell->area = 0;
  Repaint();
  Tick(1);
  EXPECT_TRUE(ViewPixels() == withArea);
}

TEST_F(DoorFrames, EachLeafOpensInItsStyle) {
  for (u8 style = 0; style < 4; ++style) {
    SCOPED_TRACE(style);
    Show(1, kFrames[style], style, 0, 0);
    u32 redraw = 0;
    object->OnUse(door, cell, &redraw);
    Tick(4);
    EXPECT_TRUE(Matches("opening_style" + std::to_string(style)));
  }
}

TEST_F(DoorFrames, AFarLeafFallsAndTheDoorwayShowsItsTorches) {
  Show(3, 52, 0, 0, 1);
  object->CloseArea(door);
  Tick(6);
  EXPECT_TRUE(Matches("falling_d3"));
  Show(0, 52, 0, 0, 1);
  Tick(1);
  EXPECT_TRUE(Matches("doorway"));
}

}  // namespace
