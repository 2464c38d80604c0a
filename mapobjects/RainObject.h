#pragma once
#include "platform/RecordIds.h"
#include "mapobjects/MapObject.h"

class Blob;

// The weather overlay of a map: rain streaks over the view, drawn on every
// second tick, as many as the current world's weather intensity.
// Kinds 51.
class RainObject : public MapObject {
 public:
  static constexpr i32 kClassCode = 10;
  // The recolour tables of a streak's segments, by streak length 5, 4, 3.
  // The recolour tables for streaks of length 5, 4 and 3.
  static constexpr u16 kStreakTableRecords[3] = {kRainStreakFirstRecord, kRainStreakFirstRecord + 1,
                                                 kRainStreakFirstRecord + 2};
  static constexpr int kStreakTables = 3;
  // The answer of CurrentWeather when there is no weather to draw.
  static constexpr i32 kNoWeather = -1;

  RainObject();
  ~RainObject() override;
  // Fetches the three streak tables; no pictures.
  void LoadImages(RemapSet* shade, RemapSet* second) override;
  void UnloadImages() override;
  // Called every tick as the map's overlay, with empty arguments.
  i32 Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face, i32 x,
              i32 y) override;

  // Counts the tick; 1 on every second one, when the rain is drawn.
  u32 StepTick();
  // Draws intensity streaks over the view.
  void DrawRain(i32 intensity);
  // The weather intensity of the current world (0..150, its weather
  // walk), kNoWeather without one.
  i32 CurrentWeather() const;

  // Runs across maps: it lives in the one object of the kind.
  u32 tickCounter = 0;
  Blob* streakTables[kStreakTables] = {};

 private:
  const u8* StreakTable(int i) const;
};
