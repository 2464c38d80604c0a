#include "support/ViewTourScene.h"
#include "screens/GameScreens.h"

#include <cstring>

#include "adventure/AdventureScreen.h"
#include "content/MonsterKindTable.h"
#include "core/World.h"
#include "kit/Host.h"
#include "mapobjects/MapArea.h"
#include "mapobjects/MapObjectRegistry.h"
#include "platform/Canvas.h"

namespace {

// The device mode the game starts in on this machine.
constexpr u32 kDeviceMode = 7;

}  // namespace

ViewTourScene::ViewTourScene() : map(nullptr), world(nullptr) {}

ViewTourScene::~ViewTourScene() {
  game.Shutdown();
  kit::SetCurrent(nullptr);
  if (!savedFolder.empty()) kit::SetProgramFolder(savedFolder);
  kit::SetSettingsPath(savedSettings);
}

i32 ViewTourScene::Init() {
  savedFolder = kit::ProgramFolder();
  savedSettings = kit::SettingsPath();
  kit::SetCurrent(&backend);
  kit::SetProgramFolder(VARNOK_BIN_DIR);
  // No settings file: the defaults of a first start.
  kit::SetSettingsPath(std::string(VARNOK_BIN_DIR) + "/no-such-settings.ini");
  if (!game.Init(kDeviceMode, GameScreens::Shared()) || !game.LoadWorlds()) return 0;
  world = game.worlds.Get(0);
  game.currentWorld = world;
  return 1;
}

// Every map back as the world was built: nothing loaded, no monsters or
// piles kept, every area's state as stored.
void ViewTourScene::ForgetEveryMap() {
  Adventure()->SetCurrentMap(nullptr);
  world->UnloadCurrentMap();
  for (i32 i = 0; i < world->maps.Count(); ++i) world->ResetMap(world->maps.Get(i));
  world->LoadAreas();
  // Pictures too: a window loaded by day keeps its day pictures, so every
  // kind and monster is loaded afresh at the stop's hour.
  game.registry->ClearNeeded();
  game.registry->UnloadUnneeded(nullptr);
  game.monsterKinds->ClearNeeded();
  game.monsterKinds->UnloadUnneeded(nullptr);
}

// A stop is drawn as from a fresh start of the view's clock: no hot spots,
// no steps taken.
void ViewTourScene::ResetViewAnimation() {
  AdventureScreen* adventure = Adventure();
  adventure->hotSpotCount = 0;
  adventure->busyCounter = 0;
  adventure->busyMark = 0;
  adventure->lastClockSecond = 0;
  adventure->animationStep = 0;
  adventure->lastTickFrame = 0;
  adventure->lastStepFrame = 0;
  adventure->stepCounter = 0;
  game.frameCounter = 0;
  backend.SetTickCount(0);
}

i32 ViewTourScene::SetUp(const ViewTourStop& stop) {
  AdventureScreen* adventure = Adventure();
  ForgetEveryMap();
  map = world->FindMap(stop.map);
  if (!map) return 0;
  // The hour first: the backdrop picks its day or night colours as the map
  // becomes current.
  adventure->gameTime = stop.gameTime;
  world->weatherLevel = stop.weather;
  world->SetCurrentMap(map);
  world->LoadMapImages();
  if (stop.openArea) {
    MapArea* area = map->FindAreaByName(stop.openArea);
    if (!area) return 0;
    area->state = 1;
  }
  map->partyX = stop.x;
  map->partyY = stop.y;
  map->facing = stop.facing;
  adventure->parityA = stop.parityA;
  adventure->parityB = stop.parityB;
  adventure->parityC = stop.parityC;
  ResetViewAnimation();
  adventure->SetCurrentMap(map);
  adventure->ComputeViewCells(stop.facing);
  // The view is shown through the game's own colours.
  Canvas* canvas = game.canvas;
  std::memcpy(canvas->currentPalette, canvas->basePalette.entries, Canvas::kPaletteBytes);
  canvas->BuildRgb565();
  return 1;
}

void ViewTourScene::AdvanceTicks(u32 frames, u32 milliseconds) {
  game.frameCounter += frames;
  backend.Sleep(milliseconds);
}
