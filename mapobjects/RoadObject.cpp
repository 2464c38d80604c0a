/*
 * Paints the road in one view cell as trapezoids cut from a perspective picture, then patches the
 * corners with masked tiles. Draw first asks FindNeighbours which cells around hold the same kind;
 * that answer shapes RoadBand and CrossingBand and selects the tiles in ListTiles. The rules work
 * in a 192-wide view space, and PlaceTile converts to canvas x. Init must have filled the tables
 * and LoadImages the pictures before anything is drawn, as the members start out empty.
 */
#include "mapobjects/RoadObject.h"

#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/Map.h"
#include "core/MapCell.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectKinds.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "platform/Canvas.h"
#include "platform/ColourVariant.h"
#include "platform/Image.h"
#include "platform/ImageLoader.h"
#include "platform/RandomGenerator.h"
#include "platform/RecordIds.h"

namespace {

// The road tables in the 176-wide layout, by depth 0..5.
const i32 kRoadTableValues[RoadObject::kRoadTables][RoadObject::kTableDepths] = {
    {38, 49, 63, 74, 81, 84},       // road's left edge
    {0, 12, 42, 60, 73, 78},        // cell's left edge
    {115, 93, 64, 43, 28, 22},      // road width
    {192, 168, 109, 72, 48, 37},    // cell width
    {114, 82, 62, 47, 41, 38},      // far end of a road ending here
    {102, 82, 61, 46, 40, 38},      // cell's far edge
    {120, 104, 73, 55, 43, 40},     // near side of a crossing band
};

// Where the tiles go, by depth 0..3 and index 0..3 (unused slots 0).
struct TilePositions {
  // Centre positions lie on the right of the view and side positions on the left; PlaceTile
  // mirrors them for the opposite side.
  i32 x[RoadObject::kTileDepths][RoadObject::kTileIndices];
  i32 y[RoadObject::kTileDepths][RoadObject::kTileIndices];
};
const TilePositions kCentreTiles = {
    {{123, 143, 0, 0}, {111, 123, 104, 141}, {103, 113, 105, 120}, {101, 106, 103, 113}},
    {{112, 104, 0, 0}, {82, 73, 86, 103}, {61, 55, 63, 71}, {46, 42, 49, 54}},
};
const TilePositions kSideTiles = {
    {{0, 0, 0, 0}, {0, 15, 0, 0}, {15, 42, 19, 17}, {52, 0, 0, 0}},
    {{0, 0, 0, 0}, {81, 69, 0, 0}, {61, 54, 67, 72}, {46, 0, 0, 0}},
};
// The forest road's first tile one cell ahead sits a row higher than the
// city road's.
constexpr i32 kCityRoadKind = 26;
constexpr i32 kForestRoadCentreTile0Y = 81;

// The mask records by depth 0..3 and index; 0 for none.
const u16 kCentreMaskIds[RoadObject::kTileDepths][RoadObject::kTileIndices] = {
    {kRoadCentreMaskDepth0, kRoadCentreMaskDepth0 + 1, 0, 0},
    {kRoadCentreMaskDepth1, kRoadCentreMaskDepth1 + 1,
     kRoadCentreMaskDepth1 + 2, kRoadCentreMaskDepth1 + 3},
    {kRoadCentreMaskDepth2, kRoadCentreMaskDepth2 + 1,
     kRoadCentreMaskDepth2 + 2, kRoadCentreMaskDepth2 + 3},
    {kRoadCentreMaskDepth3, kRoadCentreMaskDepth3 + 1,
     kRoadCentreMaskDepth3 + 2, kRoadCentreMaskDepth3 + 3},
};
const u16 kSideMaskIds[RoadObject::kTileDepths][RoadObject::kTileIndices] = {
    {0, 0, 0, 0},
    {kRoadSideMaskDepth1, kRoadSideMaskDepth1 + 1, 0, 0},
    {kRoadSideMaskDepth2, kRoadSideMaskDepth2 + 1,
     kRoadSideMaskDepth2 + 2, kRoadSideMaskDepth2 + 3},
    {kRoadSideMaskDepth3, 0, 0, 0},
};

// The view is 192 wide in the road's tables; the screen shows x 8..184 of
// it, and nothing below y 120.
constexpr i32 kViewSpan = 192;
constexpr i32 kViewBottom = 120;
constexpr i32 kCanvasOffset = 8;

}  // namespace

