#pragma once
#include "mapobjects/MapObject.h"

class Map;
class WallObject;

// A switch hidden in a wall, shown through its wall kind's decoration;
// each use flips its state and copies it to the area named in its text,
// which may lie on any map of the world.
// Kinds 150.
class SecretSwitchObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 31;

  SecretSwitchObject();
  ~SecretSwitchObject() override;

  // The switch has no pictures of its own: its wall kind's are used.
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  // On the front face of the wall of its cell, mirrored with the parity.
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  i32 OnUse(MapArea* area, MapCell* cell, u32* redraw) override;

  // The wall whose decoration shows the switch: the cell's main kind when
  // it is a wall, else none.
  static WallObject* WallOf(const MapObjectRegistry& registry, const MapCell* cell);
  // The area of that name on any map of the current world: the maps the
  // script host reaches by name, or the current map alone while it names
  // none. Null for an empty name or when no map holds one.
  MapArea* FindTarget(const char* areaName) const;
};
