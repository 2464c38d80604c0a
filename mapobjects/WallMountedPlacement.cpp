/*
 * Chooses, places and draws pictures fixed to wall sides. DrawWallMounted first picks a set and
 * copy from the face, depth and column, then fetches the picture, because its size is needed to
 * place it. PlaceWallMounted sends the choice to the front, side or far side rule, which reads the
 * registry's geometry tables and the style.
 */
#include "mapobjects/WallMountedPlacement.h"

#include <algorithm>

#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/MapCell.h"
#include "mapobjects/MapObject.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "mapobjects/WallMountedSprites.h"
#include "platform/Image.h"

namespace {

// The geometry tables this rule reads, by their number.
enum Table : i32 { kWidth = 0, kLeft = 1, kSideWidth = 2, kFarWidth = 3, kFarTop = 4, kFarFloor = 5,
                   kFarLeft = 6, kFarRight = 7, kHeight = 9, kTop = 11 };

// The top of the picture before the face's own limits, by the placement
// value: margin is m of placement 4, extra is e of placement 0.
i32 PlacedTop(const MapObjectRegistry& g, i32 placement, i32 d, i32 h, i32 margin, i32 extra) {
  const i32 top = g.GetGeometry(kTop, d), height = g.GetGeometry(kHeight, d);
  switch (placement) {
    case 1: return top;
    case 2: return top + (height - h) / 2;
    case 3: return top + height - h;
    case 4: return top + height - h - margin;
    // With height 60, h 30 and extra 4 the picture starts 14 below the top.
    default: return top + (height - h) / 3 + extra;
  }
}

i32 FarSideTop(const MapObjectRegistry& g, const WallMountedStyle& style, i32 d, i32 h) {
  const i32 farTop = g.GetGeometry(kFarTop, d), height = g.GetGeometry(kHeight, d);
  const i32 thirdDown = farTop + (height - h) / 3;
  // The lift is 10 at depth 3 and 5 at depth 4.
  if (style.farRow == WallMountedStyle::kFarRowDoor) return farTop - 5 * (3 - d / 2) - h + height;
  if (style.farRow == WallMountedStyle::kFarRowThirdDown) return thirdDown;
  const i32 onFloor = g.GetGeometry(kFarFloor, d) + height - h;
  switch (style.placement) {
    case 1: return thirdDown;
    case 2: return thirdDown + (5 - d);
    case 3: return onFloor;
    case 4: return onFloor + (5 - d);
    // The extra drop is 4 at depth 3 and 3 at depth 4.
    default: return thirdDown + (5 - d / 2);
  }
}

ViewPlacement PlaceFront(const MapObjectRegistry& g, const WallMountedStyle& style, i32 d, i32 c, i32 w, i32 h) {
  const i32 width = g.GetGeometry(kWidth, d);
  const i32 margin = style.deepFrontMargin ? 5 - d : 3 - d / 2;
  ViewPlacement at;
  at.x = (c - 2) * width + (width - w) / 2 + g.GetGeometry(kLeft, d);
  // A picture taller than the face is held at the face's top and runs over the bottom instead.
  at.y = std::max(PlacedTop(g, style.placement, d, h, margin, 0), g.GetGeometry(kTop, d));
  return at;
}

ViewPlacement PlaceSide(const MapObjectRegistry& g, const WallMountedStyle& style, i32 d, i32 c, i32 w, i32 h) {
  const i32 left = g.GetGeometry(kLeft, d), width = g.GetGeometry(kWidth, d);
  const i32 sideWidth = g.GetGeometry(kSideWidth, d);
  const i32 inset = style.sideInset - d;
  ViewPlacement at;
  // The lift of 12 / (d + 1) is 6, 4, 3, 2, 2 for depths 1 to 5. The limit is applied after it, so
  // the lift cannot carry the picture above the face.
  at.y = std::max(PlacedTop(g, style.placement, d, h, inset, inset) - 12 / (d + 1), g.GetGeometry(kTop, d));
  if (c == 3) {
    // The start is the right edge of the face one depth further on; depth 5 uses its own entry, as
    // the index stops there.
    const i32 nearer = std::min(d + 1, 5);
    at.x = g.GetGeometry(kWidth, nearer) + g.GetGeometry(kLeft, nearer) + (sideWidth - w) / 3;
    if (at.x + w > left + width) at.x = left + width - w;
  } else {
    at.x = left + (sideWidth - w) * 3 / 4;
    // A picture wider than the side face would start left of it, so it is set a fifth of the side
    // width inside.
    if (at.x < left) at.x = left + sideWidth / 5;
    if (d == 1) at.y -= 3;
    // One side picture serves both walls: column 1 shows it mirrored, column 3 as stored.
    at.mirror = 1;
  }
  // Comes last because the right-edge limit of column 3 can push a wide picture past the left
  // edge; the left edge wins.
  at.x = std::max(at.x, left);
  return at;
}

ViewPlacement PlaceFarSide(const MapObjectRegistry& g, const WallMountedStyle& style, i32 d, i32 c, i32 w,
                           i32 h) {
  const i32 farWidth = g.GetGeometry(kFarWidth, d);
  ViewPlacement at;
  at.y = FarSideTop(g, style, d, h);
  if (c == 4) {
    const i32 right = g.GetGeometry(kFarRight, d);
    // A picture wider than the far face gives a negative share, so it is held at the face's left
    // edge.
    at.x = std::max(right + (farWidth - w) / 3, right);
  } else {
    at.x = g.GetGeometry(kFarLeft, d) + (farWidth - w) * 3 / 4;
    at.mirror = 1;
  }
  return at;
}

}  // namespace

