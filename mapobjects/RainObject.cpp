/*
 * Draws weather streaks over the view on every second counted tick. Animate asks CurrentWeather,
 * lets StepTick count, and passes the level to DrawRain, which gives the canvas the three recolour
 * tables fetched by LoadImages. A table that is absent goes to the canvas as null.
 */
#include "mapobjects/RainObject.h"

#include "core/AdventureServices.h"
#include "core/GameCore.h"
#include "core/World.h"
#include "mapobjects/MapObjectClassConstants.h"
#include "platform/Blob.h"
#include "platform/Canvas.h"

namespace {

// A recolour table maps every palette index.
constexpr u32 kTableBytes = 256;

}  // namespace

RainObject::RainObject() { TakeClassConstants(ClassConstantsOf(kClassRain)); }

RainObject::~RainObject() { RainObject::UnloadImages(); }

void RainObject::LoadImages(RemapSet* shade, RemapSet* second) {
  shadeSet = shade;
  if (loaded) return;
  for (int i = 0; i < kStreakTables; ++i) {
    // The object owns its tables, so whatever the slot still holds is freed before it is
    // overwritten.
    delete streakTables[i];
    streakTables[i] = canvas ? canvas->GetRecord(kStreakTableRecords[i]) : nullptr;
    // A short record would be read past its end by the streaks: drop it,
    // and those segments keep their colours.
    if (streakTables[i] && (!streakTables[i]->data || streakTables[i]->size < kTableBytes)) {
      delete streakTables[i];
      streakTables[i] = nullptr;
    }
  }
  loaded = 1;
}

void RainObject::UnloadImages() {
  for (Blob*& table : streakTables) {
    delete table;
    table = nullptr;
  }
  imageBytes = 0;
  loaded = 0;
}

const u8* RainObject::StreakTable(int i) const { return streakTables[i] ? streakTables[i]->data : nullptr; }

u32 RainObject::StepTick() {
  // From 0, the first call counts to 1 and answers 0; the second reaches 2, resets to 0 and
  // answers 1.
  if (++tickCounter < 2) return 0;
  tickCounter = 0;
  return 1;
}

void RainObject::DrawRain(i32 intensity) {
  if (!canvas) return;
  canvas->DrawParticles(0, 0, AdventureServices::kViewWidth, AdventureServices::kViewHeight, intensity, StreakTable(0),
                        StreakTable(1), StreakTable(2));
}

i32 RainObject::CurrentWeather() const {
  if (!game || !game->currentWorld) return kNoWeather;  // no world, no sky
  return game->currentWorld->weatherLevel;
}

i32 RainObject::Animate(MapArea* area, MapCell* cell, i32 side, Image* image, i32 depth, i32 column, i32 face,
                        i32 x, i32 y) {
  const i32 weather = CurrentWeather();
  // Leaving before StepTick keeps the count where it was while there is no weather.
  if (weather == kNoWeather) return 0;
  if (StepTick()) DrawRain(weather);
  return 0;
}