RoadObject::RoadObject() { TakeClassConstants(ClassConstantsOf(kClassRoad)); }

RoadObject::~RoadObject() { UnloadImages(); }

void RoadObject::Init(GameCore* owner, i32 kind, u8 categoryNumber, i32 firstImageId, const char* kindName,
                      const char* kindCategoryName) {
  // The base goes first: InitGeometry below reads the kindId member, not the kind argument, so it
  // has to be set by then.
  MapObject::Init(owner, kind, categoryNumber, firstImageId, kindName, kindCategoryName);
  for (int t = 0; t < kRoadTables; ++t)
    for (int d = 0; d < kTableDepths; ++d) roadTables[t][d] = kRoadTableValues[t][d];
  InitGeometry();
  // The builder gives the options after Init: the catalogue tells whether
  // this kind has ragged edges (the forest road's option 1).
  const MapObjectKindInfo* info = MapObjectKindInfoFor(kind);
  hasEdgePattern = 0;
  if (info && info->options == 1) {
    RandomGenerator fallback;
    // The local generator stands in when there is no owner or the owner has no generator, so the
    // pattern is filled either way.
    MakeEdgePattern(owner && owner->random ? *owner->random : fallback, edgePattern);
    hasEdgePattern = 1;
  }
}

void RoadObject::InitGeometry() {
  for (int d = 0; d < kTileDepths; ++d) {
    for (int i = 0; i < kTileIndices; ++i) {
      tileX[kCentreTile][d][i] = kCentreTiles.x[d][i];
      tileY[kCentreTile][d][i] = kCentreTiles.y[d][i];
      tileX[kSideTile][d][i] = kSideTiles.x[d][i];
      tileY[kSideTile][d][i] = kSideTiles.y[d][i];
    }
  }
  // Kinds other than 26 get y 81 here in place of the table's 82.
  if (kindId != kCityRoadKind) tileY[kCentreTile][1][0] = kForestRoadCentreTile0Y;
}

void RoadObject::MakeEdgePattern(RandomGenerator& random, i32 pattern[kEdgePatternLength]) {
  // Taking Next(n) as 0..n-1, the walk starts in 0..4. At 4 it stays or drops to 3, at 0 it stays
  // or rises to 1, and between them it moves by -1, 0 or 1, so it cannot leave the range.
  i32 p = random.Next(5);
  for (int i = 0; i < kEdgePatternLength; ++i) {
    if (p == 4)
      p = 4 - random.Next(2);
    else if (p == 0)
      p = random.Next(2);
    else
      p = p + random.Next(3) - 1;
    pattern[i] = p;
  }
}

void RoadObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  if (game && IsRecordId(imageId)) game->LoadSprite(roadImage, (u16)imageId, total);
  // Aligns the picture's bottom with row 120: a picture 82 high starts at row 38. Without a
  // picture the top is 120.
  roadImageTop = kViewBottom - (roadImage ? roadImage->height : 0);
  // The masks are the same for both kinds and loaded raw.
  for (int d = 0; d < kTileDepths; ++d) {
    for (int i = 0; i < kTileIndices; ++i) {
      // The slots are overwritten without a delete, which relies on the loaded check above and on
      // UnloadImages having emptied them.
      if (imageLoader && kCentreMaskIds[d][i]) centreMasks[d][i] = imageLoader->Load(kCentreMaskIds[d][i]);
      if (imageLoader && kSideMaskIds[d][i]) sideMasks[d][i] = imageLoader->Load(kSideMaskIds[d][i]);
    }
  }
  imageBytes += (i32)total;
  loaded = 1;
}

