#pragma once
#include "core/DistanceSprites.h"
#include "mapobjects/ContainerPile.h"
#include "platform/Types.h"

class MapArea;
class MapObject;
class RemapSet;
struct MapCell;

// The pictures and drawing shared by the containers that stand free in a
// cell (the stand and the statue): the picture on the cell's floor by the
// kind's option bits, the first items of the pile on it.
class StandingContainer {
 public:
  StandingContainer() = default;
  StandingContainer(const StandingContainer&) = delete;
  StandingContainer& operator=(const StandingContainer&) = delete;

  void Load(MapObject& owner, RemapSet* shade);
  void Free(MapObject& owner);
  void Draw(MapObject& owner, MapArea* area, i32 depth, i32 column, i32 face, MapCell* cell) const;

  DistanceSprites sprites;
  ContainerPile itemSpot;
};