PictureChoice ChooseWallMountedPicture(const WallMountedStyle& style, i32 depth, i32 column, i32 face) {
  PictureChoice choice;
  if (depth < 1 || depth > 5 || column < 0 || column > 4) return choice;
  // Tested before the columns, so a kFrontForAnyFace object gets its front copy in whatever column
  // is asked, and a kSidesOnly one gets nothing on face 0.
  const bool front = face == 0 || style.faces == WallMountedStyle::kFrontForAnyFace;
  if (front) {
    if (style.faces != WallMountedStyle::kSidesOnly) choice = {PictureChoice::kFront, depth - 1};
    return choice;
  }
  if (style.faces == WallMountedStyle::kFrontOnly) return choice;
  if (column == 1 || column == 3) {
    choice = {PictureChoice::kSide, depth - 1};
  } else if ((column == 0 || column == 4) && (depth == 3 || depth == 4) &&
             style.faces != WallMountedStyle::kSidesOnly) {
    // Far side sets begin at depth 3, so depth 3 takes copy 0, where a side set would take copy 2.
    choice = {PictureChoice::kFarSide, depth - 3};
  }
  return choice;
}

// Depth and column must be those the choice was made for, since the side rules use the column to
// pick the wall and the mirroring.
ViewPlacement PlaceWallMounted(const MapObjectRegistry& geometry, const WallMountedStyle& style,
                               const PictureChoice& choice, i32 depth, i32 column, i32 w, i32 h) {
  switch (choice.set) {
    case PictureChoice::kFront: return PlaceFront(geometry, style, depth, column, w, h);
    case PictureChoice::kSide: return PlaceSide(geometry, style, depth, column, w, h);
    case PictureChoice::kFarSide: return PlaceFarSide(geometry, style, depth, column, w, h);
    default: return ViewPlacement();
  }
}

void DrawWallMounted(MapObject& object, const WallMountedStyle& style, const WallMountedSprites& sprites,
                     i32 depth, i32 column, i32 face, i32 side, const MapCell* cell) {
  if (!object.adventure || !object.registry) return;
  const PictureChoice choice = ChooseWallMountedPicture(style, depth, column, face);
  const Image* picture = sprites.Picture(choice);
  if (!picture) return;
  const ViewPlacement at = PlaceWallMounted(*object.registry, style, choice, depth, column, picture->width,
                                            picture->height);
  object.adventure->DrawViewImage(picture, at.x, at.y, at.mirror, ViewKeyColour(object.game),
                                  SideVariant(cell, side), 1);
}

// The range test comes before the array is read, so a side of -1 gives 0.
u8 SideVariant(const MapCell* cell, i32 side) {
  return cell && side >= 0 && side < MapCell::kSides ? cell->sideVariant[side] : 0;
}

