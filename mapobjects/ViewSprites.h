#pragma once
#include "core/DistanceSprites.h"
#include "core/GameCore.h"
#include "platform/Types.h"

// Small helpers shared by the map objects that draw themselves in the
// first-person view.

// Whether a kind's picture id names a game-data record: 0 is no picture,
// and ids are 16 bits, so a larger one must not wrap onto another record.
inline bool IsRecordId(i32 id) { return id > 0 && id <= 0xFFFF; }

// The copy of a distance set for view depth 1..5; null for any other depth
// or a missing copy. A set holds depth 1 in its first slot.
inline Image* SpriteForDepth(const DistanceSprites& set, i32 depth) { return set.At(depth - 1); }

// The copy of a three-copy set (depths 3, 4 and 5) for a view depth.
inline Image* FarSpriteForDepth(const DistanceSprites& set, i32 depth) {
  return depth >= 3 && depth <= 5 ? set.At(depth - 3) : nullptr;
}

// The step by which near things stand out from their walls: 3 at depths
// 0 and 1, 2 at 2 and 3, 1 at 4 and 5.
inline i32 NearnessStep(i32 depth) { return 3 - depth / 2; }

// The transparent key of every view picture: the game's shared white.
inline ColourValue ViewKeyColour(const GameCore* game) { return game ? game->colours[1].Value() : 0; }
