/*
 * Draws a lever on a wall and flips it between two poses. The pose lives in the area's state,
 * where 0 is off and anything else is on, so the object itself holds pictures but no pose. Draw
 * picks a face and copy through ChoosePicture, takes the matching sprites from SetOf and asks
 * Place for the screen position. OnUse flips the state and requests the redraw that shows the new
 * pose.
 */
#include "mapobjects/LeverObject.h"
#include "mapobjects/ViewPlacement.h"

#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/MapCell.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "mapobjects/MapObjectRegistry.h"
#include "mapobjects/ViewSprites.h"
#include "mapobjects/WallMountedPlacement.h"
#include "platform/Image.h"
#include "platform/RecordIds.h"

namespace {

i32 Max(i32 a, i32 b) { return a > b ? a : b; }

// A kind of this option has one picture per face, whatever its pose.
constexpr u32 kOptionOnePose = 1;

}  // namespace

LeverObject::LeverObject() { TakeClassConstants(ClassConstantsOf(kClassLever)); }

LeverObject::~LeverObject() { UnloadImages(); }

void LeverObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  u32 total = 0;
  // With two poses the pictures run front, side, far side, each as off then on: imageId + 0, 2, 4
  // for off and + 1, 3, 5 for on. With one pose the three pictures at + 0, 1, 2 are loaded into
  // both poses, so Draw needs no special case.
  const u32 onePose = options == kOptionOnePose;
  const i32 last = imageId + (onePose ? 2 : 5);
  if (game && IsRecordId(imageId) && IsRecordId(last)) {
    for (u32 pose = kOff; pose <= kOn; ++pose) {
      // Off and on pictures alternate, unless the kind has one pose.
      const i32 step = onePose ? 1 : 2;
      const i32 first = imageId + (onePose ? 0 : (i32)pose);
      game->LoadDistanceSprites(front[pose], (u16)first, shade, 0, nullptr, total);
      game->LoadDistanceSprites(sides[pose], (u16)(first + step), shade, 0, nullptr, total);
      game->LoadDistanceSprites3(farSides[pose], (u16)(first + 2 * step), shade, total);
    }
  }
  imageBytes += (i32)total;
  loaded = 1;
}

void LeverObject::UnloadImages() {
  for (u32 pose = kOff; pose <= kOn; ++pose) {
    front[pose].Free();
    sides[pose].Free();
    farSides[pose].Free();
  }
  imageBytes = 0;
  loaded = 0;
}

PictureChoice LeverObject::ChoosePicture(i32 depth, i32 column, i32 face) {
  return ChooseSidePicture(depth, column, face);
}

ViewPlacement LeverObject::Place(u32 farEdge, const PictureChoice& choice, i32 depth, i32 column,
                                 const MapObjectRegistry& geometry, i32 w, i32 h) {
  auto G = [&geometry](i32 table, i32 d) { return geometry.GetGeometry(table, d); };
  const i32 d = depth, c = column;
  // A third of the way down the wall, never above its top.
  const i32 y3 = Max(G(11, d) + (G(9, d) - h) / 3, G(11, d));
  ViewPlacement place;
  if (choice.set == PictureChoice::kFront) {
    // Centres the picture in its wall section. Column 2 has no shift, and each column away from it
    // moves x by one section width: with G(0, d) 100, G(1, d) 30 and w 20, column 2 gives 70 and
    // column 3 gives 170.
    place.x = (c - 2) * G(0, d) + (G(0, d) - w) / 2 + G(1, d);
    place.y = y3;
  } else if (choice.set == PictureChoice::kSide && c == 1) {
    place.x = farEdge ? G(1, d) + (G(2, d) - w) : G(1, d) + (G(2, d) - w) / 2;
    // A picture wider than the strip would start left of it. With G(1, d) 40, G(2, d) 30 and w 50,
    // centring gives 30, which becomes 46.
    if (place.x < G(1, d)) place.x = G(1, d) + G(2, d) / 5;
    place.y = y3;
    place.mirror = 1;
  } else if (choice.set == PictureChoice::kSide) {
    place.x = farEdge ? G(0, d + 1) + G(1, d + 1) - 2 : G(0, d + 1) + G(1, d + 1) + (G(2, d) - w) / 2;
    if (place.x + w > G(1, d) + G(0, d)) place.x = G(1, d) + G(0, d) - w;
    place.y = y3;
  } else if (choice.set == PictureChoice::kFarSide) {
    place.y = G(4, d) + (G(9, d) - h) / 3;
    if (c == 0) {
      place.x = G(6, d) + (G(3, d) - w) * 3 / 4;
      place.mirror = 1;
    } else {
      place.x = Max(G(7, d) + (G(3, d) - w) / 3, G(7, d));
    }
  }
  return place;
}

const DistanceSprites* LeverObject::SetOf(PictureChoice::Set set, u32 pose) const {
  switch (set) {
    case PictureChoice::kFront: return &front[pose];
    case PictureChoice::kSide: return &sides[pose];
    case PictureChoice::kFarSide: return &farSides[pose];
    // Any other choice has no sprites, which makes Draw stop before it calls Place.
    default: return nullptr;
  }
}

void LeverObject::Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) {
  if (!adventure || !registry) return;
  const PictureChoice choice = ChoosePicture(depth, column, face);
  const u32 pose = area && area->state ? kOn : kOff;
  const DistanceSprites* set = SetOf(choice.set, pose);
  const Image* image = set ? set->At(choice.copy) : nullptr;
  if (!image) return;
  const ViewPlacement place = Place(farEdge, choice, depth, column, *registry, image->width, image->height);
  adventure->DrawViewImage(image, place.x, place.y, place.mirror, ViewKeyColour(game), SideVariant(cell, side), 1);
}

i32 LeverObject::OnUse(MapArea* area, MapCell* cell, u32* redraw) {
  if (redraw) *redraw = 0;
  if (!area || !area->IsVisible()) return 0;
  if (redraw) *redraw = 1;
  // Any nonzero state goes to 0 and 0 goes to 1, matching the test for the pose in Draw.
  area->state = area->state ? 0 : 1;
  if (adventure) adventure->PlaySound(kSoundLever);
  return 0;
}
