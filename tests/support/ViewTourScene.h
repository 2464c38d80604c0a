#pragma once
#include <memory>
#include <string>

#include "core/GameCore.h"
#include "core/Map.h"
#include "kit/NullBackend.h"
#include "support/ViewTour.h"

class PalmDatabase;

// The game started on the built data (VARNOK_BIN_DIR) with the built world
// open, ready to stand the party on any stop of the view tour the way the
// game would: the stop's map read from the world and made current on the
// adventure screen, the clock, the party's cell and facing, the parity
// bits, the opened area, and the map's kinds loaded through the registry at
// the stop's time. The golden frames, the contact sheet and the DrawView
// benchmark share it.
//
// The weather of a stop is not reached yet: the rain reads the current
// world's weather, and there is no world object, so the rain draws nothing
// (RainObject::CurrentWeather answers "no weather").
class ViewTourScene {
 public:
  ViewTourScene();
  ~ViewTourScene();
  ViewTourScene(const ViewTourScene&) = delete;
  ViewTourScene& operator=(const ViewTourScene&) = delete;

  // Starts the game on the built data and opens the built world; 0 when
  // either is missing.
  i32 Init();
  // Makes the stop current; 0 when its map or area is not in the world.
  // Every stop starts from nothing loaded, so stops do not depend on the
  // ones set up before them.
  i32 SetUp(const ViewTourStop& stop);
  // Moves the game's frames and the machine's clock on, as ticks do, so
  // that the view's animation step can advance.
  void AdvanceTicks(u32 frames, u32 milliseconds);

  AdventureScreen* Adventure() const { return game.adventureScreen; }

  kit::NullBackend backend;
  GameCore game;
  std::unique_ptr<Map> map;

 private:
  Map* ReadMap(const char* name);
  i32 ReadRecord(Map& target, u32 id, i32 (Map::*reader)(RecordStream&, i32));
  void LoadMapKinds();
  void ResetViewAnimation();

  PalmDatabase* world;
  std::string savedFolder, savedSettings;
};
