#pragma once
#include <string>

#include "core/GameCore.h"
#include "core/Map.h"
#include "kit/NullBackend.h"
#include "screens/GameScreens.h"
#include "support/ViewTour.h"

class World;

// The game started on the built data (VARNOK_BIN_DIR) with its worlds
// loaded, ready to stand the party on any stop of the view tour the way the
// game would: the stop's map made current in the main world at the stop's
// hour and weather (its monsters placed, its treasure filled, its kinds and
// monsters' pictures loaded), then on the adventure screen with the party's
// cell and facing, the parity bits and the opened area. The golden frames,
// the contact sheet and the DrawView benchmark share it.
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

  AdventureScreen* Adventure() const { return AdventureScreenOf(game); }

  kit::NullBackend backend;
  GameCore game;
  Map* map;  // the stop's map, the world's

 private:
  void ForgetEveryMap();
  void ResetViewAnimation();

  World* world;
  std::string savedFolder, savedSettings;
};
