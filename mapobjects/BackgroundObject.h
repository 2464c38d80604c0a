#pragma once
#include "mapobjects/MapObject.h"

// The backdrop behind the whole view. It carries the remap sets the map's
// kinds are shaded with, and with option 1 a second pair for the night.
// Kinds 20, 21, 22, 25, 87, 165.
class BackgroundObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 1;

  BackgroundObject();
  // Keeps the day pair (the object's own sets) and marks the category 0.
  void InitEx(GameCore* game, i32 kind, i32 imageId, const char* name, const char* categoryName, RemapSet* first,
              RemapSet* second) override;
  void SetNightRemapSets(RemapSet* first, RemapSet* second) {
    nightFirst = first;
    nightSecond = second;
  }

  RemapSet* dayFirst = nullptr;
  RemapSet* daySecond = nullptr;
  RemapSet* nightFirst = nullptr;
  RemapSet* nightSecond = nullptr;
};