void RoadObject::UnloadImages() {
  delete roadImage;
  // Pointers are nulled after deletion because the destructor calls this again, possibly after an
  // explicit unload.
  roadImage = nullptr;
  for (int d = 0; d < kTileDepths; ++d) {
    for (int i = 0; i < kTileIndices; ++i) {
      delete centreMasks[d][i];
      centreMasks[d][i] = nullptr;
      delete sideMasks[d][i];
      sideMasks[d][i] = nullptr;
    }
  }
  imageBytes = 0;
  loaded = 0;
}

// Needs adventure to be set, which Draw checks. A cell outside columns 0..4 or depths 0..5 counts
// as no road, so roads end at the border of the visible grid.
RoadObject::Neighbours RoadObject::FindNeighbours(i32 depth, i32 column) {
  auto isRoad = [this](i32 c, i32 d) {
    if (c < 0 || c > 4 || d < 0 || d > 5) return false;
    const MapCell* cell = adventure->GetViewCell(c, d);
    return cell && cell->kind == kindId;
  };
  Neighbours around;
  around.ahead = isRoad(column, depth + 1);
  around.nearer = depth > 0 && isRoad(column, depth - 1);
  around.left = column > 0 && isRoad(column - 1, depth);
  around.right = column < 4 && isRoad(column + 1, depth);
  // A diagonal counts when both cells that touch it and this one are road too. So aheadLeft
  // implies ahead and left, and the band and tile rules rely on that when they test a diagonal
  // alone.
  around.aheadLeft = around.ahead && around.left && isRoad(column - 1, depth + 1);
  around.aheadRight = around.ahead && around.right && isRoad(column + 1, depth + 1);
  around.nearerLeft = around.nearer && around.left && isRoad(column - 1, depth - 1);
  around.nearerRight = around.nearer && around.right && isRoad(column + 1, depth - 1);
  return around;
}

namespace {

// The x shifts of a cell's far and near edges from the centre column's.
// One cell ahead the near edge is drawn closer in than the face width says.
void ColumnShifts(i32 depth, i32 column, const MapObjectRegistry& geometry, i32& farShift, i32& nearShift) {
  // A cell's far edge is the near edge of the next depth, hence depth + 1. Column 2 gets no shift,
  // column 1 moves one face width left and column 3 one width right.
  farShift = (column - 2) * geometry.GetGeometry(0, depth + 1);
  nearShift = depth == 1 ? (column - 2) * (geometry.GetGeometry(0, 1) - 15)
                         : (column - 2) * geometry.GetGeometry(0, depth);
}

}  // namespace

