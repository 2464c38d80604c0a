#pragma once
#include "mapobjects/MapObject.h"

// The backdrop behind the whole view. It carries the remap sets the map's
// kinds are shaded with, and with option 1 a second pair for the night.
// Kinds 20, 21, 22, 25, 87, 165.
class BackgroundObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 1;
  // The face the view asks the backdrop to draw with, once per view.
  static constexpr i32 kBackdropFace = 2;

  BackgroundObject();
  ~BackgroundObject() override;
  // Keeps the day pair (the object's own sets) and marks the category 0.
  void InitEx(GameCore* game, i32 kind, i32 imageId, const char* name, const char* categoryName, RemapSet* first,
              RemapSet* second) override;
  void SetNightRemapSets(RemapSet* first, RemapSet* second) {
    nightFirst = first;
    nightSecond = second;
  }

  // The one picture: the kind's image, or the next record at night for a
  // backdrop with option 1.
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  // Paints the backdrop over the whole view, mirrored on every other step.
  void Draw(MapArea* area, i32 depth, i32 column, i32 face, i32 side, MapCell* cell, i32 parity) override;
  // The conversation screen shows the backdrop behind a person.
  Image* GetTalkImage() override { return image; }

  // With option 1: makes the day or the night pair current for the game
  // hour and reloads the picture; 1 when it switched, so that the kinds
  // shaded by the old pair are reloaded. 0 without option 1.
  i32 UpdateDayNight();

  RemapSet* dayFirst = nullptr;
  RemapSet* daySecond = nullptr;
  RemapSet* nightFirst = nullptr;
  RemapSet* nightSecond = nullptr;
  Image* image = nullptr;

 private:
  bool HasNight() const { return options == 1; }
  bool IsNightNow() const;
};
