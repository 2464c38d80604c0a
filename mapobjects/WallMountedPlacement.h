#pragma once
#include "mapobjects/ViewPlacement.h"
#include "platform/Types.h"

class GameCore;
class MapObject;
class MapObjectRegistry;
class WallMountedSprites;
struct MapCell;

// How an object mounted on a wall side (a house door, a window, a wall
// decoration, a body, a switch, a plant, a container) is placed in the
// view. The house door's rule is the plain one; the other classes differ
// from it in the few values below.
struct WallMountedStyle {
  // Which faces the object shows.
  enum Faces : u8 {
    kAllFaces,         // front, side and far side faces
    kFrontOnly,        // front faces only (a door with options 1)
    kSidesOnly,        // side faces in columns 1 and 3 only (webs)
    kFrontForAnyFace,  // the front placement for whatever face is asked (bodies)
  };
  // How a far side face (columns 0 and 4, depths 3 and 4) finds its top.
  enum FarRow : u8 {
    kFarRowDoor,         // G4 - 5 * (3 - d/2) - h + G9
    kFarRowThirdDown,    // G4 + (G9 - h)/3
    kFarRowByPlacement,  // by the placement value (wall decorations)
  };

  // The vertical placement value: 1 at the wall top, 2 centred, 3 on the
  // floor, 4 on the floor less a margin, anything else a third down.
  i32 placement = 0;
  Faces faces = kAllFaces;
  // On side faces the margin of placement 4 and the extra drop of
  // placement 0 are sideInset - d.
  i32 sideInset = 5;
  // The front face's margin of placement 4: 5 - d when set, else 3 - d/2.
  u32 deepFrontMargin = 0;
  FarRow farRow = kFarRowDoor;
};

// Which picture a wall-mounted object shows for a face at depth d (1..5)
// and column c (0..4); none at depth 0 and wherever the object is not seen.
PictureChoice ChooseWallMountedPicture(const WallMountedStyle& style, i32 depth, i32 column, i32 face);

// Where the chosen picture of size w x h goes, from the view geometry
// tables of the registry (Gk[d] = geometry.GetGeometry(k, d)).
ViewPlacement PlaceWallMounted(const MapObjectRegistry& geometry, const WallMountedStyle& style,
                               const PictureChoice& choice, i32 depth, i32 column, i32 w, i32 h);

// The whole rule: chooses the picture from the sprites, places it and
// draws it transparent, remapped by the cell's variant of that side.
void DrawWallMounted(MapObject& object, const WallMountedStyle& style, const WallMountedSprites& sprites,
                     i32 depth, i32 column, i32 face, i32 side, const MapCell* cell);

// The colour variant of a cell side (0 for none, or for a side outside
// 0..3).
u8 SideVariant(const MapCell* cell, i32 side);