// Starts from the plain road in the cell and then moves single corners out where roads join at the
// side. With no neighbours, options 0, depth 1 and column 2, rows run from 82 to 104, the top from
// x 63 to 63 + 64 = 127 and the bottom from 49 to 49 + 93 = 142.
RoadObject::Band RoadObject::RoadBand(i32 depth, i32 column, const Neighbours& n,
                                      const MapObjectRegistry& geometry) const {
  const i32 d = depth, c = column;
  const i32(&R)[kRoadTables][kTableDepths] = roadTables;
  i32 xT, xB;
  ColumnShifts(d, c, geometry, xT, xB);
  Band b;
  b.topY = n.ahead ? R[kCellFarY][d] : R[kRoadEndY][d];
  // With road nearer, the band runs down to the far edge of that nearer cell, where the nearer
  // band begins: at depth 2 it ends at row 82 instead of 73, leaving no gap between the two.
  b.bottomY = d == 0 ? kViewBottom : (n.nearer ? R[kCellFarY][d - 1] : R[kCellNearY][d]);
  if (options) {  // the forest road's ragged ends reach a row further
    b.topY -= 1;
    if (d >= 1) b.bottomY += 1;
  }
  // Reads entry d + 1 of six-entry tables, so depth may be 4 at most; Draw enforces this.
  b.leftTop = R[kRoadLeft][d + 1] + xT;
  b.rightTop = R[kRoadLeft][d + 1] + R[kRoadWidth][d + 1] + xT;
  b.leftBottom = R[kRoadLeft][d] + xB;
  b.rightBottom = R[kRoadLeft][d] + R[kRoadWidth][d] + xB;

  // A road reaching to the left: its edge moves out to the cell's.
  if (d == 0 && c == 2 && n.left && n.aheadLeft && n.ahead) {
    // In the party's own cell a road that is joined ahead, left and diagonally fills the floor out
    // to the view's left border.
    b.leftTop = b.leftBottom = 0;
  } else {
    if (n.aheadLeft || n.left) {
      if (d >= 1)
        b.leftTop = R[kCellLeft][d + 1] + xT;
      else if (n.aheadLeft && c == 3)
        b.leftTop = 168;
    }
    // The near corner moves out if the road goes on diagonally or if nothing lies nearer. With
    // road to the left and nearer but not between them, it stays at the road's own edge, and a
    // tile from ListTiles rounds the inner corner.
    if (n.nearerLeft || (n.left && !n.nearer)) {
      if (d >= 1)
        b.leftBottom = R[kCellLeft][d] + xB;
      else if (c == 3)
        b.leftBottom = 180;
    }
  }
  // And to the right.
  if (d == 0 && c == 2 && n.right && n.aheadRight && n.ahead) b.rightTop = b.rightBottom = 192;
  // For column 2 at depth 0 neither branch below applies, so the 192 set above survives. The fixed
  // 24 for column 1 mirrors column 3's 168, as 192 - 168 = 24.
  if (n.aheadRight || n.right) {
    if (d >= 1)
      b.rightTop = R[kCellLeft][d + 1] + R[kCellWidth][d + 1] + xT;
    else if (n.aheadRight && c == 1)
      b.rightTop = 24;
  }
  if ((n.nearerRight || (n.right && !n.nearer)) && d >= 1) b.rightBottom = R[kCellLeft][d] + R[kCellWidth][d] + xB;

  // Where a road starts in the cell its near end is narrowed to meet the
  // tiles.
  if (d == 2) {
    if (c == 2 && !n.nearer) {
      // For a road without side neighbours at depth 2 the corners go from 63 and 127 to 66 and
      // 123.
      b.leftBottom += 3;
      b.rightBottom -= 4;
    }
    // These two shift the corner facing column 2 towards the middle of the view, which widens the
    // near end.
    if (c == 3 && !n.left && !n.nearer) b.leftBottom -= 6;
    if (c == 1 && !n.right && !n.nearer) b.rightBottom += 6;
  } else if (d == 3) {
    if (c == 1 && !n.left && !n.nearer) b.leftBottom += 12;
    if (c == 3 && !n.right && !n.nearer) b.rightBottom -= 12;
  }
  return b;
}

int RoadObject::CrossingBand(i32 depth, i32 column, const Neighbours& n, const MapObjectRegistry& geometry,
                             Band& band) const {
  // Without a side neighbour the caller's band is left untouched, so the return value must be
  // checked before using it.
  if (!n.left && !n.right) return 0;
  const i32 d = depth, c = column;
  const i32(&R)[kRoadTables][kTableDepths] = roadTables;
  i32 xT, xB;
  ColumnShifts(d, c, geometry, xT, xB);
  // Unlike RoadBand this ignores the cells ahead and nearer: at depth 1 the crossing covers rows
  // 82 to 104 either way.
  band.topY = R[kRoadEndY][d];
  band.bottomY = d == 0 ? kViewBottom : R[kCellNearY][d];
  // A side without a neighbour ends the band a little inside the road.
  const i32 insideTop = R[kRoadLeft][d + 1] + 12 + xT;
  const i32 insideBottom = R[kRoadLeft][d] + 12 + xB;
  if (n.left) {
    band.leftTop = R[kCellLeft][d + 1] + xT;
    // At depth 0 the outer columns use fixed corners: 186 here and 6 for column 1 below, mirror
    // images in the 192-wide view.
    band.leftBottom = d == 0 && c == 3 ? 186 : R[kCellLeft][d] + xB;
  } else {
    band.leftTop = insideTop;
    band.leftBottom = insideBottom;
  }
  if (n.right) {
    band.rightTop = R[kCellLeft][d + 1] + R[kCellWidth][d + 1] + xT;
    band.rightBottom = d == 0 && c == 1 ? 6 : R[kCellLeft][d] + R[kCellWidth][d] + xB;
  } else {
    // The open end lies 12 right of the road's left edge, so it overlaps the road's own band. With
    // road on the left alone at depth 1, column 2, the crossing's right edge runs from 63 + 12 =
    // 75 at the top to 49 + 12 = 61 at the bottom, and its left edge from 42 to 12.
    band.rightTop = insideTop;
    band.rightBottom = insideBottom;
  }
  return 1;
}

