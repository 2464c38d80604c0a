#pragma once
#include "mapobjects/MapObject.h"

class RandomGenerator;

// A road surface on the floor of an outdoor cell, drawn in the view's first
// pass: trapezoids cut from one picture of the whole road in perspective,
// joined to the road of the neighbouring cells, with small masked tiles
// where the road turns or meets the ground. The forest road's edges are
// ragged.
// Kinds 26, 27.
class RoadObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 8;
  static constexpr int kTableDepths = 6;
  static constexpr int kTileDepths = 4;  // tiles are drawn at depths 0..3
  static constexpr int kTileIndices = 4;
  static constexpr int kEdgePatternLength = 100;
  static constexpr int kMaxTiles = 8;

  // The road tables by depth 0..5.
  enum RoadTable {
    kRoadLeft,       // x of the road's left edge in the centre column
    kCellLeft,       // x of the cell's left edge
    kRoadWidth,
    kCellWidth,
    kRoadEndY,       // far end of a road that ends in the cell, far side of a crossing band
    kCellFarY,       // the cell's far edge, where a road continues
    kCellNearY,      // near side of a crossing band, near end of a road that starts in the cell
    kRoadTables
  };

  enum TileKind : u8 { kSideTile = 1, kCentreTile = 2 };

  // Which view cells around this one hold the same road kind.
  struct Neighbours {
    u8 ahead = 0, nearer = 0, left = 0, right = 0;
    u8 aheadLeft = 0, aheadRight = 0, nearerLeft = 0, nearerRight = 0;
  };
  // One band of road for Canvas::TrapezoidBlit, in view coordinates.
  struct Band {
    i32 topY = 0, bottomY = 0;
    i32 leftTop = 0, leftBottom = 0, rightTop = 0, rightBottom = 0;
  };
  // One masked tile: which mask, whether it shows the road picture or the
  // ground, and whether it keeps the table's side (else it is mirrored to
  // the other side of the view).
  struct Tile {
    TileKind kind = kCentreTile;
    i32 index = 0;
    u32 showsGround = 0;
    u32 keepsSide = 0;
  };
  // The arguments of Canvas::MaskedBlit for one tile.
  struct TilePlacement {
    i32 canvasX = 0, y = 0;
    i32 sourceX = 0, sourceY = 0;
    i32 width = 0, height = 0;
    u32 mirrorMask = 0;
  };

  RoadObject();
  ~RoadObject() override;

  // Also sets up the road and tile tables and, for the forest road, the
  // ragged edge pattern.
  void Init(GameCore* game, i32 kind, u8 category, i32 imageId, const char* name,
            const char* categoryName) override;
  // The road picture and the masks are drawn unshaded.
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;

  // The tile positions, in the 176-wide layout.
  void InitGeometry();
  // Draws one tile of the image (the road picture or the ground) through
  // its mask, coloured by table.
  void DrawTile(const Image* image, i32 depth, const Tile& tile, const u8* table);

  // The placement rules. The road's own band in the cell...
  Band RoadBand(i32 depth, i32 column, const Neighbours& around, const MapObjectRegistry& geometry) const;
  // ...the band across the cell toward a road on either side (0 and no
  // band when there is none)...
  int CrossingBand(i32 depth, i32 column, const Neighbours& around, const MapObjectRegistry& geometry,
                   Band& band) const;
  // ...the tiles, in drawing order (their count)...
  static int ListTiles(i32 depth, i32 column, const Neighbours& around, Tile tiles[kMaxTiles]);
  // ...and where a tile's mask goes.
  TilePlacement PlaceTile(i32 depth, const Tile& tile, i32 maskWidth, i32 maskHeight) const;
  // The mask of a tile; null for a slot without one.
  const Image* TileMask(i32 depth, const Tile& tile) const;

  // The view cells around (column, depth) that hold this road kind.
  Neighbours FindNeighbours(i32 depth, i32 column);
  // A ragged edge: values 0..4, each one step at most from the last.
  static void MakeEdgePattern(RandomGenerator& random, i32 pattern[kEdgePatternLength]);

  Image* roadImage = nullptr;
  i32 roadImageTop = 0;  // the road picture's top row: its bottom row is the view's
  Image* centreMasks[kTileDepths][kTileIndices] = {};
  Image* sideMasks[kTileDepths][kTileIndices] = {};
  i32 roadTables[kRoadTables][kTableDepths] = {};
  i32 tileX[3][kTileDepths][kTileIndices] = {};  // by tile kind
  i32 tileY[3][kTileDepths][kTileIndices] = {};
  i32 edgePattern[kEdgePatternLength] = {};
  u32 hasEdgePattern = 0;

 private:
  const u8* ColourTable(i32 variant) const;
  void DrawBand(const Band& band, i32 depth);
};
