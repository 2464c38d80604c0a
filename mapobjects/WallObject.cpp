/*
 * Draws the walls of the dungeon view and the switch decoration that may sit on them. LoadImages
 * fills the picture sets from consecutive records. For each face, Draw lets ChoosePicture name the
 * picture, PictureImage fetch its copy for the depth, and Place work out position and mirroring,
 * then paints it and trims the hot spots it covers. ChoosePicture and Place are static and work
 * from their arguments alone. DrawSwitch is a separate entry that paints onto a front face at a
 * place its caller supplies.
 */
#include "mapobjects/WallObject.h"

#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/MapCell.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "mapobjects/ViewUnits.h"
#include "platform/Canvas.h"
#include "platform/Image.h"

namespace {

// The side faces of the outer columns stand at fixed places, depths 3..5;
// column 0 shows them mirrored.
struct FixedPlace {
  i32 x, y;
};
const FixedPlace kFarSideLeft[3] = {{1, 12}, {23, 18}, {40, 22}};
const FixedPlace kFarSideRight[3] = {{167, 13}, {153, 19}, {143, 22}};

// Where the near wall beside the party stands: column 1 at the view's left
// edge (mirrored), column 3 at its right edge.
constexpr i32 kNearLeftX = 0;
constexpr i32 kNearRightX = 180;

}  // namespace

WallObject::WallObject() { TakeClassConstants(ClassConstantsOf(kClassWall)); }

WallObject::~WallObject() { UnloadImages(); }

void WallObject::LoadImages(RemapSet* shade, RemapSet* second) {
  // Stored even when the pictures are already loaded; they are not loaded again until UnloadImages
  // clears loaded.
  shadeSet = shade;
  if (loaded) return;
  if (!second) second = shade;
  u32 total = 0;
  // A wall takes six records from its id on.
  if (game && IsRecordId(imageId) && IsRecordId(imageId + 5)) {
    // With an imageId of 100 the front set comes from 100, the near pictures from 101 and 102, the
    // side sets from 103 and 104, and the far side set from 105. The near pictures are single
    // images because they are used at depth 0 only.
    const u16 id = (u16)imageId;
    game->LoadDistanceSprites(frontSprites, id, shade, 1, nullptr, total);
    game->LoadDistanceSprites3(farSideSprites, (u16)(id + 5), shade, total);
    game->LoadSprite(nearImageA, (u16)(id + 1), total);
    game->LoadSprite(nearImageB, (u16)(id + 2), total);
    game->LoadDistanceSprites(sideSpritesA, (u16)(id + 3), second, 1, nullptr, total);
    game->LoadDistanceSprites(sideSpritesB, (u16)(id + 4), second, 1, nullptr, total);
    // The switch needs both records: the first shows it off, the next one on. It is loaded only
    // together with a wall whose own ids passed the test above.
    if (IsRecordId(decorationImageId) && IsRecordId(decorationImageId + 1)) {
      game->LoadDistanceSprites(switchOffSprites, (u16)decorationImageId, shade, 1, nullptr, total);
      game->LoadDistanceSprites(switchOnSprites, (u16)(decorationImageId + 1), shade, 1, nullptr, total);
    }
  }
  imageBytes += (i32)total;
  // Set even when no record was usable, so later calls do not try again.
  loaded = 1;
}

void WallObject::UnloadImages() {
  frontSprites.Free();
  farSideSprites.Free();
  sideSpritesA.Free();
  sideSpritesB.Free();
  switchOffSprites.Free();
  switchOnSprites.Free();
  delete nearImageA;
  // The near images are owned here and deleted by hand. Clearing the pointers lets the destructor
  // call this again after an earlier unload without deleting them twice.
  nearImageA = nullptr;
  delete nearImageB;
  nearImageB = nullptr;
  imageBytes = 0;
  loaded = 0;
}

WallObject::Picture WallObject::ChoosePicture(i32 depth, i32 column, i32 face, i32 parity) {
  const bool odd = parity != 0;
  // At depth 0 only the walls to the left and right of the party show, and face is not looked at.
  if (depth == 0) return column == 1 || column == 3 ? (odd ? kNearA : kNearB) : kNoPicture;
  if (depth < 1 || depth > 5) return kNoPicture;
  if (face == 0) return column >= 0 && column <= 4 ? kFront : kNoPicture;
  if (face != 1) return kNoPicture;
  // The inner columns are settled before the outer ones. Column 2 falls through to no picture, and
  // so do columns 0 and 4 nearer than depth 3: depth 2, column 0, face 1 shows nothing.
  if (column == 1 || column == 3) return odd ? kSideB : kSideA;
  if ((column == 0 || column == 4) && depth >= 3) return kFarSide;
  return kNoPicture;
}