int RoadObject::ListTiles(i32 depth, i32 column, const Neighbours& n, Tile tiles[kMaxTiles]) {
  int count = 0;
  auto add = [&](TileKind kind, i32 index, u32 ground, u32 keepsSide) {
    // Further tiles would be dropped silently once the array is full. A crossing in column 2 with
    // road on all four sides and no diagonals lists four.
    if (count < kMaxTiles) tiles[count++] = Tile{kind, index, ground, keepsSide};
  };
  // Bands go down to depth 4 but tiles stop at 3, where the position and mask tables end.
  if (depth < 0 || depth >= kTileDepths) return 0;
  // At depth 0 no nearer cell can be looked up, so the road is treated as if it came on towards
  // the party.
  const bool nearOrOwnRow = n.nearer || depth == 0;
  if (column == 2) {
    // Indices 1 and 3 put road into the inner corners on the joined side, far and near. Indices 2
    // and 0 put ground over the outer corner of a bend, on the opposite side. For road nearer and
    // to the right alone, that gives tile 3 on the right and tile 0 mirrored to the left.
    if (n.right) {
      if (n.ahead && !n.aheadRight) add(kCentreTile, 1, 0, 1);
      if (n.ahead && !n.nearer && !n.left) add(kCentreTile, 2, 1, 0);
      if (nearOrOwnRow) {
        if (!n.nearerRight) add(kCentreTile, 3, 0, 1);
        if (!n.ahead && !n.left) add(kCentreTile, 0, 1, 0);
      }
    }
    if (n.left) {
      if (n.ahead && !n.aheadLeft) add(kCentreTile, 1, 0, 0);
      if (n.ahead && !n.nearer && !n.right) add(kCentreTile, 2, 1, 1);
      if (nearOrOwnRow) {
        if (!n.nearerLeft) add(kCentreTile, 3, 0, 0);
        if (!n.ahead && !n.right) add(kCentreTile, 0, 1, 1);
      }
    }
  } else if (column == 1 && depth >= 1) {
    // Column 1 looks at its direct neighbours only.
    if (n.right && n.ahead) add(kSideTile, 1, 0, 1);
    if (n.right && n.nearer) add(kSideTile, 3, 0, 1);
    if (n.ahead && n.left && !n.nearer && !n.right) add(kSideTile, 2, 1, 1);
    if (n.nearer && !n.ahead && !n.right) add(kSideTile, 0, 1, 1);
  } else if (column == 3 && depth >= 1) {
    // Side positions are stored for column 1, so column 3 passes keepsSide 0 to have them
    // mirrored.
    if (n.left && n.ahead && !n.aheadLeft) add(kSideTile, 1, 0, 0);
    if (n.left && n.nearer && !n.nearerLeft) add(kSideTile, 3, 0, 0);
    if (n.ahead && n.right && !n.nearer && !n.left) add(kSideTile, 2, 1, 0);
    if (n.nearer && !n.ahead && !n.left) add(kSideTile, 0, 1, 0);
  }
  return count;
}

const Image* RoadObject::TileMask(i32 depth, const Tile& tile) const {
  if (depth < 0 || depth >= kTileDepths || tile.index < 0 || tile.index >= kTileIndices) return nullptr;
  return tile.kind == kCentreTile ? centreMasks[depth][tile.index] : sideMasks[depth][tile.index];
}

