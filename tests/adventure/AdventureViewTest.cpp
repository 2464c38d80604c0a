#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "adventure/ViewTestGame.h"
#include "mapobjects/DoorFrameObject.h"
#include "mapobjects/RoadObject.h"

namespace {

const i32 kBackdrop = 1, kWall = 6, kRoad = 26, kTree = 70, kOverlay = 80, kSideWall = 90, kDecoration = 91,
          kHouseFront = 92, kSign = 93, kRain = 5;

// A 7 x 8 map, the party at (3, 6) facing north, every kind a recording
// object: the backdrop, the wall block, a road (floor pass), a tree, an
// overlay, a side wall, a decoration, a house front that stands out of the
// party's right-hand wall and a sign that sticks out of it.
class ViewPainting : public ::testing::Test {
 protected:
  void SetUp() override {
    view.MakeMap(7, 8, 4, 3, 6);
    view.map.defaultKinds[Map::kBackdrop].kind = kBackdrop;
    view.map.defaultKinds[Map::kWallBlock].kind = kWall;
    view.AddKind(kBackdrop);
    view.AddKind(kWall);
    view.AddKind(kRoad, RoadObject::kClassCode, MapObject::kFlagFloorCovering);
    view.AddKind(kTree);
    view.AddKind(kOverlay);
    view.AddKind(kSideWall);
    view.AddKind(kDecoration);
    view.AddKind(kHouseFront, 0, MapObject::kFlagStandsOut);
    view.AddKind(kSign, 0, MapObject::kFlagStickingOut);
    view.adventure->SetCurrentMap(&view.map);
    view.adventure->parityA = 0;
    view.adventure->parityB = 1;
  }

  // The map cell that the view shows at (depth, column) facing north.
  MapCell& At(i32 depth, i32 column) { return *view.map.GetCell(3 + column - 2, 6 - depth); }

  // The Draw calls of a paint, each as "kind depth column face side
  // parity", and "+area" when one was handed over.
  std::vector<std::string> Paint() {
    view.calls.clear();
    view.adventure->DrawView(0);
    std::vector<std::string> drawn;
    for (const ObjectCall& c : view.calls) {
      if (c.what != "draw") continue;
      std::string text = std::to_string(c.kind) + " d" + std::to_string(c.depth) + " c" + std::to_string(c.column) +
                         " f" + std::to_string(c.face) + " s" + std::to_string(c.side) + " p" +
                         std::to_string(c.parity);
      if (c.areaId) text += " a" + std::to_string(c.areaId);
      drawn.push_back(text);
    }
    return drawn;
  }

