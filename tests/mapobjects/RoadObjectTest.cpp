#include <gtest/gtest.h>

#include <vector>

#include "adventure/AdventureScreen.h"
#include "core/MapCell.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/RoadObject.h"
#include "platform/Canvas.h"
#include "platform/Image.h"
#include "platform/RandomGenerator.h"
#include "support/TestGame.h"

namespace {

constexpr i32 kCityRoad = 26, kForestRoad = 27;
using Road = RoadObject;

Road::Neighbours Around(const char* which) {
  Road::Neighbours n;
  for (const char* p = which; *p; ++p) {
    switch (*p) {
      case 'A': n.ahead = 1; break;
      case 'N': n.nearer = 1; break;
      case 'L': n.left = 1; break;
      case 'R': n.right = 1; break;
      case 'a': n.aheadLeft = 1; break;   // ahead-left
      case 'b': n.aheadRight = 1; break;  // ahead-right
      case 'n': n.nearerLeft = 1; break;
      case 'm': n.nearerRight = 1; break;
      default: break;
    }
  }
  return n;
}

class RoadRules : public ::testing::Test {
 protected:
  void SetUp() override { registry.Build(nullptr); }
  Road& Kind(i32 id) { return *static_cast<Road*>(registry.GetKind(id)); }
  MapObjectRegistry registry;
};

// Bands by depth, column and neighbours on the road tables (road left x
// 38, 49, 63, 74, 81, 84; cell left x 0, 12, 42, 60, 73, 78; road width
// 115, 93, 64, 43, 28, 22; cell width 192, 168, 109, 72, 48, 37; road end
// y 114, 82, 62, 47, 41, 38; cell far y 102, 82, 61, 46, 40, 38; near y
// 120, 104, 73, 55, 43, 40) and the face widths 216, 168, 109, 72, 46, 37.
TEST_F(RoadRules, RoadAndCrossingBands) {
  struct Case {
    i32 kind, depth, column;
    const char* around;
    Road::Band road;
    int crossing;
    Road::Band band;
  };
  const Case cases[] = {
      // Straight along its length: from the far edge of the nearer cell to
      // this cell's far edge; no band across.
      {kCityRoad, 2, 2, "AN", {61, 82, 74, 63, 117, 127}, 0, {}},
      {kCityRoad, 1, 2, "AN", {82, 102, 63, 49, 127, 142}, 0, {}},
      // The forest road reaches a row further at both ends.
      {kForestRoad, 1, 2, "AN", {81, 103, 63, 49, 127, 142}, 0, {}},
      // A crossing: the road widens to the cell and a band fills the whole
      // cell between the road end and the near side.
      {kCityRoad, 2, 2, "LR", {62, 73, 60, 45, 132, 147}, 1, {62, 73, 60, 42, 132, 151}},
      // One cell ahead the near edge of an outer column is drawn closer in.
      {kCityRoad, 1, 1, "A", {82, 104, -46, -104, 18, -11}, 0, {}},
      {kCityRoad, 3, 3, "N", {47, 61, 127, 146, 155, 189}, 0, {}},
      {kCityRoad, 3, 3, "", {47, 55, 127, 146, 155, 177}, 0, {}},
      // The party's own cell: the fixed edges of the rows beside it.
      {kCityRoad, 0, 2, "LaA", {102, 120, 0, 0, 142, 153}, 1, {114, 120, 12, 0, 61, 50}},
      {kCityRoad, 0, 3, "LaA", {102, 120, 168, 180, 310, 369}, 1, {114, 120, 180, 186, 229, 266}},
      {kCityRoad, 0, 1, "RbA", {102, 120, -119, -178, 24, -63}, 1, {114, 120, -107, -166, 12, 6}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " depth " << c.depth << " column " << c.column << " "
                                    << c.around);
    const Road::Neighbours n = Around(c.around);
    const Road::Band b = Kind(c.kind).RoadBand(c.depth, c.column, n, registry);
    EXPECT_EQ(b.topY, c.road.topY);
    EXPECT_EQ(b.bottomY, c.road.bottomY);
    EXPECT_EQ(b.leftTop, c.road.leftTop);
    EXPECT_EQ(b.leftBottom, c.road.leftBottom);
    EXPECT_EQ(b.rightTop, c.road.rightTop);
    EXPECT_EQ(b.rightBottom, c.road.rightBottom);
    Road::Band cross;
    ASSERT_EQ(Kind(c.kind).CrossingBand(c.depth, c.column, n, registry, cross), c.crossing);
    if (!c.crossing) continue;
    EXPECT_EQ(cross.topY, c.band.topY);
    EXPECT_EQ(cross.bottomY, c.band.bottomY);
    EXPECT_EQ(cross.leftTop, c.band.leftTop);
    EXPECT_EQ(cross.leftBottom, c.band.leftBottom);
    EXPECT_EQ(cross.rightTop, c.band.rightTop);
    EXPECT_EQ(cross.rightBottom, c.band.rightBottom);
  }
}

// Tiles written kind/index/source/side: C or S for the centre or side
// tiles, r or g for road or ground, + when they keep their side, - when
// mirrored to the other side.
std::vector<std::string> Tiles(i32 depth, i32 column, const char* around) {
  Road::Tile tiles[Road::kMaxTiles];
  const int count = Road::ListTiles(depth, column, Around(around), tiles);
  std::vector<std::string> out;
  for (int i = 0; i < count; ++i) {
    std::string t;
    t += tiles[i].kind == Road::kCentreTile ? 'C' : 'S';
    t += (char)('0' + tiles[i].index);
    t += tiles[i].showsGround ? 'g' : 'r';
    t += tiles[i].keepsSide ? '+' : '-';
    out.push_back(t);
  }
  return out;
}

TEST_F(RoadRules, TilesWhereTheRoadTurnsOrMeetsTheGround) {
  using V = std::vector<std::string>;
  EXPECT_EQ(Tiles(2, 2, "AN"), V{});
  EXPECT_EQ(Tiles(2, 2, "LR"), V{});
  EXPECT_EQ(Tiles(1, 2, "RAN"), (V{"C1r+", "C3r+"}));
  EXPECT_EQ(Tiles(1, 2, "RANbm"), V{});
  EXPECT_EQ(Tiles(1, 2, "LN"), (V{"C3r-", "C0g+"}));
  EXPECT_EQ(Tiles(3, 2, "L"), V{});
  EXPECT_EQ(Tiles(0, 2, "LaA"), (V{"C2g+", "C3r-"}));
  EXPECT_EQ(Tiles(0, 2, "R"), (V{"C3r+", "C0g-"}));
  // Column 1 looks only at its direct neighbours, column 3 at the
  // diagonal ones too.
  EXPECT_EQ(Tiles(2, 1, "RA"), V{"S1r+"});
  EXPECT_EQ(Tiles(2, 1, "RAb"), V{"S1r+"});
  EXPECT_EQ(Tiles(2, 3, "LA"), V{"S1r-"});
  EXPECT_EQ(Tiles(2, 3, "LAa"), V{});
  EXPECT_EQ(Tiles(1, 1, "N"), V{"S0g+"});
  EXPECT_EQ(Tiles(3, 1, "AL"), V{"S2g+"});
  EXPECT_EQ(Tiles(1, 3, "AR"), V{"S2g-"});
  // No tiles at depth 4, in the outer columns, or on the own row's sides.
  EXPECT_EQ(Tiles(4, 2, "RA"), V{});
  EXPECT_EQ(Tiles(2, 0, "RA"), V{});
  EXPECT_EQ(Tiles(2, 4, "LA"), V{});
  EXPECT_EQ(Tiles(0, 1, "RA"), V{});
}

TEST_F(RoadRules, TilePlacesMirrorAcrossTheView) {
  struct Case {
    i32 kind, depth;
    Road::Tile tile;
    i32 maskW, maskH;
    Road::TilePlacement at;
  };
  const Case cases[] = {
      // The first tile one cell ahead sits a row higher on the forest road.
      {kCityRoad, 1, {Road::kCentreTile, 0, 0, 1}, 16, 8, {103, 82, 111, 44, 16, 8, 0}},
      {kForestRoad, 1, {Road::kCentreTile, 0, 0, 1}, 16, 8, {103, 81, 111, 43, 16, 8, 0}},
      // Mirrored: x from the right, the mask read backwards; the ground is
      // sampled at the view's own rows; nothing below the view.
      {kCityRoad, 0, {Road::kCentreTile, 0, 1, 0}, 24, 10, {37, 112, 45, 112, 24, 8, 1}},
      {kCityRoad, 1, {Road::kSideTile, 0, 0, 1}, 16, 8, {-8, 81, 0, 43, 16, 8, 0}},
      {kCityRoad, 3, {Road::kSideTile, 0, 0, 0}, 7, 4, {125, 46, 133, 8, 7, 4, 1}},
      {kCityRoad, 2, {Road::kSideTile, 3, 1, 1}, 11, 6, {9, 72, 17, 72, 11, 6, 0}},
  };
  for (const Case& c : cases) {
    Road& road = Kind(c.kind);
    road.roadImageTop = 38;  // the road picture is 82 rows high
    const Road::TilePlacement p = road.PlaceTile(c.depth, c.tile, c.maskW, c.maskH);
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " depth " << c.depth << " index " << c.tile.index);
    EXPECT_EQ(p.canvasX, c.at.canvasX);
    EXPECT_EQ(p.y, c.at.y);
    EXPECT_EQ(p.sourceX, c.at.sourceX);
    EXPECT_EQ(p.sourceY, c.at.sourceY);
    EXPECT_EQ(p.width, c.at.width);
    EXPECT_EQ(p.height, c.at.height);
    EXPECT_EQ(p.mirrorMask, c.at.mirrorMask);
  }
}