WallObject::Placement WallObject::Place(i32 depth, i32 column, i32 face, i32 parity,
                                        const MapObjectRegistry& geometry, i32 pictureWidth) {
  Placement place;
  place.picture = ChoosePicture(depth, column, face, parity);
  if (place.picture == kNoPicture) return place;
  const bool odd = parity != 0;
  if (depth == 0) {
    // Only x and mirror are set for a near wall; y keeps its default of 0, the top of the view.
    place.x = column == 1 ? kNearLeftX : kNearRightX;
    place.mirror = column == 1 ? 1 : 0;
    return place;
  }
  const i32 faceWidth = geometry.GetGeometry(0, depth);
  const i32 centreLeft = geometry.GetGeometry(1, depth);
  const i32 faceTop = geometry.GetGeometry(11, depth);
  if (place.picture == kFront) {
    // Columns are counted from the centre one, 2. With a face 50 wide and a centre left of 60,
    // column 0 starts at -40, partly outside the view, and column 3 at 110.
    place.x = (column - 2) * faceWidth + centreLeft;
    place.y = faceTop;
    const bool outer = column == 0 || column == 4;
    // The outer columns mirror on the opposite parity to the inner three: at parity 1 columns 1 to
    // 3 are mirrored and columns 0 and 4 are not.
    place.mirror = outer ? !odd : odd;
    // A mirrored right-hand face moves one pixel left, onto its neighbour's
    // edge.
    if ((column == 3 && odd) || (column == 4 && !odd)) place.x -= 1;
    place.edgeStrips = depth == 5 && (column == 1 || column == 3) ? 1 : 0;
    return place;
  }
  if (place.picture == kFarSide) {
    // The index stays within 0 to 2 because ChoosePicture gives kFarSide at depths 3 to 5 only.
    // Depth 4 in column 0 reads entry 1 and lands at (23, 18), mirrored.
    const FixedPlace& at = column == 0 ? kFarSideLeft[depth - 3] : kFarSideRight[depth - 3];
    place.x = at.x;
    place.y = at.y;
    place.mirror = column == 0 ? 1 : 0;
    return place;
  }
  // The side face of column 1 starts at the centre face's left edge; that
  // of column 3 ends at its right edge.
  place.y = faceTop;
  if (column == 1) {
    place.x = centreLeft - (depth == 2 ? 1 : 0);
    place.mirror = 1;
  } else {
    // Right-aligned, which is why Place needs the picture's width: a centre left of 60, a face of
    // 50 and a picture of 12 give x = 98, ending at 110.
    place.x = centreLeft + faceWidth - pictureWidth;
  }
  return place;
}

Image* WallObject::PictureImage(Picture picture, i32 depth) const {
  switch (picture) {
    case kNearA: return nearImageA;
    case kNearB: return nearImageB;
    case kFront: return SpriteForDepth(frontSprites, depth);
    case kSideA: return SpriteForDepth(sideSpritesA, depth);
    case kSideB: return SpriteForDepth(sideSpritesB, depth);
    case kFarSide: return FarSpriteForDepth(farSideSprites, depth);
    default: return nullptr;
  }
}

void WallObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (!adventure || !registry) return;
  // The image is fetched before Place is called because its width goes into the placement. Place
  // chooses the picture again from the same arguments, so both agree.
  const Image* image = PictureImage(ChoosePicture(depth, column, face, parity), depth);
  if (!image) return;
  const Placement place = Place(depth, column, face, parity, *registry, image->width);
  // The cell's colour holds for every picture of the call; the pictures
  // themselves are drawn without a variant of their own.
  const u8 variant = cell ? cell->variant : 0;
  // The remap stays on the canvas until the reset at the end, so no return may be added in
  // between; later drawing would otherwise take on this wall's colour.
  if (variant && canvas) canvas->SetRemapFrom(registry->GetColour(variant));
  const ColourValue key = ViewKeyColour(game);
  if (place.edgeStrips) {
    adventure->DrawViewImageScaled(image, place.x - 1, place.y, 0, 0, 1, image->height, 0, key, 0, 1);
    adventure->DrawViewImageScaled(image, place.x + image->width, place.y, image->width - 1, 0, 1, image->height,
                                   0, key, 0, 1);
  }
  adventure->DrawViewImage(image, place.x, place.y, place.mirror, key, 0, 1);
  // The wall hides what farther hot spots it covers.
  adventure->TrimHotSpots(place.x, image->width, column < 2 ? 1 : 0);
  if (variant && canvas) canvas->ResetRemap();
}

// A wall without an area blocks too; only an area that exists and is not visible opens the way.
i32 WallObject::IsBlocking(MapArea* area) { return !area || area->IsVisible() ? 1 : 0; }

void WallObject::SetDecorationGeometry(i32 x1, i32 y1, i32 x2, i32 y2, i32 x3, i32 y3, i32 x4, i32 y4, i32 x5,
                                       i32 y5) {
  const i32 xs[5] = {x1, x2, x3, x4, x5};
  const i32 ys[5] = {y1, y2, y3, y4, y5};
  for (int i = 0; i < 5; ++i) {
    decorationX[i] = ScaleToView(xs[i]);
    decorationY[i] = ScaleToView(ys[i]);
  }
}

i32 WallObject::SwitchOffsetX(i32 depth, u32 mirror, i32 frontWidth, i32 switchWidth) const {
  if (depth < 1 || depth > 5) return 0;
  const i32 offset = decorationX[depth - 1];
  // With a front face 100 wide, an offset of 20 and a switch 10 wide, the mirrored offset is 70,
  // which leaves the same 20 pixels on the right.
  return mirror ? frontWidth - offset - switchWidth : offset;
}

void WallObject::DrawSwitch(MapArea* area, MapCell* cell, i32 depth, i32 x, i32 y, u32 mirror) {
  if (!decorationImageId || !adventure || depth < 1 || depth > 5) return;
  // Without an area the switch shows its off picture.
  const bool on = area && area->state != 0;
  const Image* image = SpriteForDepth(on ? switchOnSprites : switchOffSprites, depth);
  if (!image) return;
  const Image* front = SpriteForDepth(frontSprites, depth);
  const i32 dx = SwitchOffsetX(depth, mirror, front ? front->width : 0, image->width);
  // Drawn opaque, in the colour of the cell's wall.
  adventure->DrawViewImageDefault(image, x + dx, y + decorationY[depth - 1], mirror, cell ? cell->variant : 0);
}
