#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/MapObject.h"

// The walls of a map: solid wall cells and wall sides, some carrying the
// decoration through which a secret switch shows.
// Kinds 6, 7, 48, 49, 50, 162, 166.
class WallObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 11;

  // The pictures of a wall kind, by what they show.
  enum Picture : u8 {
    kNoPicture,
    kNearA,     // the wall beside the party, parity 1
    kNearB,     // the same, parity 0
    kFront,     // a face seen from the front
    kSideA,     // a side face, parity 0
    kSideB,     // a side face, parity 1
    kFarSide,   // the side faces of the outer columns, depths 3 to 5
  };

  // Where one wall picture goes in the view and how.
  struct Placement {
    Picture picture = kNoPicture;
    i32 x = 0;
    i32 y = 0;
    u32 mirror = 0;
    // A front face at depth 5 in columns 1 and 3 is widened by a copy of its
    // first and last pixel column on either side, so that no gap shows
    // between it and the side faces.
    u32 edgeStrips = 0;
  };

  WallObject();
  ~WallObject() override;

  // Front faces and far side faces are shaded by shade, side faces by
  // second (shade when none is given).
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  // Face 0 is the face toward the party, face 1 the side face of a cell in
  // another column; parity alternates from cell to cell and step to step,
  // so that neighbouring faces show mirrored or alternative pictures.
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  // A hidden area makes the wall passable.
  i32 IsBlocking(MapArea* area) override;

  void SetDecorationImage(i32 id) { decorationImageId = id; }
  // Ten values x1, y1 .. x5, y5 in 320-wide units: the switch's offset on
  // the front face at depths 1..5.
  void SetDecorationGeometry(i32 x1, i32 y1, i32 x2, i32 y2, i32 x3, i32 y3, i32 x4, i32 y4, i32 x5, i32 y5);

  // Draws the switch decoration on a front face whose left edge is x and
  // top is y: the "on" picture while the area's state is nonzero.
  void DrawSwitch(MapArea* area, MapCell* cell, i32 depth, i32 x, i32 y, u32 mirror);

  // The placement rules. Which picture a face shows...
  static Picture ChoosePicture(i32 depth, i32 column, i32 face, i32 parity);
  // ...and where it goes, given that picture's width.
  static Placement Place(i32 depth, i32 column, i32 face, i32 parity, const MapObjectRegistry& geometry,
                         i32 pictureWidth);
  // The switch's offset from the left edge of the front face; mirrored, it
  // is measured from the right edge.
  i32 SwitchOffsetX(i32 depth, u32 mirror, i32 frontWidth, i32 switchWidth) const;

  // The loaded copy of a picture for a depth; null when it is missing.
  Image* PictureImage(Picture picture, i32 depth) const;

  DistanceSprites frontSprites;
  Image* nearImageA = nullptr;
  Image* nearImageB = nullptr;
  DistanceSprites sideSpritesA;
  DistanceSprites sideSpritesB;
  DistanceSprites farSideSprites;  // three copies: depths 3, 4 and 5
  DistanceSprites switchOffSprites;
  DistanceSprites switchOnSprites;
  i32 decorationImageId = 0;  // 0: no switch decoration
  i32 decorationX[5] = {};
  i32 decorationY[5] = {};
};