TEST_F(RoadRules, OnlyTheForestRoadHasRaggedEdges) {
  EXPECT_EQ(Kind(kCityRoad).hasEdgePattern, 0u);
  EXPECT_EQ(Kind(kForestRoad).hasEdgePattern, 1u);
  for (u32 seed : {1u, 7u, 12345u}) {
    SeedRandom(seed);
    RandomGenerator random;
    i32 pattern[Road::kEdgePatternLength];
    Road::MakeEdgePattern(random, pattern);
    for (int i = 0; i < Road::kEdgePatternLength; ++i) {
      ASSERT_GE(pattern[i], 0);
      ASSERT_LE(pattern[i], 4);
      if (i > 0) {
        ASSERT_LE(std::abs(pattern[i] - pattern[i - 1]), 1) << seed << " at " << i;
      }
    }
  }
}

// The road drawn on a canvas: a texture whose every pixel holds its
// column, a straight road in the centre column.
class RoadDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    registry.Build(nullptr);
    road = static_cast<Road*>(registry.GetKind(kCityRoad));
    road->canvas = t.game.canvas;
    road->adventure = &adventure;
    road->roadImage = new Image;
    road->roadImage->AllocatePixels(192, 82);
    for (i32 y = 0; y < 82; ++y)
      for (i32 x = 0; x < 192; ++x) road->roadImage->pixels[y * 192 + x] = (u8)x;
    road->roadImageTop = 38;
    for (int d = 0; d < 6; ++d) {
      for (int c = 0; c < 5; ++c) adventure.viewCells[d * 5 + c] = &cells[d * 5 + c];
      cells[d * 5 + 2].kind = kCityRoad;
    }
    Clear();
  }
  void TearDown() override { road->UnloadImages(); }
  void Clear() { std::fill(t.game.canvas->frameBuffer, t.game.canvas->frameBuffer + 176 * 220, (u8)250); }
  u8 Pixel(i32 x, i32 y) const { return t.game.canvas->frameBuffer[y * 176 + x]; }

  TestGame t;
  MapObjectRegistry registry;
  AdventureScreen adventure;
  MapCell cells[30] = {};
  Road* road = nullptr;
};

TEST_F(RoadDrawing, TheRoadMirrorsWithTheStepParity) {
  // Depth 1: rows 82..101, from x 63 down to 49 on the left.
  adventure.parityC = 0;
  road->Draw(nullptr, 1, 2, 0, 0, &cells[7], 0);
  EXPECT_EQ(Pixel(80, 90), 88) << "view column 88 shows texture column 88";
  EXPECT_EQ(Pixel(80, 81), 250);
  EXPECT_EQ(Pixel(80, 102), 250);
  EXPECT_EQ(Pixel(40, 90), 250) << "left of the road";
  Clear();
  adventure.parityC = 1;
  road->Draw(nullptr, 1, 2, 0, 0, &cells[7], 0);
  EXPECT_EQ(Pixel(80, 90), 184 - 88) << "mirrored, view column 88 shows column 96";
}

TEST_F(RoadDrawing, NothingAtDepthFive) {
  road->Draw(nullptr, 5, 2, 0, 0, &cells[27], 0);
  for (i32 y = 0; y < 120; ++y)
    for (i32 x = 0; x < 176; ++x) ASSERT_EQ(Pixel(x, y), 250) << x << ", " << y;
}

}  // namespace
