#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/ViewPlacement.h"
#include "platform/Types.h"

class GameCore;
class Image;
class RemapSet;

// The three picture sets of an object mounted on a wall side: seen from
// the front, on a side wall beside the party's line, and on a far side wall
// two columns out (three copies, for depths 3 to 5).
class WallMountedSprites {
 public:
  WallMountedSprites() = default;
  WallMountedSprites(const WallMountedSprites&) = delete;
  WallMountedSprites& operator=(const WallMountedSprites&) = delete;

  // Each adds the pixels it made to total; a missing record leaves its set
  // empty, which draws nothing.
  void LoadFront(GameCore* game, i32 imageId, const RemapSet* remaps, u32 shift, u32& total);
  void LoadSide(GameCore* game, i32 imageId, const RemapSet* remaps, u32 shift, u32& total);
  void LoadFarSide(GameCore* game, i32 imageId, const RemapSet* remaps, u32& total);
  // Front from imageId, side from imageId + 1, far side from imageId + 2.
  void LoadAll(GameCore* game, i32 imageId, const RemapSet* remaps, u32 frontShift, u32 sideShift, u32& total);
  void Free();

  // The picture of a choice; null for none or a missing copy.
  Image* Picture(const PictureChoice& choice) const;

  DistanceSprites front;
  DistanceSprites side;
  DistanceSprites farSide;
};
