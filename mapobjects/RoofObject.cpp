/*
 * Hangs roof pictures above the walls of the view. Draw has ChoosePicture turn depth, column and
 * face into a picture slot, then gives that picture's size to Place, which finds its position and
 * mirroring. The two share the same case split, so a change to one usually needs the other.
 * LoadImages must run first; without a picture Draw leaves quietly.
 */
#include "mapobjects/RoofObject.h"

#include "core/AdventureServices.h"
#include "core/MapCell.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "mapobjects/WallMountedPlacement.h"
#include "platform/Image.h"

namespace {

// The far side faces of columns 0 and 4 at depths 3, 4 and 5.
const i32 kFarLeftX[3] = {0, 23, 40};
// All three tables are indexed by depth - 3.
const i32 kFarRightX[3] = {167, 154, 143};
const i32 kFarTop[3] = {16, 19, 22};

}  // namespace

RoofObject::RoofObject() { TakeClassConstants(ClassConstantsOf(kClassRoof)); }

void RoofObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  // The front, side and far side pictures come from three consecutive ids starting at imageId.
  sprites.LoadFront(game, imageId, shade, 0, total);
  sprites.LoadSide(game, imageId + 1, shade, 1, total);
  sprites.LoadFarSide(game, imageId + 2, shade, total);
  imageBytes += (i32)total;
  loaded = 1;
}

void RoofObject::UnloadImages() {
  sprites.Free();
  imageBytes = 0;
  loaded = 0;
}

PictureChoice RoofObject::ChoosePicture(i32 depth, i32 column, i32 face) {
  PictureChoice choice;
  if (depth < 0 || depth > 5 || column < 0 || column > 4) return choice;
  if (depth == 0) {
    // Beside the party only the eaves of the two neighbouring walls show.
    if (column == 1 || column == 3) choice = {PictureChoice::kSide, 0};
    return choice;
  }
  // Column 2 shows the front picture for its side faces too. Depth 1 is copy 0, hence the - 1.
  if (face == 0 || column == 2) {
    choice = {PictureChoice::kFront, depth - 1};
  } else if (column == 1 || column == 3) {
    choice = {PictureChoice::kSide, depth - 1};
  } else if (depth >= 3) {
    // Columns 0 and 4 start at depth 3; nearer side faces there keep the default choice.
    choice = {PictureChoice::kFarSide, depth - 3};
  }
  return choice;
}

ViewPlacement RoofObject::Place(const MapObjectRegistry& g, i32 d, i32 c, i32 face, i32 parity, i32 w, i32 h) {
  ViewPlacement at;
  if (d == 0) {
    // Column 1 starts 15 left of the view and column 3 ends at x 199. A picture 30 high gets y 12
    // - 30 = -18, so its upper part lies above the view.
    at.x = c == 1 ? -15 : 199 - w;
    at.y = 12 - h;
    at.mirror = c == 1 ? 1 : 0;
    return at;
  }
  const i32 width = g.GetGeometry(0, d), left = g.GetGeometry(1, d), top = g.GetGeometry(11, d);
  if (face == 0) {
    // Centres the wider roof on its wall: 112 over a width of 100 starts 6 further left.
    at.x = (c - 2) * width + left - (w - width) / 2;
    // Outer fronts are pushed away from the middle, less with distance: 12 / 3 = 4 at depth 1, 12
    // / 6 = 2 at depth 4.
    if (c == 1) at.x -= 12 / (d + 2);
    if (c == 3) at.x += 12 / (d + 2);
    at.y = top - h + 1;
    return at;
  }
  // Side roofs hang lower when near: 18 / 2 = 9 rows at depth 1, 18 / 6 = 3 at depth 5.
  at.y = top - h + 18 / (d + 1);
  switch (c) {
    case 1:
      at.x = left - 16 / (d + 1);
      at.mirror = 1;
      break;
    case 2:
      at.x = left;
      at.mirror = parity ? 1 : 0;
      break;
    case 3: at.x = left + width - w + 18 / (d + 1); break;
    default: {
      // Other depths fall back to entry 0, which keeps the index inside the tables.
      const i32 far = d >= 3 && d <= 5 ? d - 3 : 0;
      at.x = c == 0 ? kFarLeftX[far] : kFarRightX[far];
      at.y = kFarTop[far] - h + 18 / (d + 1);
      at.mirror = c == 0 ? 1 : 0;
      break;
    }
  }
  return at;
}

void RoofObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (!adventure || !registry) return;
  const PictureChoice choice = ChoosePicture(depth, column, face);
  const Image* picture = sprites.Picture(choice);
  if (!picture) return;
  const ViewPlacement at = Place(*registry, depth, column, face, parity, picture->width, picture->height);
  // A roof is the cell's overlay kind: its colour is the overlay's variant.
  const u8 colour = cell ? cell->overlayVariant : 0;
  adventure->DrawViewImage(picture, at.x, at.y, at.mirror, ViewKeyColour(game), colour, 1);
}