RoadObject::TilePlacement RoadObject::PlaceTile(i32 depth, const Tile& tile, i32 maskWidth, i32 maskHeight) const {
  TilePlacement place;
  // A bad depth or index returns an all-zero placement, which has no area to draw.
  if (depth < 0 || depth >= kTileDepths || tile.index < 0 || tile.index >= kTileIndices) return place;
  i32 x = tileX[tile.kind][depth][tile.index];
  const i32 y = tileY[tile.kind][depth][tile.index];
  // Mirrors the tile including its width: x 123 with a mask 20 wide becomes 192 - 123 - 20 = 49.
  if (!tile.keepsSide) x = kViewSpan - x - maskWidth;
  // The source keeps the view coordinate and the canvas one drops by 8, so view x 49 lands at
  // canvas x 41 and still samples column 49.
  place.canvasX = x - kCanvasOffset;
  place.y = y;
  place.sourceX = x;
  // The road picture covers only the lower view; the ground the whole.
  place.sourceY = tile.showsGround ? y : y - roadImageTop;
  place.width = maskWidth;
  // Clips at row 120: a mask 30 high placed at y 104 is cut to 16 rows.
  place.height = maskHeight < kViewBottom - y ? maskHeight : kViewBottom - y;
  place.mirrorMask = tile.keepsSide ? 0 : 1;
  return place;
}

void RoadObject::DrawTile(const Image* image, i32 depth, const Tile& tile, const u8* table) {
  const Image* mask = TileMask(depth, tile);
  // Slots without a mask record, failed loads and a missing ground picture end here, so ListTiles
  // need not check for them.
  if (!mask || !image || !canvas) return;
  const TilePlacement place = PlaceTile(depth, tile, mask->width, mask->height);
  canvas->MaskedBlit(image, place.canvasX, place.y, place.sourceX, place.sourceY, mask, place.width, place.height,
                     place.mirrorMask, table);
}

const u8* RoadObject::ColourTable(i32 variant) const {
  // Variant 0 means no recolouring and falls through to the identity table, as does a variant
  // without a table. The canvas must be set by now.
  const ColourVariant* colour = variant && registry ? registry->GetColour(variant) : nullptr;
  const u8* table = colour ? colour->Table() : nullptr;
  return table ? table : canvas->identity;
}

void RoadObject::DrawBand(const Band& band, i32 depth) {
  // The picture is sampled in view space and mirrored with the step parity,
  // so the road does not slide as the party walks.
  const u32 ragged = options && depth <= 2 && hasEdgePattern ? 1 : 0;
  canvas->TrapezoidBlit(roadImage, 0, roadImageTop, band.topY, band.bottomY, band.leftTop, band.leftBottom,
                        band.rightTop, band.rightBottom, adventure->ParityC(), ragged, edgePattern, kViewBottom);
}

void RoadObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  // Depth 5 is refused although the tables have an entry for it, because the bands need the depth
  // behind as well.
  if (depth < 0 || depth >= 5 || column < 0 || column > 4) return;
  if (!adventure || !registry || !canvas) return;
  const u8* roadTable = ColourTable(cell ? cell->variant : 0);
  const Map* map = adventure->CurrentMap();
  const u8* groundTable = ColourTable(map ? map->defaultKinds[Map::kBackdrop].value : 0);
  // May be null; the ground tiles are then skipped in DrawTile while the road is still drawn.
  const Image* ground = adventure->BackgroundKindObject() ? adventure->BackgroundKindObject()->GetTalkImage() : nullptr;
  // DrawBand passes no colour table, so the road's colours are set on the canvas beforehand; tiles
  // bring their own table. A return added below must not skip ResetRemap.
  canvas->SetRemap(roadTable);

  const Neighbours around = FindNeighbours(depth, column);
  DrawBand(RoadBand(depth, column, around, *registry), depth);
  Band crossing;
  // The crossing is painted over the road band, and the tiles come last because they correct the
  // corners both leave.
  if (CrossingBand(depth, column, around, *registry, crossing)) DrawBand(crossing, depth);

  Tile tiles[kMaxTiles];
  const int count = ListTiles(depth, column, around, tiles);
  for (int i = 0; i < count; ++i) {
    if (tiles[i].showsGround)
      DrawTile(ground, depth, tiles[i], groundTable);
    else
      DrawTile(roadImage, depth, tiles[i], roadTable);
  }
  canvas->ResetRemap();
}
