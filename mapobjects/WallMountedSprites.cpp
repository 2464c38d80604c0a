/*
 * Loads, releases and hands out the scaled pictures of an object hung on a wall, kept in three
 * sets that fill independently. Each load tests its own record id, so one unusable id leaves the
 * other two sets intact. Picture then turns a placement's choice of set and copy into an image.
 */
#include "mapobjects/WallMountedSprites.h"

#include "core/GameCoreDrawing.h"
#include "mapobjects/ViewSprites.h"

void WallMountedSprites::LoadFront(GameCore* game, i32 imageId, const RemapSet* remaps, u32 shift, u32& total) {
  if (game && IsRecordId(imageId)) game->LoadDistanceSprites(front, (u16)imageId, remaps, shift, nullptr, total);
}

void WallMountedSprites::LoadSide(GameCore* game, i32 imageId, const RemapSet* remaps, u32 shift, u32& total) {
  if (game && IsRecordId(imageId)) game->LoadDistanceSprites(side, (u16)imageId, remaps, shift, nullptr, total);
}

void WallMountedSprites::LoadFarSide(GameCore* game, i32 imageId, const RemapSet* remaps, u32& total) {
  if (game && IsRecordId(imageId)) game->LoadDistanceSprites3(farSide, (u16)imageId, remaps, total);
}

void WallMountedSprites::LoadAll(GameCore* game, i32 imageId, const RemapSet* remaps, u32 frontShift,
                                 u32 sideShift, u32& total) {
  LoadFront(game, imageId, remaps, frontShift, total);
  LoadSide(game, imageId + 1, remaps, sideShift, total);
  LoadFarSide(game, imageId + 2, remaps, total);
}

void WallMountedSprites::Free() {
  front.Free();
  side.Free();
  farSide.Free();
}

Image* WallMountedSprites::Picture(const PictureChoice& choice) const {
  switch (choice.set) {
    case PictureChoice::kFront: return front.At(choice.copy);
    case PictureChoice::kSide: return side.At(choice.copy);
    case PictureChoice::kFarSide:
      // The far side set is the short one, so a copy number from kShortDepths on gives null here
      // and never reaches At.
      return choice.copy < DistanceSprites::kShortDepths ? farSide.At(choice.copy) : nullptr;
    default: return nullptr;
  }
}