  ViewTestGame view;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(ViewPainting, BackToFrontWithWallsHidingWhatLiesBehind) {
  At(2, 2).kind = kWall;       // straight ahead, two cells away
  At(4, 2).kind = kTree;       // behind it: never drawn
  At(1, 3).kind = kTree;       // ahead and to the right
  At(5, 0).kind = kTree;       // far left, far away
  At(3, 4).kind = kTree;       // far right
  At(2, 2).area = 1;
  EXPECT_EQ(Paint(), (Calls{
                         "1 d0 c0 f2 s0 p1",  // the backdrop first, with parity C
                         "70 d5 c0 f0 s0 p0",
                         "70 d3 c4 f0 s0 p0",
                         "6 d2 c2 f0 s0 p0 a1",
                         "70 d1 c3 f0 s0 p1",  // (A + column) mod 2
                     }));
}

TEST_F(ViewPainting, FloorMarkingsArePaintedFirstAndOnlyOnce) {
  At(5, 0).kind = kTree;
  At(3, 0).kind = kRoad;  // outer columns: from depth 3 on
  At(2, 4).kind = kRoad;  // not drawn at depth 2
  At(1, 2).kind = kRoad;
  At(0, 1).kind = kRoad;
  At(0, 2).kind = kRoad;  // the party's own cell
  EXPECT_EQ(Paint(), (Calls{
                         "1 d0 c0 f2 s0 p1",
                         "26 d3 c0 f0 s0 p0",
                         "26 d1 c2 f0 s0 p0",
                         "26 d0 c1 f0 s0 p0",
                         "26 d0 c2 f0 s0 p0",
                         "70 d5 c0 f0 s0 p0",  // the second pass starts
                     }));
}

TEST_F(ViewPainting, SideFacesFollowTheParityOfWhatStandsBeside) {
  struct Case {
    const char* name;
    i32 depth, column;
    u32 wallBeside;  // a wall block toward the party's line (or, at depth 0, ahead)
    u32 parityA, parityB;
    i32 parity;
  };
  const Case cases[] = {
      {"depth 2, open beside: B", 2, 1, 0, 0, 1, 0},       // (1 + 1 + 2) mod 2
      {"depth 3, open beside: B", 3, 1, 0, 0, 1, 1},       // (1 + 1 + 3)
      {"depth 2, wall beside: A", 2, 3, 1, 0, 1, 1},       // (0 + 3 + 2)
      {"depth 3, outer column", 3, 0, 0, 1, 0, 1},         // (0 + 0 + 3)
      {"depth 0, a wall ahead: A", 0, 1, 1, 1, 0, 1},      // (1 + 1 + 1)
      {"depth 0, open ahead: B", 0, 3, 0, 1, 0, 0},        // (0 + 3 + 1)
  };
  for (const Case& c : cases) {
    for (i32 i = 0; i < 7 * 8; ++i) view.map.cells[i].Clear();
    At(c.depth, c.column).kind = kWall;
    if (c.wallBeside) {
      const i32 besideColumn = c.depth == 0 ? 2 : c.column == 0 ? 1 : c.column == 4 ? 3 : 2;
      At(c.depth == 0 ? 1 : c.depth, besideColumn).kind = kWall;
    }
    view.adventure->parityA = c.parityA;
    view.adventure->parityB = c.parityB;
    const std::string face = "6 d" + std::to_string(c.depth) + " c" + std::to_string(c.column) + " f1 s0 p" +
                             std::to_string(c.parity);
    const Calls drawn = Paint();
    EXPECT_NE(std::find(drawn.begin(), drawn.end(), face), drawn.end()) << c.name << ": no " << face;
  }
}

TEST_F(ViewPainting, BlocksBesideTheLineShowTheirInnerSideAndHideFacesBehind) {
  // Two blocks one behind the other on the right: the nearer hides the
  // farther's front; each shows its side toward the line (west, the left
  // direction facing north) with that side's wall and decoration.
  At(1, 3).kind = kWall;
  At(2, 3).kind = kWall;
  At(2, 3).overlayKind = kOverlay;
  At(2, 3).sideKind[1] = kSideWall;
  At(2, 3).sideArea[1] = 2;
  At(2, 3).decoration[1] = kDecoration;
  At(1, 3).sideKind[1] = kSideWall;
  At(1, 3).sideArea[1] = 3;
  view.Area(3).flags = 0;  // this side wall is hidden: neither it nor its decoration
  At(1, 3).decoration[1] = kDecoration;
  EXPECT_EQ(Paint(), (Calls{
                         "1 d0 c0 f2 s0 p1",
                         "6 d2 c3 f1 s0 p0",
                         "80 d2 c3 f1 s0 p0",
                         "90 d2 c3 f1 s1 p0 a2",
                         "91 d2 c3 f1 s1 p0",
                         "6 d1 c3 f1 s0 p1",
                         "6 d1 c3 f0 s0 p1",  // open in front: the face turned to the party
                     }));
}

TEST_F(ViewPainting, ThePartysLineShowsWallsThatStandOutAndBackWalls) {
  // The party's own cell has a house front on its right (east) side with a
  // sign; the cell ahead has a tree with an overlay and a wall on its
  // south side, the one facing the party.
  At(0, 2).sideKind[3] = kHouseFront;
  At(0, 2).decoration[3] = kSign;
  At(0, 2).kind = kTree;
  At(0, 2).area = 4;
  view.Area(4).flags = 0;  // the party's tree is hidden: not drawn, its walls are
  At(1, 2).kind = kTree;
  At(1, 2).overlayKind = kOverlay;
  At(1, 2).sideKind[2] = kSideWall;
  At(1, 2).decoration[2] = kDecoration;
  At(1, 2).sideKind[3] = kSideWall;  // does not stand out: not drawn
  EXPECT_EQ(Paint(), (Calls{
                         "1 d0 c0 f2 s0 p1",
                         "70 d1 c2 f0 s0 p0",
                         "80 d1 c2 f0 s0 p0",
                         "90 d1 c2 f0 s2 p0",
                         "91 d1 c2 f0 s2 p0",
                         "92 d0 c3 f3 s3 p0",
                         "93 d0 c3 f3 s3 p0",
                     }));
}

TEST_F(ViewPainting, AMapWithoutAWallKindStillShowsFrontFaces) {
  view.map.defaultKinds[Map::kWallBlock].kind = 0;
  view.adventure->SetCurrentMap(&view.map);
  At(2, 1).kind = kTree;
  EXPECT_EQ(Paint(), (Calls{"1 d0 c0 f2 s0 p1", "70 d2 c1 f0 s0 p1"}));
}

TEST(AdventureViewTest, MonstersTakeTheirPlacesInTheCell) {
  struct Case {
    u8 first, second;
    i32 place0, place1;
  };
  for (Case c : {Case{0, 0, 0, 0}, Case{4, 0, 2, 0}, Case{4, 7, 1, 3}}) {
    MapCell cell{};
    cell.monster[0] = c.first;
    cell.monster[1] = c.second;
    EXPECT_EQ(AdventureScreen::MonsterPlaceInCell(cell, 0), c.place0) << (int)c.first << "/" << (int)c.second;
    EXPECT_EQ(AdventureScreen::MonsterPlaceInCell(cell, 1), c.place1) << (int)c.first << "/" << (int)c.second;
  }
}

TEST(AdventureViewTest, TheCurrentMapGivesItsKindsAndTheViewItsCells) {
  ViewTestGame view;
  Map& map = view.MakeMap(9, 9, 1, 4, 4);
  map.Init(&view.game);
  view.AddKind(21);
  view.AddKind(6);
  view.AddKind(kRain);
  map.defaultKinds[Map::kBackdrop].kind = 21;
  map.defaultKinds[Map::kWallBlock].kind = 6;
  map.defaultKinds[Map::kWeather].kind = kRain;
  AdventureScreen& adventure = *view.adventure;
  adventure.SetCurrentMap(&map);
  EXPECT_EQ(adventure.wallKind, 6);
  EXPECT_EQ(adventure.backdropKind, 21);
  EXPECT_EQ(adventure.wallObject, view.game.registry->GetKind(6));
  EXPECT_EQ(adventure.backgroundObject, view.game.registry->GetKind(21));
  EXPECT_EQ(adventure.weatherObject, view.game.registry->GetKind(kRain));
  EXPECT_EQ(adventure.GetViewCell(2, 0), &map.blankCell);  // nothing computed yet

  // Facing east (3): the cell ahead is (5, 4), its right neighbour (5, 5).
  adventure.ComputeViewCells(3);
  EXPECT_EQ(map.facing, 3);
  EXPECT_EQ(adventure.GetViewCell(2, 0), map.GetCell(4, 4));
  EXPECT_EQ(adventure.GetViewCell(2, 1), map.GetCell(5, 4));
  EXPECT_EQ(adventure.GetViewCell(3, 1), map.GetCell(5, 5));
  EXPECT_EQ(adventure.GetViewCell(5, 1), &map.blankCell);
  EXPECT_EQ(adventure.forwardDx, 1);
  EXPECT_EQ(adventure.sideDy, 1);
  EXPECT_EQ(adventure.backDirection, 1);
  EXPECT_EQ(adventure.leftDirection, 0);
  EXPECT_EQ(adventure.rightDirection, 2);
  // Open ahead: the explored window reaches one column further east.
  EXPECT_TRUE(map.IsExplored(6, 5));
  EXPECT_TRUE(map.IsExplored(3, 3));
  EXPECT_FALSE(map.IsExplored(2, 4));
  EXPECT_FALSE(map.IsExplored(7, 4));
}

TEST(AdventureViewTest, ExploringStopsAtABlockingCellAndAtTheMapEdge) {
  ViewTestGame view;
  Map& map = view.MakeMap(5, 5, 1, 0, 2);
  map.Init(&view.game);
  RecordingObject* rock = view.AddKind(60);
  (void)rock;
  map.facing = 1;  // west: off the map counts as open, and is clipped
  map.MarkExplored(0, 2);
  i32 marked = 0;
  for (i32 y = 0; y < 5; ++y)
    for (i32 x = 0; x < 5; ++x) marked += (i32)map.IsExplored(x, y);
  EXPECT_EQ(marked, 6);  // columns 0 and 1, rows 1 to 3

  struct Blocker : MapObject {
    i32 IsBlocking(MapArea*) override { return 1; }
  };
  delete view.game.registry->kinds[60];
  view.game.registry->kinds[60] = new Blocker;
  map.GetCell(2, 1)->kind = 60;  // north of (2, 2)
  map.facing = 0;
  map.MarkExplored(2, 2);
  EXPECT_FALSE(map.IsExplored(2, 0));
  map.GetCell(2, 1)->kind = 0;
  map.MarkExplored(2, 2);
  EXPECT_TRUE(map.IsExplored(2, 0));
  map.MarkExplored(9, 9);  // outside: nothing, no crash
  EXPECT_FALSE(map.IsExplored(9, 9));
}

TEST(AdventureViewTest, EffectsStopAtClosedDoorsBlockersAndMonsters) {
  ViewTestGame view;
  view.MakeMap(3, 3, 2, 1, 1);
  struct Blocker : MapObject {
    i32 IsBlocking(MapArea* area) override { return area && area->state == 5; }
  };
  MapObjectRegistry& registry = *view.game.registry;
  registry.kinds[10] = new Blocker;
  registry.kinds[11] = new Blocker;
  registry.kinds[11]->flags = MapObject::kFlagDoor;
  registry.kinds[12] = new Blocker;
  registry.kinds[12]->flags = MapObject::kFlagBurns;
  DoorFrameObject* gate = new DoorFrameObject;
  gate->SetSeeThrough(1);
  registry.kinds[13] = gate;
  registry.kinds[14] = new DoorFrameObject;
  struct Case {
    const char* name;
    u8 kind, overlay, state, monster;
    u32 blocked;
    u8 stateAfter;
  };
  const Case cases[] = {
      {"nothing", 0, 0, 0, 0, 0, 0},
      {"a monster", 0, 0, 0, 3, 1, 0},
      {"a blocking object", 10, 0, 5, 0, 1, 5},
      {"an open object", 10, 0, 0, 0, 0, 0},
      {"a closed door", 11, 14, 0, 0, 1, 0},
      {"a closed door in a gate", 11, 13, 0, 0, 0, 0},
      {"an open door", 11, 14, 1, 0, 0, 1},
      {"an open door, a monster in it", 11, 14, 1, 4, 1, 1},
      {"something that burns catches fire", 12, 0, 0, 0, 0, 1},
      {"something burning", 12, 0, 5, 0, 0, 5},
      {"a kind the registry lacks", 99, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    MapCell cell{};
    cell.kind = c.kind;
    cell.overlayKind = c.overlay;
    cell.area = 1;
    cell.monster[0] = c.monster;
    view.Area(1).state = c.state;
    EXPECT_EQ(view.adventure->IsEffectBlocked(&cell), c.blocked) << c.name;
    EXPECT_EQ(view.Area(1).state, c.stateAfter) << c.name;
  }
}

TEST(AdventureViewTest, TheViewImageIsAThirdOfTheViewAndStartsCleared) {
  ViewTestGame view;
  AdventureScreen& adventure = *view.adventure;
  EXPECT_EQ(adventure.viewImage, nullptr);
  u8* frame = view.game.canvas->frameBuffer;
  for (i32 y = 0; y < 220; ++y)
    for (i32 x = 0; x < 176; ++x) frame[y * 176 + x] = (u8)(x / 3 + 1);
  adventure.CaptureViewImage();
  ASSERT_NE(adventure.viewImage, nullptr);
  EXPECT_EQ(adventure.viewImage->width, 58);
  EXPECT_EQ(adventure.viewImage->height, 40);
  for (i32 x = 0; x < 58; ++x) EXPECT_EQ(adventure.viewImage->pixels[39 * 58 + x], x + 1) << x;
}

TEST_F(ViewPainting, PaintingRecordsHotSpotsOnlyWhilePainting) {
  struct Recorder : RecordingObject {
    using RecordingObject::RecordingObject;
    void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override {
      adventure->AddViewHotSpot(this, area, cell, side, nullptr, depth, column, face, 0, 0, 10, 20, 0);
    }
  };
  Recorder* candle = new Recorder(kTree, &view.calls);
  candle->adventure = view.adventure;
  delete view.game.registry->kinds[kTree];
  view.game.registry->kinds[kTree] = candle;
  At(2, 2).kind = kTree;
  At(3, 1).kind = kTree;
  view.adventure->DrawView(0);
  EXPECT_EQ(view.adventure->drawingPass, 0u);
  ASSERT_EQ(view.adventure->hotSpotCount, 2u);
  EXPECT_EQ(view.adventure->hotSpots[0].depth, 3);
  EXPECT_EQ(view.adventure->hotSpots[1].depth, 2);
  // The paint was kept, and its hot spots were animated over it.
  EXPECT_EQ(std::count_if(view.calls.begin(), view.calls.end(), [](const ObjectCall& c) { return c.what == "animate"; }),
            2);
  view.adventure->DrawView(0);
  EXPECT_EQ(view.adventure->hotSpotCount, 2u);  // rebuilt, not added to
}
